/*
 * Takes one board from level start to close, leaving the detailed work to parts held by value that
 * refer back to this controller and share its model and services. CommonInit sets up the mode and
 * hands LevelStart to the model's start-up manager; LevelStart generates the tiles and readies the
 * animations, and OnEnterAnimationFinished then opens play or wins a level that is already
 * complete. Close stops the routines and the clock before it raises its event, while Reset empties
 * the board when the animation manager asks for it. Work that may run after the controller is gone
 * checks a guard, which the destructor revokes first.
 */
#include "game/board/ui/BaseBoardController.hpp"

#include <algorithm>

#include "framework/attributes/Attr.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/ads-notifications/IAdsReminderManager.hpp"
#include "game/ads-notifications/IVideoAdsDataProvider.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/ads-notifications/ui/GameAppRaterHelper.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board-screens/ui/DictionaryViewController.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board-screens/ui/ReplayLevelPopup.hpp"
#include "game/board-screens/ui/TravelingLetterHint.hpp"
#include "game/board-screens/ui/TravelingLetterNormal.hpp"
#include "game/board/BaseBoardInitializationManager.hpp"
#include "game/board/IBoardResultListener.hpp"
#include "game/board/ITilesModifier.hpp"
#include "game/board/LevelCompleteValidator.hpp"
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
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/BoardModifier.hpp"
#include "game/modes/GameModeManager.hpp"
#include "game/modes/ui/BoardModifierView.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/shell/GameFlowHelper.hpp"
#include "game/shell/Tid.hpp"
#include "game/social/LinkingManager.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::GUIControl::UIStackController;

// Describes each service as a getter and setter pair, so the injector can fill fields that sit
// inside _services or the advert part. Optional services may stay null, so the code below tests
// them before use; the two advert managers are required.
void BaseBoardController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<BaseBoardController>& d) {
  using namespace Lanternfold::Dependency;
  // Into the services the parts read, and the advert part's own.
  d.Property([](BaseBoardController& b) { return b._services.Runner; },
             [](BaseBoardController& b, std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> v) {
               b._services.Runner = std::move(v);
             },
             OptionalDependency());
  d.Property(
      [](BaseBoardController& b) { return b._services.Stack; },
      [](BaseBoardController& b, std::shared_ptr<UIStackController> v) { b._services.Stack = std::move(v); },
      OptionalDependency());
  d.Property(
      [](BaseBoardController& b) { return b._services.Player; },
      [](BaseBoardController& b, std::shared_ptr<PlayerModel> v) { b._services.Player = std::move(v); },
      OptionalDependency());
  d.Property([](BaseBoardController& b) { return b._services.Game; },
             [](BaseBoardController& b, std::shared_ptr<GameModel> v) { b._services.Game = std::move(v); },
             OptionalDependency());
  // Builds the same optional property from a member pointer, taking the value type V from the
  // field itself. The inner lambdas capture the pointer by value, so they stay valid after this
  // helper has returned.
  auto given = [&d](auto BoardServices::*member) {
    using V = std::remove_reference_t<decltype(std::declval<BoardServices&>().*member)>;
    d.Property([member](BaseBoardController& b) { return b._services.*member; },
               [member](BaseBoardController& b, V v) { b._services.*member = std::move(v); },
               OptionalDependency());
  };
  given(&BoardServices::Rater);
  given(&BoardServices::DailyGoals);
  given(&BoardServices::Levels);
  given(&BoardServices::Linking);
  given(&BoardServices::Tracking);
  given(&BoardServices::VideoAds);
  d.Property([](BaseBoardController& b) { return b._services.ResultListeners; },
             [](BaseBoardController& b, std::vector<std::shared_ptr<IBoardResultListener>> v) {
               b._services.ResultListeners = std::move(v);
             },
             {.AsList = true});
  d.Property([](BaseBoardController& b) { return b._services.TilesModifiers; },
             [](BaseBoardController& b, std::vector<std::shared_ptr<ITilesModifier>> v) {
               b._services.TilesModifiers = std::move(v);
             },
             {.AsList = true});
  // The advert part takes both managers in one SetServices call, so each setter passes the other
  // manager's current value back in. Whichever is injected first, the second call keeps it, and
  // both are set at the end.
  d.Property([](BaseBoardController& b) { return b.Adverts.InterstitialManager(); },
             [](BaseBoardController& b, std::shared_ptr<InterstitialAdsManager> v) {
               b.Adverts.SetServices(std::move(v), b.Adverts.AdsReminderManager());
             },
             RequiredDependency());
  d.Property([](BaseBoardController& b) { return b.Adverts.AdsReminderManager(); },
             [](BaseBoardController& b, std::shared_ptr<IAdsReminderManager> v) {
               b.Adverts.SetServices(b.Adverts.InterstitialManager(), std::move(v));
             },
             RequiredDependency());
}

