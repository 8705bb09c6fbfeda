#include "game/board/ui/BaseBoardController.hpp"

#include <algorithm>

#include "framework/attributes/Attr.hpp"
#include "framework/base/Log.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/ads-notifications/GameAppRaterHelper.hpp"
#include "game/ads-notifications/IAdsReminderManager.hpp"
#include "game/ads-notifications/IVideoAdsDataProvider.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board-screens/ui/DictionaryViewController.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board-screens/ui/ReplayLevelPopup.hpp"
#include "game/board-screens/ui/TravelingLetterHint.hpp"
#include "game/board-screens/ui/TravelingLetterNormal.hpp"
#include "game/board/BaseBoardInitializationManager.hpp"
#include "game/board/GameModeManager.hpp"
#include "game/board/WordValidatorTracker.hpp"
#include "game/board/WordsFinder.hpp"
#include "game/board/ui/BaseBoardAnimationManager.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardGenerator.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/HintManager.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/map/BoardModifier.hpp"
#include "game/map/ui/BoardModifierView.hpp"
#include "game/map/ui/EventModeScreenHandlers.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/WordData.hpp"
#include "game/shell/GameFlowHelper.hpp"
#include "game/shell/Tid.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/social/LinkingManager.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::GUIControl::UIStackController;

void BaseBoardController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<BaseBoardController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&BaseBoardController::_coroutineRunner, OptionalDependency());
  d.Field(&BaseBoardController::_stackController, OptionalDependency());
  d.Field(&BaseBoardController::_player, OptionalDependency());
  d.Field(&BaseBoardController::_gameModel, OptionalDependency());
  d.Field(&BaseBoardController::_interstitialManager, RequiredDependency());
  d.Field(&BaseBoardController::_adsReminderManager, RequiredDependency());
}

BaseBoardController::BaseBoardController(std::shared_ptr<::HintManager> hintManager,
                                         ::BoardSceneController* boardSceneController)
    : _hintManager(std::move(hintManager)),
      _boardSceneController(Engyn::Ref<::BoardSceneController>(boardSceneController)) {
  _model->SetLayout(this);
  _model->SetCollectibleSpawner(
      [this](const std::shared_ptr<BaseCollectibleModel>& model, const Engyn::Ref<TileState>& tile) {
        return SpawnCollectible(model, tile);
      });
  _model->SetCollectiblePlacer(
      [this](const Engyn::Ref<ICollectible>& item, const Engyn::Ref<TileState>& tile) {
        Engyn::Ref<Engyn::SceneObject> itemObject = item ? item->CollectibleObject() : nullptr;
        if (Tile* drawn = TileView(tile); drawn && itemObject)
          itemObject->GetTransform().SetLocalPosition(drawn->GetTransform().LocalPosition());
      });
  // The lists are the model's; the services of the app.
  Lanternfold::Dependency::Services::Inject(*this);
  _configModel = _gameModel ? _gameModel->Config() : nullptr;
  // The animations; the board is rebuilt when they say so.
  _baseBoardAnimationManager =
      std::make_shared<::BaseBoardAnimationManager>(*this, _configModel, _coroutineRunner);
  _mustResetSubscription = _baseBoardAnimationManager->OnMustReset().Subscribe([this] { Reset(); });
  // The word chain, with the found-word routine and the bonus hook.
  _wordValidationManager = std::make_shared<::WordValidationManager>(
      *this, _coroutineRunner,
      [this](const WordData& wordData, bool inBoard, bool userWritten) {
        return OnWordFound(wordData, inBoard, userWritten);
      },
      [this](const std::string& word) { OnBonusWordFound(word); });
  // The words finder is the model's; the generator.
  _boardGenerator =
      std::make_unique<::BoardGenerator>(_model->Board(), _model->TileList(), _model->Collectibles(), *this);
  if (_hintManager) _hintManager->SetBaseBoardController(*this);
  // The completion check is the model's; the results tracker.
  _wordValidatorTracker = std::make_shared<::WordValidatorTracker>(*_wordValidationManager);
  // The wallet's changes refresh the buttons; no game type until a level starts.
  SubscribeWallet();
  Model().SetCurrentGameType(GameType::NONE);
}

