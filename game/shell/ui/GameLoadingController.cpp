#include "game/shell/ui/GameLoadingController.hpp"

#include <exception>
#include <string>

#include "framework/alert/IAlertView.hpp"
#include "framework/attributes/StreamReaderExtensions.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/game-loading/ILoadingManager.hpp"
#include "framework/game-loading/LoadingOperation.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/Localization.hpp"
#include "framework/login/ILoginService.hpp"
#include "framework/utils/EngynCoroutineRunnerExtensions.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IGameLoader.hpp"
#include "game/model/LanguageModel.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/GYIntroSceneController.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/AsyncOperation.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/SceneOperation.hpp"

using namespace Lanternfold;
using Dependency::Services;
using GameLoading::LoadingOperation;
using GUIControl::UIStackController;
using GUIControl::UIViewController;

GameLoadingController::~GameLoadingController() {
  Unsubscribe();
}

std::shared_ptr<UIStackController> GameLoadingController::Stack() {
  // The stack holds this screen (it pushes itself there on waking): looked up at each use.
  return Services::Resolve<UIStackController>();
}

void GameLoadingController::DescribeDependencies(Dependency::InjectionDescriptor<GameLoadingController>& d) {
  using Dependency::OptionalDependency;
  d.Field(&GameLoadingController::_gameLoader, OptionalDependency());
  d.Field(&GameLoadingController::_coroutineRunner, OptionalDependency());
  d.Field(&GameLoadingController::_loginService, OptionalDependency());
  d.Field(&GameLoadingController::_localizationManager, OptionalDependency());
  d.Field(&GameLoadingController::_levelManager, OptionalDependency());
  d.Field(&GameLoadingController::_gameModel, OptionalDependency());
  d.Field(&GameLoadingController::_device, OptionalDependency());
  d.Field(&GameLoadingController::_alertPrototype, OptionalDependency());
  d.Field(&GameLoadingController::_loadingManager, OptionalDependency());
}

void GameLoadingController::OnAwake() {
  std::shared_ptr<UIStackController> stack = Stack();
  if (!stack) throw Engyn::InvalidOperationError(NoScreensControllerText);
  // At once: the immediate show runs the load step now, before the loading sequence starts
  // and reads the operation source (an animated push would show it a frame later).
  stack->PushImmediate(Engyn::Ref<UIViewController>(this), true);
  UIViewController::OnAwake();
}

void GameLoadingController::OnLoad() {
  // The engine simulates no physics, so there is no automatic simulation to switch off.
  Services::Inject(*this);
  if (!IsAValidDevice()) {
    ShowDeviceIsNotValid();
    return;
  }
  if (_loadingManager) {
    Guarded<GameLoadingController> self(this, _life.Guard());
    _loadingManager->SetGameOperationsSource(
        [self]() -> std::vector<std::shared_ptr<GameLoading::ILoadingOperation>> {
          GameLoadingController* me = self.Get();
          return me ? me->CreateLoadingOperations()
                    : std::vector<std::shared_ptr<GameLoading::ILoadingOperation>>{};
        });
  }
  if (_loginService)
    _loginService->NewGameDataStream().Add(
        this, [this](Attributes::IStreamReader& reader) { return OnLoginNewUser(reader); });
  // The tween library needs no start of its own; sequences share the tweens' pool.
  Engyn::tween::SetCapacity(TweenCapacity + SequenceCapacity);
  if (_introController) _introController->GetSceneObject().SetActive(true);
  if (_loadingContainer) _loadingContainer->SetActive(false);
  if (_introController)
    _introController->Init([this] { OnIntroFinished(); });
  else
    OnIntroFinished();
  UIViewController::OnLoad();
}

void GameLoadingController::OnDisappearing() {
  if (_loginService) _loginService->NewGameDataStream().Remove(this);
  UIViewController::OnDisappearing();
}

void GameLoadingController::OnDestroy() {
  Unsubscribe();
  UIViewController::OnDestroy();
}

void GameLoadingController::Unsubscribe() {
  if (_loginService) _loginService->NewGameDataStream().Remove(this);
  _loginService = nullptr;
  // The source stays with the sequence but makes nothing once this screen is gone.
  _life.Revoke();
  _loadingManager = nullptr;
}

bool GameLoadingController::IsAValidDevice() {
  const Engyn::App& app = Engyn::App::Current();
  if (app.IsEditor() || !app.IsMobilePlatform()) return true;
  if (!_device) return true;
  std::shared_ptr<Hardware::IMemoryInfo> memory = _device->MemoryInfo();
  // A device that tells nothing of its memory is let through, as one without device facts.
  if (!memory) return true;
  return memory->TotalMemory() >= MinimumMemory;
}

void GameLoadingController::ShowDeviceIsNotValid() {
  if (!_alertPrototype) {
    Base::Log::e("The device has too little memory and there is no alert to say so");
    return;
  }
  auto text = [this](const char* key) {
    auto table = _localizationManager ? _localizationManager->GetLocalization() : nullptr;
    return table ? table->Get(key) : std::string(key);
  };
  std::shared_ptr<Alert::IAlertView> alert = _alertPrototype->Clone();
  alert->SetTitle(text(InvalidDeviceTitleKey));
  alert->SetMessage(text(InvalidDeviceMessageKey));
  alert->SetButtons({text(AlertOkKey)});
  alert->Show({});
}

