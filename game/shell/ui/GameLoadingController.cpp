#include "game/shell/ui/GameLoadingController.hpp"

#include "framework/attributes/StreamReaderExtensions.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/game-loading/ILoadingManager.hpp"
#include "framework/game-loading/LoadingOperation.hpp"
#include "framework/login/ILoginService.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IGameLoader.hpp"
#include "game/model/LanguageModel.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerModel.hpp"

using namespace Lanternfold;
using GameLoading::LoadingOperation;

GameLoadingController::~GameLoadingController() {
  Unsubscribe();
}

void GameLoadingController::Awake() {
  using Dependency::Services;
  _gameLoader = Services::Resolve<IGameLoader>();
  _loginService = Services::Resolve<Login::ILoginService>();
  _levelManager = Services::Resolve<LevelManager>();
  _gameModel = Services::Resolve<GameModel>();
  _loadingManager = Services::Resolve<GameLoading::ILoadingManager>();
  if (_loadingManager) _loadingManager->SetGameOperationsSource([this] { return CreateLoadingOperations(); });
  if (_loginService)
    _loginService->NewGameDataStream().Add(
        this, [this](Attributes::IStreamReader& reader) { return OnLoginNewUser(reader); });
}

void GameLoadingController::OnDestroy() {
  Unsubscribe();
}

void GameLoadingController::Unsubscribe() {
  if (_loginService) _loginService->NewGameDataStream().Remove(this);
  _loginService = nullptr;
  // The source names this component: a later loading scene gives its own.
  if (_loadingManager) _loadingManager->SetGameOperationsSource(nullptr);
  _loadingManager = nullptr;
}

std::vector<std::shared_ptr<GameLoading::ILoadingOperation>>
GameLoadingController::CreateLoadingOperations() {
  // Finished by the login's game data, which usually comes before the operation starts.
  auto model = std::make_shared<LoadingOperation>(ModelOperationDuration,
                                                  LoadingOperation::StartCallback([](LoadingOperation&) {}));
  model->SetMessage(LoadingGameModelMessage);
  auto levels = std::make_shared<LoadingOperation>(
      LevelsOperationDuration,
      LoadingOperation::StartCallback([this](LoadingOperation&) { OnLoadAndUpdateLevels(); }));
  levels->SetMessage(UpdatingGameLevelsMessage);
  _modelOperation = model;
  _levelsOperation = levels;
  return {model, levels};
}

Login::GameDataParseResult GameLoadingController::OnLoginNewUser(Attributes::IStreamReader& reader) {
  Attributes::AttrPtr<Attributes::Attr> data = Attributes::StreamReaderExtensions::ParseElement(reader);
  std::shared_ptr<GameModel> model = _gameLoader ? _gameLoader->Load(data) : nullptr;
  if (auto op = _modelOperation.lock()) op->Finish();
  return model ? Login::GameDataParseResult::Success : Login::GameDataParseResult::ParseError;
}

void GameLoadingController::OnLoadAndUpdateLevels() {
  std::weak_ptr<LoadingOperation> weak = _levelsOperation;
  std::weak_ptr<LevelManager> levelManager = _levelManager;
  auto finish = [weak, levelManager] {
    auto op = weak.lock();
    if (!op) return;
    // Levels that cannot be played fail the start rather than open a game without them.
    auto manager = levelManager.lock();
    if (manager && manager->LoadError())
      op->Fail(*manager->LoadError());
    else
      op->Finish();
  };
  const std::string campaign =
      _gameModel && _gameModel->Player() ? _gameModel->Player()->CampaignLanguage() : "";
  auto languages = _gameModel ? _gameModel->LanguageModelCollection() : nullptr;
  std::shared_ptr<LanguageModel> language = languages ? languages->Get(campaign) : nullptr;
  if (!language || !_levelManager) {
    // The levels stay as they are rather than the loading waiting for ever.
    Base::Log::e("The campaign language '" + campaign +
                 "' is not in the language table; its levels are not loaded");
    finish();
    return;
  }
  _levelManager->LoadLanguage(language->Config, language->Id, finish);
}