BaseBoardController::~BaseBoardController() {
  // Nothing stopped below calls back into a board being torn down.
  _life.Revoke();
  StopBoardRoutines();
  StopTimePlayed();
  _mustResetSubscription.Reset();
  _wordValidatorTracker.reset();
  _wordValidationManager.reset();
  _baseBoardAnimationManager.reset();
}

void BaseBoardController::SetCoroutineRunner(std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> runner) {
  _coroutineRunner = runner;
  if (_baseBoardAnimationManager) _baseBoardAnimationManager->SetCoroutineRunner(runner);
  if (_wordValidationManager) _wordValidationManager->SetCoroutineRunner(runner);
}

void BaseBoardController::SubscribeWallet() {
  if (_player)
    _walletSubscription = _player->Resources().Modified().Subscribe([this] { OnResourcesModified(); });
}

void BaseBoardController::OnResourcesModified() {
  const auto saved = SavedLevelData();
  if (saved && _player)
    saved->TravelPoints = QPResourcesUtils::GetResource(
        _player.get(), QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS);
}

void BaseBoardController::OnLevelLoaded() {
  TryLoadInterstitialVideo();
  ::EventModeHandlers* handlers = Model().EventModeHandlers();
  auto topBar = TopBarView();
  if (handlers && topBar && Model().Level())
    BoardModifierView::UpdateLevelNumber(handlers->BoardModifier(), *topBar, Model().Level()->Level());
}

void BaseBoardController::ShowEndLevelPopup(BoardResult result) {
  if (_modeScreenHandlers) _modeScreenHandlers->EndLevelPopupView().ShowPopup(*this, Config(), result);
}

void BaseBoardController::ConfigureEndLevelPopup(EndLevelPopupController& endLevelPopup) {
  endLevelPopup.Init(Model().Level(), TopBarView(), this, _modeScreenHandlers);
}

void BaseBoardController::OnPowerupCompleteWords(const std::vector<std::string>&, Tile&) {}
void BaseBoardController::UpdateSavedLevelDataWithWord(const std::string& word) {
  if (!SavesLevels()) return;
  if (const auto saved = SavedLevelData()) saved->WordsFound.push_back(word);
}
void BaseBoardController::ShowReplayTimePopup(std::function<void()> noPressed,
                                              std::function<void()> yesPressed) {
  if (Config() && Config()->ReplayLevelPopup)
    Config()->ReplayLevelPopup->InitReplayTime(std::move(noPressed), std::move(yesPressed), _hintManager,
                                               _timedHintManager, this);
}
void BaseBoardController::ShowReplayBombPopup(std::function<void()> noPressed,
                                              std::function<void()> yesPressed) {
  if (Config() && Config()->ReplayLevelPopup)
    Config()->ReplayLevelPopup->InitReplayBomb(std::move(noPressed), std::move(yesPressed), _hintManager,
                                               _timedHintManager, this);
}
void BaseBoardController::UpdateFinishedLevelData(Tile&, CollectibleType) {}
void BaseBoardController::OnVideoAdsStateUpdated(AdState, AdState) {}

void BaseBoardController::Close() {
  // Nothing of the board may run after it is closed: reveals, hints and the time count.
  StopBoardRoutines();
  StopTimePlayed();
  _walletSubscription.Reset();
  _videoStateSubscription.Reset();
  _onClose.Raise();
}

void BaseBoardController::InitGameMode(::EventModeScreenHandlers& eventModeHandlers) {
  if (const auto& running = Model().GameModeManager()) running->Stop();
  Model().SetGameModeManager(nullptr);
  if (const auto& level = Model().Level())
    Model().SetGameModeManager(eventModeHandlers.GameModeFactory().CreateGameModeManager(*level, *this));
}