std::vector<std::shared_ptr<GameLoading::ILoadingOperation>>
GameLoadingController::CreateLoadingOperations() {
  // Finished by the login's game data, which usually comes before the operation starts.
  auto model = std::make_shared<LoadingOperation>(
      ModelOperationDuration, LoadingOperation::StartCallback([this](LoadingOperation& op) {
        // No table at all (the shipped English one missing or damaged): every text would show its
        // key, so the start fails here, naming the file, before any screen shows one.
        const std::string texts = _localizationManager ? _localizationManager->StartFailure() : "";
        if (!texts.empty()) op.Fail(texts + "; the game has no texts to show");
      }));
  model->SetMessage(LoadingGameModelMessage);
  auto levels = std::make_shared<LoadingOperation>(
      LevelsOperationDuration,
      LoadingOperation::StartCallback([this](LoadingOperation&) { OnLoadAndUpdateLevels(); }));
  levels->SetMessage(UpdatingGameLevelsMessage);
  auto scene = std::make_shared<LoadingOperation>(
      SceneOperationDuration,
      LoadingOperation::StartCallback([this](LoadingOperation&) { OnLoadSceneStart(); }));
  scene->SetMessage(LoadingMainSceneMessage);
  _modelOperation = model;
  _levelsOperation = levels;
  _sceneOperation = scene;
  return {model, levels, scene};
}

Login::GameDataParseResult GameLoadingController::OnLoginNewUser(Attributes::IStreamReader& reader) {
  std::shared_ptr<GameModel> model;
  try {
    Attributes::AttrPtr<Attributes::Attr> data = Attributes::StreamReaderExtensions::ParseElement(reader);
    model = _gameLoader ? _gameLoader->Load(data) : nullptr;
  } catch (const std::exception& e) {
    // The operation must still finish: the login reports the parse error and the sequence retries.
    Base::Log::x(e);
    model = nullptr;
  }
  if (auto op = _modelOperation.lock()) op->Finish();
  return model ? Login::GameDataParseResult::Success : Login::GameDataParseResult::ParseError;
}

namespace {

// The saga map's screen is read when the title's button opens it: a damaged one (or a damaged
// cell template in it) fails the start, naming the file, instead of a button that opens nothing.
std::string DamagedMapTemplate() {
  if (!Engyn::Engine::CurrentOrNull()) return {};
  try {
    static_cast<void>(
        Engyn::Resources::LoadOrThrow(MapViewController::kTemplateName, Engyn::AssetKind::Template));
  } catch (const std::exception& e) {
    return std::string("The map's template could not be read: ") + e.what();
  }
  return {};
}

}  // namespace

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
    else if (std::string map = DamagedMapTemplate(); !map.empty())
      op->Fail(map);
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

void GameLoadingController::OnLoadSceneStart() {
  if (_sceneToLoad.empty()) throw Engyn::InvalidOperationError(EmptySceneText);
  if (!_coroutineRunner) throw Engyn::InvalidOperationError("The main scene's load needs a coroutine runner");
  Engyn::Ref<GameLoadingController> self(this);
  (void)Utils::EngynCoroutineRunnerExtensions::LoadSceneAsyncProgress(
      *_coroutineRunner, _sceneToLoad,
      Utils::EngynCoroutineRunnerExtensions::OperationCallback::Keyed(
          this, "GameLoadingController.LoadSceneFinished",
          [self](const std::shared_ptr<Engyn::AsyncOperation>& load) {
            if (self) self->LoadSceneFinished(load);
          }));
}

void GameLoadingController::LoadSceneFinished(const std::shared_ptr<Engyn::AsyncOperation>& load) {
  if (_introController && _introController->IntroRunning()) {
    _loadedScene = load;
    return;
  }
  if (!load || !load->IsDone()) return;
  if (!_initialScreenPrefab)
    throw Engyn::InvalidOperationError(
        "The loading screen has no initial screen template (_initialScreenPrefab) to show once '" +
        _sceneToLoad + "' is loaded");
  std::shared_ptr<UIStackController> stack = Stack();
  if (!stack) throw Engyn::InvalidOperationError(NoScreensControllerText);
  Engyn::Ref<Engyn::SceneObject> screen = Engyn::Instantiate(_initialScreenPrefab);
  Engyn::Ref<UIViewController> controller = screen ? screen->GetComponent<UIViewController>() : nullptr;
  if (!controller) {
    const std::string name = _initialScreenPrefab->Name();
    if (screen) Engyn::Destroy(screen.Get());
    throw Engyn::InvalidOperationError("The initial screen template '" + name +
                                       "' does not contain a UIViewController");
  }
  // What runs after the destroy must not reach this component's fields.
  std::shared_ptr<LoadingOperation> sceneOperation = _sceneOperation.lock();
  // Its hide takes it off the stack; the factory destroys it, the engine when there is none.
  HideImmediate(true);
  if (!GetSceneObject().IsDestroyed()) Engyn::Destroy(&GetSceneObject());
  if (auto sceneLoad = std::dynamic_pointer_cast<Engyn::SceneOperation>(load))
    sceneLoad->SetAllowSceneActivation(true);
  if (sceneOperation) sceneOperation->Finish();
  stack->PushImmediate(controller, true);
}

void GameLoadingController::OnIntroFinished() {
  if (_introController) _introController->GetSceneObject().SetActive(false);
  if (_loadingContainer) _loadingContainer->SetActive(true);
  if (std::shared_ptr<Engyn::AsyncOperation> kept = std::exchange(_loadedScene, nullptr))
    LoadSceneFinished(kept);
}