// The parts receive *this while the controller is still being built, so they may keep the
// reference but must not rely on members declared after them. The derived class does not exist yet
// either: nothing run from here may call a pure virtual such as SavedLevelData.
BaseBoardController::BaseBoardController(std::shared_ptr<::HintManager> hintManager,
                                         ::BoardSceneController* boardSceneController)
    : Tiles(*this),
      Hints(*this, std::move(hintManager)),
      Reveal(*this),
      Adverts(*this),
      Popups(*this),
      LevelEnd(*this),
      Save(*this),
      Routines(*this),
      Layout(*this),
      _boardSceneController(Engyn::Ref<::BoardSceneController>(boardSceneController)) {
  _model->SetLayout(&Layout);
  _model->SetCollectibleSpawner(
      [this](const std::shared_ptr<BaseCollectibleModel>& model, const Engyn::Ref<TileState>& tile) {
        return Tiles.SpawnCollectible(model, tile);
      });
  _model->SetCollectiblePlacer(
      [this](const Engyn::Ref<ICollectible>& item, const Engyn::Ref<TileState>& tile) {
        Tiles.PlaceCollectible(item, tile);
      });
  // The lists are the model's; the services of the app.
  Lanternfold::Dependency::Services::Inject(*this);
  // The settings are not injected but read from the game model, so this must follow Inject and
  // come before the animation manager, which is given them. They are null without a game model.
  _services.GameConfig = _services.Game ? _services.Game->Config() : nullptr;
  // The animations; the board is rebuilt when they say so.
  _baseBoardAnimationManager =
      std::make_shared<::BaseBoardAnimationManager>(*this, _services.GameConfig, _services.Runner);
  // The subscription is kept in a member so that the destructor can end it; the callback captures
  // a bare this.
  _mustResetSubscription = _baseBoardAnimationManager->OnMustReset().Subscribe([this] { Reset(); });
  // The word chain, with the found-word routine and the bonus hook, and its results tracker (the
  // completion check is the model's).
  Reveal.MakeWordChain();
  // The words finder is the model's; the generator.
  Tiles.MakeGenerator();
  if (Hints.Manager()) Hints.Manager()->SetBaseBoardController(*this);
  // The wallet's changes refresh the buttons; no game type until a level starts.
  Save.FollowWallet();
  Model().SetCurrentGameType(GameType::NONE);
}

// The order matters: the guards are revoked first, so a callback set off by stopping a routine
// already finds the board gone. The reset subscription ends before the animation manager is
// released, because others may hold that manager through its shared pointer and could still raise
// the event.
BaseBoardController::~BaseBoardController() {
  // Nothing stopped below calls back into a board being torn down.
  _life.Revoke();
  Routines.StopBoardRoutines();
  Routines.StopTimePlayed();
  _mustResetSubscription.Reset();
  Reveal.DropWordChain();
  _baseBoardAnimationManager.reset();
}