void BaseBoardController::CommonInit(::EventModeScreenHandlers& eventModeHandlers) {
  _modeScreenHandlers = &eventModeHandlers;
  Model().SetEventModeHandlers(&eventModeHandlers);
  InitGameMode(eventModeHandlers);
  if (auto topBar = TopBarView()) GameFlowHelper::HandleLevelBackButton(topBar->BackButton, _player.get());
  const auto videoAds = RootServices::TryResolve<IVideoAdsDataProvider>();
  _remainingWordsToStartLoadingVideo = videoAds ? videoAds->InterstitialRemainingWordsLoading() : 0;
  _levelResult = BoardResult::None;
  Model().BaseBoardInitializationManager().Initialize([this] { LevelStart(); });
  UpdateSavedLevelData();
  const auto saved = SavedLevelData();
  if (_wordValidatorTracker) _wordValidatorTracker->SetSavedLevelModel(saved);
  TimePlayed = saved ? saved->TimePlayed : 0;
  StopTimePlayed();
  if (_coroutineRunner) _timePlayedRoutine = _coroutineRunner->StartCoroutine(UpdateTimePlayed());
  InitTimedHints();
  if (const auto linking = RootServices::TryResolve<LinkingManager>()) linking->TryLinking();
}

void BaseBoardController::LevelStart() {
  BoardGenerator().SetLevel(Model().Level());
  BoardGenerator().SetConfig(Config());
  _superHintMaxLetters = 0;
  if (_configModel) {
    auto value = _configModel->GetGlobal("super_hint_max_letter");
    if (!Lanternfold::Attributes::Attr::IsNullOrEmpty(value))
      _superHintMaxLetters = value->AsValue()->ToInt();
  }
  Model().ClearWordsFound();
  _gameRater = RootServices::TryResolve<GameAppRaterHelper>();
  if (Config() && Config()->CollectibleSpawner) {
    Config()->CollectibleSpawner->SetBoard(this);
    Config()->CollectibleSpawner->Clear();
  }
  if (Config() && Config()->LetterSelector) Config()->LetterSelector->Init(Model().Level(), this);
  if (auto topBar = TopBarView()) {
    if (topBar->DictionaryButton) {
      topBar->DictionaryButton->OnClick().RemoveAllListeners();
      topBar->DictionaryButton->OnClick().AddListener(
          Engyn::Action<>::Bind(this, &BaseBoardController::OnDictionaryUISelected));
    }
    topBar->MakeDictionaryDisappear(true);
  }
  BoardGenerator().GenerateBoard();
  if (_baseBoardAnimationManager) _baseBoardAnimationManager->Initialize(Model().Level(), Config());
  OnEnterLevel();
  TrackLevelStart();
  WinAnimationPlaying = false;
  TryPlayAutoInterstitialAds();
}

Engyn::Routine BaseBoardController::UpdateTimePlayed() {
  return WhileAlive(_life.Guard(), CountTimePlayed(this));
}

Engyn::Routine BaseBoardController::CountTimePlayed(BaseBoardController* self) {
  const Engyn::WaitForSeconds second{1.f};
  while (true) {
    co_yield second;
    ++self->TimePlayed;
    if (const auto saved = self->SavedLevelData()) saved->TimePlayed = self->TimePlayed;
  }
}

void BaseBoardController::StopTimePlayed() {
  if (_timePlayedRoutine && _coroutineRunner) _coroutineRunner->StopCoroutine(_timePlayedRoutine);
  _timePlayedRoutine = nullptr;
}

bool BaseBoardController::SavesLevels() const {
  const ::EventModeHandlers* handlers = Model().EventModeHandlers();
  return handlers && handlers->SaveLevelHander().CanSaveLoadLevel();
}

void BaseBoardController::UpdateSavedLevelData() {
  if (!SavesLevels()) return;
  if (const auto saved = SavedLevelData()) saved->UpdateBoardState(Model().Board());
}

void BaseBoardController::Load() {
  const auto saved = SavedLevelData();
  if (!saved || !Model().Level()) return;
  std::vector<CollectibleData> collectibles = Model().CreateCollectibleList();
  std::vector<std::string> words = Model().WordsFound();
  saved->LoadBoardState(Model().Board(), words, *Model().Level());
  Model().SetWordsFound(std::move(words));
  saved->SetCollectibles(Model().Board(), Model(), collectibles);
}

void BaseBoardController::SetIntroAnimationsEnded() {
  _onIntroAnimationsEnded.Raise();
}

void BaseBoardController::QuitLevel(bool playerDriven, std::function<void()> onQuitLevel) {
  // The mode may run the action later: by then the controller may be gone.
  Guarded<BaseBoardController> board(*this);
  auto action = [board, onQuitLevel = std::move(onQuitLevel)] {
    if (onQuitLevel) onQuitLevel();
    if (board) board->StopTimePlayed();
  };
  if (const auto& mode = Model().GameModeManager()) {
    mode->QuitLevel(playerDriven, action);
  } else {
    action();
  }
}

void BaseBoardController::Reset() {
  // The board's routines hold its tiles.
  StopBoardRoutines();
  const std::vector<Engyn::Ref<TileState>>& tiles = Model().TileList();
  for (auto it = tiles.rbegin(); it != tiles.rend(); ++it)
    if (Tile* tile = TileView(*it); tile && *it) Engyn::Destroy(&tile->GetSceneObject());
  _tileViews.clear();
  Model().ClearBoard();
}

Tile* BaseBoardController::TileView(const TileState& cell) const {
  Tile* tile = TileView(cell.BoardPosition());
  return tile && tile->Cell().Get() == &cell ? tile : nullptr;
}

Tile* BaseBoardController::TileView(const Engyn::Ref<TileState>& cell) const {
  return cell.Get() ? TileView(*cell.Get()) : nullptr;
}

Tile* BaseBoardController::TileView(Engyn::Vector2Int position) const {
  if (position.x < 0 || position.y < 0 || static_cast<size_t>(position.x) >= _tileViews.size())
    return nullptr;
  const auto& row = _tileViews[static_cast<size_t>(position.x)];
  return static_cast<size_t>(position.y) < row.size() ? row[static_cast<size_t>(position.y)].Get() : nullptr;
}

void BaseBoardController::AddTileView(const Engyn::Ref<Tile>& tile) {
  if (!tile) return;
  const Engyn::Vector2Int at = tile->BoardPosition();
  if (at.x < 0 || at.y < 0) return;
  const auto x = static_cast<size_t>(at.x);
  const auto y = static_cast<size_t>(at.y);
  if (_tileViews.size() <= x) _tileViews.resize(x + 1);
  if (_tileViews[x].size() <= y) _tileViews[x].resize(y + 1);
  _tileViews[x][y] = tile;
}

std::string BaseBoardController::GetWordFromTile(const TileState& tile) const {
  std::vector<std::string> words = Model().WordsFinder().GetWordsForTile(tile);
  const std::vector<std::string> completed = Model().WordsFinder().GetCompletedWordsForTile(tile);
  for (const auto& word : words)
    if (std::find(completed.begin(), completed.end(), word) == completed.end()) return word;
  Lanternfold::Base::Log::e("Should have at least one");
  return "";
}

void BaseBoardController::OnTileSelected(Tile&) {}
void BaseBoardController::OnBombInit(ICollectible&) {}
void BaseBoardController::OnBombTryUpdate(ICollectible&) {}
void BaseBoardController::OnBombDefuse(ICollectible&) {}
void BaseBoardController::OnBombDisable(ICollectible&) {}

// Ads: the manager decides; without one nothing is loaded or played.
void BaseBoardController::TryLoadInterstitialVideo() {
  if (_interstitialManager && Model().GetRemainingWordsToFind() <= _remainingWordsToStartLoadingVideo)
    _interstitialManager->LoadVideo(GetAdsSource(), static_cast<int32_t>(Model().CurrentGameType()),
                                    GetAdsCurrentLevel(), true);
}