// The advert load is tried on each call, but the level number is written only when the mode
// definition, the top bar and the level are all present.
void BaseBoardController::OnLevelLoaded() {
  Adverts.TryLoadInterstitialVideo();
  ::GameModeDefinition* handlers = Model().GameModeDefinition();
  auto topBar = Layout.TopBarView();
  if (handlers && topBar && Model().Level())
    BoardModifierView::UpdateLevelNumber(handlers->BoardModifier(), *topBar, Model().Level()->Level());
}

void BaseBoardController::ConfigureEndLevelPopup(EndLevelPopupController& endLevelPopup) {
  endLevelPopup.Init(Model().Level(), Layout.TopBarView(), this, Popups.ModeScreenHandlers());
}

bool BaseBoardController::HintPowerUp(const Engyn::Ref<Engyn::SceneObject>& origin) {
  return Hints.HintPowerUp(origin);
}

// The empty bodies here and below are defaults: a board kind overrides only the hooks it needs.
void BaseBoardController::OnPowerupCompleteWords(const std::vector<std::string>&, Tile&) {}
// The word is dropped without error when levels are not saved or when the mode keeps no saved
// level.
void BaseBoardController::UpdateSavedLevelDataWithWord(const std::string& word) {
  if (!Save.SavesLevels()) return;
  if (const auto saved = SavedLevelData()) saved->AddFoundWord(word);
}
void BaseBoardController::UpdateFinishedLevelData(Tile&, CollectibleType) {}
void BaseBoardController::OnVideoAdsStateUpdated(AdState, AdState) {}
void BaseBoardController::ShowReplayTimePopup(std::function<void()> noPressed,
                                              std::function<void()> yesPressed) {
  Popups.ShowReplayTimePopup(std::move(noPressed), std::move(yesPressed));
}

void BaseBoardController::FailLevel() {
  LevelEnd.FailLevel();
}

void BaseBoardController::Close() {
  // Nothing of the board may run after it is closed: reveals, hints and the time count.
  Routines.StopBoardRoutines();
  Routines.StopTimePlayed();
  Save.Close();
  Adverts.Close();
  // Raised last, so subscribers run once the routines, the clock, the save and the adverts have
  // been closed.
  _onClose.Raise();
}

// The running mode is stopped and released before its successor is made, so two modes never drive
// the board together. Without a level no new mode is created and the model's manager stays null,
// which QuitLevel allows for.
void BaseBoardController::InitGameMode(::GameModeScreen& eventModeHandlers) {
  if (const auto& running = Model().GameModeManager()) running->Stop();
  Model().SetGameModeManager(nullptr);
  if (const auto& level = Model().Level())
    Model().SetGameModeManager(eventModeHandlers.GameModeFactory().CreateGameModeManager(*level, *this));
}

// Expects the settings and the level to be stored already, as LevelStart reads both. The mode is
// in place before the start-up managers run, so they can find it in the model.
void BaseBoardController::CommonInit(::GameModeScreen& eventModeHandlers) {
  Popups.SetModeScreenHandlers(eventModeHandlers);
  Model().SetGameModeDefinition(&eventModeHandlers.Definition());
  InitGameMode(eventModeHandlers);
  if (auto topBar = Layout.TopBarView())
    GameFlowHelper::HandleLevelBackButton(topBar->GetBackButton(), _services.Player.get());
  Adverts.StartLevel();
  LevelEnd.Restart();
  Model().BaseBoardInitializationManager().Initialize([this] { LevelStart(); });
  Save.UpdateSavedLevelData();
  const auto saved = SavedLevelData();
  if (const auto& tracker = Reveal.WordValidatorTracker()) tracker->SetSavedLevelModel(saved);
  // The clock resumes from the saved level: with a saved TimePlayed of 95 it starts at 95, and
  // without saved data at 0.
  Routines.StartTimePlayed(saved ? saved->TimePlayed : 0);
  Hints.InitTimedHints(_services.GameConfig);
  if (_services.Linking) _services.Linking->TryLinking();
}