void BaseBoardController::TryPlayAutoInterstitialAds() {
  const auto& mode = Model().GameModeManager();
  if (mode && mode->AutoPlayInterstitialVideoAllowed()) TryPlayInterstitialAds();
}

bool BaseBoardController::TryPlayInterstitialAds() {
  return _interstitialManager && Model().Level() &&
         _interstitialManager->PlayVideo(GetAdsSource(), static_cast<int32_t>(Model().CurrentGameType()),
                                         Model().Level()->Level());
}

void BaseBoardController::ShowMessage(const std::string& messageKey,
                                      const std::vector<std::string>& parameters,
                                      const Engyn::Color& backgroundColor, float appearTime) {
  if (Config() && Config()->MessageSystemController)
    Config()->MessageSystemController->Animate(Tid(messageKey), parameters, backgroundColor, appearTime);
}

void BaseBoardController::ShowMessage(const std::string& messageKey, const Engyn::Color& backgroundColor,
                                      float appearTime) {
  ShowMessage(messageKey, {}, backgroundColor, appearTime);
}

void BaseBoardController::OpenDictionary(std::vector<std::string> words, DictionaryRequestSource source) {
  if (!_stackController || !Config() || !Config()->DictionaryViewControllerPrefab) return;
  Engyn::Ref<Engyn::SceneObject> copy = Engyn::Instantiate(Config()->DictionaryViewControllerPrefab);
  auto popup = copy ? copy->GetComponent<DictionaryViewController>() : Engyn::Ref<DictionaryViewController>();
  if (!popup) return;
  _stackController->Push(Engyn::Ref<Lanternfold::GUIControl::UIViewController>(popup));
  popup->Init(std::move(words), source);
}

void BaseBoardController::OnDictionaryUISelected() {
  std::vector<std::string> words = Model().WordsFound();
  words.insert(words.end(), Model().BonusWordsList().begin(), Model().BonusWordsList().end());
  OpenDictionary(std::move(words), DictionaryRequestSource::UI_LEVEL);
}

void BaseBoardController::ClosePopups() {
  if (!_stackController) return;
  const Engyn::SceneObject* boardScreen = BoardScreenObject();
  auto holdsBoard = [&] {
    for (const auto& node : _stackController->Stack())
      if (node && node->Object().Get() == boardScreen) return true;
    return false;
  };
  // Without the board on the stack there is nothing to close down to.
  if (!boardScreen || !holdsBoard()) return;
  while (_stackController->Count() > 0 && _stackController->Top()->Object().Get() != boardScreen) {
    const int before = _stackController->Count();
    _stackController->PopImmediate();
    if (_stackController->Count() >= before) break;
  }
}

// The level label's clip, forward from its start or backward from its end.
static void PlayLabel(const Engyn::Ref<Engyn::LegacyAnimation>& animation, bool forward) {
  if (!animation || !animation->Clip() || !animation->Play()) return;
  if (Engyn::AnimationState* state = animation->GetState(animation->Clip()->Name())) {
    state->time = forward ? 0.f : state->length();
    state->speed = forward ? 1.f : -1.f;
  }
}

void BaseBoardController::LabelAppear() {
  PlayLabel(BottomLabelAnimation(), true);
}

void BaseBoardController::LabelDisappear() {
  PlayLabel(BottomLabelAnimation(), false);
}

Engyn::Ref<TravelingLetterNormal> BaseBoardController::InstantiateTileText() {
  if (!Config() || !Config()->TravelingLetterPrefab) return {};
  auto container = BoardFxContainer();
  Engyn::Ref<Engyn::SceneObject> copy =
      Engyn::Instantiate(Config()->TravelingLetterPrefab, container ? container.Get() : nullptr);
  return copy ? copy->GetComponent<TravelingLetterNormal>() : Engyn::Ref<TravelingLetterNormal>();
}

void BaseBoardController::ClearFxContainer() {
  auto container = BoardFxContainer();
  if (!container) return;
  for (const auto& hint : container->GetSceneObject().GetComponentsInChildren<TravelingLetterHint>(true))
    if (hint) Engyn::Destroy(&hint->GetSceneObject());
}

::BoardSceneController* BaseBoardController::BoardSceneController() const {
  const Engyn::Ref<::BoardSceneController> screen = _boardSceneController.Lock();
  return screen ? screen.Get() : nullptr;
}

bool BaseBoardController::IsDailyPuzzleBoard() const {
  return _boardSceneController && _boardSceneController->IsDailyPuzzle();
}

bool BaseBoardController::IsTriviaBoard() const {
  return _boardSceneController && _boardSceneController->IsTrivialMode();
}

const Engyn::SceneObject* BaseBoardController::BoardScreenObject() const {
  const Engyn::Ref<::BoardSceneController> screen = _boardSceneController.Lock();
  return screen ? &screen->GetSceneObject() : nullptr;
}

void BaseBoardController::FailLevelOnScreen() {
  if (_boardSceneController) _boardSceneController->FailLevel();
}

void BaseBoardController::BlockBoardForLevelEnd() {
  if (_boardSceneController) _boardSceneController->BlockBoard(kLevelEndBlockDuration, kLevelEndBlockAlpha);
}

Engyn::Ref<Engyn::RectTransform> BaseBoardController::WordPreviewRect() const {
  if (!Config() || !Config()->LetterSelector) return {};
  return Config()->LetterSelector->GetWordPreviewRectTransform();
}

Engyn::Ref<::TopBarController> BaseBoardController::TopBarController() const {
  return Config() ? Config()->TopBarController : Engyn::Ref<::TopBarController>();
}

Engyn::Ref<::TopBarView> BaseBoardController::TopBarView() const {
  Engyn::Ref<::TopBarController> topBar = TopBarController();
  return topBar ? topBar->TopBarView() : Engyn::Ref<::TopBarView>();
}

Engyn::Ref<Engyn::RectTransform> BaseBoardController::BoardFxContainer() const {
  return Config() ? Config()->BoardFxContainer : Engyn::Ref<Engyn::RectTransform>();
}
Engyn::Ref<Engyn::RectTransform> BaseBoardController::OutScreenLeft() const {
  return Config() ? Config()->OutScreenLeft : Engyn::Ref<Engyn::RectTransform>();
}
Engyn::Ref<Engyn::RectTransform> BaseBoardController::OutScreenRight() const {
  return Config() ? Config()->OutScreenRight : Engyn::Ref<Engyn::RectTransform>();
}
Engyn::Ref<Engyn::RectTransform> BaseBoardController::OutScreenTop() const {
  return Config() ? Config()->OutScreenTop : Engyn::Ref<Engyn::RectTransform>();
}
Engyn::Ref<Engyn::RectTransform> BaseBoardController::OutScreenBot() const {
  return Config() ? Config()->OutScreenBot : Engyn::Ref<Engyn::RectTransform>();
}
Engyn::Ref<Engyn::LegacyAnimation> BaseBoardController::BottomLabelAnimation() const {
  return Config() ? Config()->BottomLabelAnimation : Engyn::Ref<Engyn::LegacyAnimation>();
}
void BaseBoardController::SetLetterSelectorEnabled(bool enabled) {
  if (Config() && Config()->LetterSelector) Config()->LetterSelector->Enabled = enabled;
}

void BaseBoardController::FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) {
  _model->FillGameTrackingInformation(gameData);
}

int32_t BaseBoardController::TileSeparation() const {
  return _config ? _config->TileSeparation : 1;
}

Engyn::Ref<Engyn::RectTransform> BaseBoardController::DefaultBackBoard() const {
  return _config ? _config->DefaultBackBoard : Engyn::Ref<Engyn::RectTransform>();
}

Engyn::Ref<Engyn::SceneObject> BaseBoardController::FrontBoard() const {
  if (!_config || !_config->FronBoard) return {};
  return Engyn::Ref<Engyn::SceneObject>(&_config->FronBoard->GetSceneObject());
}