// The generator needs its level and settings before GenerateBoard, and the found words are cleared
// before the new tiles appear. OnEnterLevel and the tracking come after generation, so a board
// kind can rely on the tiles being there.
void BaseBoardController::LevelStart() {
  Tiles.BoardGenerator().SetLevel(Model().Level());
  Tiles.BoardGenerator().SetConfig(Config());
  Hints.StartLevel(_services.GameConfig);
  Model().ClearWordsFound();
  if (Config() && Config()->CollectibleSpawner) {
    Config()->CollectibleSpawner->SetBoard(this);
    Config()->CollectibleSpawner->Clear();
  }
  if (Config() && Config()->LetterSelector) Config()->LetterSelector->Init(Model().Level(), this);
  if (auto topBar = Layout.TopBarView()) {
    if (const auto& dictionary = topBar->GetDictionaryButton()) {
      // A level start can repeat on the same button. Without this removal the third start would
      // leave three listeners, and one tap would call OnDictionaryUISelected three times.
      dictionary->OnClick().RemoveAllListeners();
      dictionary->OnClick().AddListener(Engyn::Action<>::Bind(&Popups, &BoardPopups::OnDictionaryUISelected));
    }
    topBar->MakeDictionaryDisappear(true);
  }
  Tiles.BoardGenerator().GenerateBoard();
  if (_baseBoardAnimationManager) _baseBoardAnimationManager->Initialize(Model().Level(), Config());
  OnEnterLevel();
  TrackLevelStart();
  LevelEnd.WinAnimationPlaying = false;
  Adverts.TryPlayAutoInterstitialAds();
}

// The hint lock is released whichever way this ends. If the completion check already passes when
// the intro is over, the level is won at once, and the last word's highlight and the daily goal
// are skipped.
void BaseBoardController::OnEnterAnimationFinished() {
  Hints.ReleaseHintLock();
  if (Model().LevelCompleteValidator().CheckLevelCompleted()) {
    LevelEnd.LevelWin();
    return;
  }
  Reveal.HighlightLastWord();
  Popups.ShowDailyGoalUnlock();
}

void BaseBoardController::SetIntroAnimationsEnded() {
  _onIntroAnimationsEnded.Raise();
}

void BaseBoardController::QuitLevel(bool playerDriven, std::function<void()> onQuitLevel) {
  // The mode may run the action later: by then the controller may be gone.
  Guarded<BaseBoardController> board(*this);
  // The caller's action runs even if the controller is gone by then. The guard is tested after it,
  // not before, because that action may itself destroy the board.
  auto action = [board, onQuitLevel = std::move(onQuitLevel)] {
    if (onQuitLevel) onQuitLevel();
    if (board) board->Routines.StopTimePlayed();
  };
  // With a mode, the mode decides when the action runs; without one, it runs before QuitLevel
  // returns.
  if (const auto& mode = Model().GameModeManager()) {
    mode->QuitLevel(playerDriven, action);
  } else {
    action();
  }
}

void BaseBoardController::Reset() {
  // The board's routines hold its tiles.
  Routines.StopBoardRoutines();
  // The tile objects go before ClearBoard empties the model, so the tiles are still listed while
  // they are destroyed. Unlike Close, Reset leaves the time count running.
  Tiles.DestroyTileViews();
  Model().ClearBoard();
}

// The tracker goes in as a bare pointer that does not keep it alive and may be null, so take a
// fresh record for each use instead of storing one.
BoardPlayRecord BaseBoardController::PlayRecord() const {
  return {Reveal.WordValidatorTracker().get(), Routines.TimePlayed};
}

::BoardSceneController* BaseBoardController::BoardSceneController() const {
  // The lock lasts only for this call, so the returned pointer does not keep the screen alive.
  // Callers should test it for null and ask again later instead of keeping it.
  const Engyn::Ref<::BoardSceneController> screen = _boardSceneController.Lock();
  return screen ? screen.Get() : nullptr;
}

void BaseBoardController::FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) {
  _model->FillGameTrackingInformation(gameData);
}
