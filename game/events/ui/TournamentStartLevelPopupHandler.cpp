/*
 * Connects a level on the board to the running tournament. OnLevelStart keeps a weak reference to
 * the board's screen, resets the level's points and lets TryLaunchEvent join, which subscribes to
 * the board's signals. Found words then send off particles, the end of the victory sequence banks
 * the points and raises OnPointsGiven, and a routine waiting for the tournament's end stops the
 * earning and opens a notice. The screen may be gone by the time a callback runs, so it is looked
 * up again each time.
 */
#include "game/events/ui/TournamentStartLevelPopupHandler.hpp"

#include <algorithm>
#include <utility>

#include "framework/utils/TimeUtils.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/ui/BaseBoardAnimationManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/board/ui/WordPreview.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/events/TournamentPoints.hpp"
#include "game/events/ui/GotItPopupController.hpp"
#include "game/events/ui/PooledActionShowTournamentParticle.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/modes/GameModeDefinition.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/shell/ui/ResourceContainer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

using ResourceType = QPResourcesUtils::ResourceType;

TournamentStartLevelPopupHandler::TournamentStartLevelPopupHandler(
    std::shared_ptr<OfferPopupUIHandler> offerPopupUIHandler,
    std::shared_ptr<TournamentEventModel> eventModel, std::shared_ptr<PlayerModel> playerModel,
    std::shared_ptr<GameModel> gameModel)
    : StandardStartLevelPopupHandler(std::move(offerPopupUIHandler)),
      _eventModel(std::move(eventModel)),
      _playerModel(std::move(playerModel)),
      _gameModel(std::move(gameModel)) {}

// The board runs the end routine, so stopping it goes through the board; with the board gone there
// is nothing to call.
TournamentStartLevelPopupHandler::~TournamentStartLevelPopupHandler() {
  if (auto board = _boardSceneController.Lock(); board && _endEventCoroutine)
    board->StopCoroutine(_endEventCoroutine);
}

void TournamentStartLevelPopupHandler::OnLevelStart(BoardSceneController& boardSceneController) {
  StandardStartLevelPopupHandler::OnLevelStart(boardSceneController);
  // Set before the steps below, since TopBar() and Preview() find the screen through this
  // reference.
  _boardSceneController =
      Engyn::WeakRef<BoardSceneController>(Engyn::Ref<BoardSceneController>(&boardSceneController));
  // The level starts with the travel points shown, whatever the last level left.
  if (TopBarView* bar = TopBar()) bar->Counters.ResetEventContainer();
  const auto& board = boardSceneController.BaseBoardController();
  // A replay earns nothing, also in a screen whose last level had joined.
  if (!board || !_playerModel || board->Model().IsRepeatingLevel()) {
    UnregisterEvents();
    return;
  }
  const auto& handlers = boardSceneController.Handlers();
  // Done before the join check, so it also happens for a level that does not join. A screen
  // without handlers counts as one that cannot save and load a level.
  TournamentPoints::ResetLevelPointsForNewLevel(
      *_playerModel, handlers && handlers->Definition().SaveLevelHander().CanSaveLoadLevel());
  const auto* events = _gameModel ? _gameModel->EventsModel().get() : nullptr;
  // A level that does not join must also lose the word and combo subscriptions an earlier level on
  // this handler may have left.
  if (!events || !TryLaunchEvent(boardSceneController, *events, Preview())) UnregisterEvents();
}

// The checks that can refuse come before the first change, so a false result leaves the
// subscriptions and the tournament id as they were.
bool TournamentStartLevelPopupHandler::TryLaunchEvent(BoardSceneController& boardSceneController,
                                                      const EventsModel& eventsModel,
                                                      const Engyn::Ref<WordPreview>& preview) {
  if (!_eventModel || !_playerModel ||
      !TournamentPoints::CanJoin(*_playerModel, eventsModel, *_eventModel,
                                 Lanternfold::Utils::TimeUtils::Timestamp()))
    return false;
  const auto& board = boardSceneController.BaseBoardController();
  if (!board) return false;
  _tournamentId = _eventModel->EventId;
  // The combo and bonus-word subscriptions below are made only if their views exist, so old ones
  // are dropped first rather than left in place when a view is missing.
  UnregisterEvents();
  if (const auto& combo = boardSceneController.BoardArea.ComboController) {
    _comboStart = combo->OnStartComboAnimation().Subscribe([this] { OnStartComboAnimation(); });
    _comboEnd = combo->OnEndComboAnimation().Subscribe([this] { OnEndComboAnimation(); });
  }
  if (preview) _bonusWord = preview->OnBonusWordEvent().Subscribe([this] { AddParticle(); });
  _wordFound =
      board->Reveal.OnWordFoundSignal().Subscribe([this](const WordData& word) { OnWordFoundSignal(word); });
  TopBarView* bar = TopBar();
  // DiscoverRecord stands first in the condition so that it runs even when there is no top bar to
  // open the event from.
  if (TournamentPoints::DiscoverRecord(*_playerModel, *_eventModel) && bar) bar->Opens.OnEventPressed();
  _tournamentEventModel = _eventModel;
  // This and the victory subscription are not touched by UnregisterEvents, so a level won after
  // the tournament's end still banks its points.
  _levelSuccessBefore = board->LevelEnd.OnLevelSuccessBeforeAnimations().Subscribe(
      [this] { OnLevelSuccessBeforeAnimations(); });
  if (const auto& animations = board->BaseBoardAnimationManager())
    _victoryEnded = animations->OnVictorySequenceEnded().Subscribe([this] { OnLevelSuccess(); });
  // While a routine is held no second one is started, so levels joined one after another do not
  // each add an end notice. The guard ties the routine to this handler's life.
  if (!_endEventCoroutine)
    _endEventCoroutine =
        boardSceneController.StartCoroutine(WhileAlive(_life.Guard(), StartEndEventCoroutine(_eventModel)));
  if (bar) {
    bar->Counters.ShowEventContainer();
    if (const ResourceContainer* counter =
            bar->GetResourceContainer(ResourceType::CURRENT_LEVEL_EVENT_POINTS))
      if (counter->Icon) {
        // A picture that cannot be had leaves the counter its own icon rather than none.
        Engyn::WeakRef<Engyn::Image> icon(counter->Icon);
        TextureLoadManager::LoadTexture(_eventModel->EventSmallIcon, counter->Icon, ShowSpinner::FALSE, 0.5f,
                                        {}, [icon] {
                                          if (auto i = icon.Lock()) i->SetEnabled(true);
                                        });
      }
  }
  return true;
}

void TournamentStartLevelPopupHandler::UnregisterEvents() {
  _wordFound.Reset();
  _comboStart.Reset();
  _comboEnd.Reset();
  _bonusWord.Reset();
}

void TournamentStartLevelPopupHandler::OnWordFoundSignal(const WordData& wordData) {
  auto screen = _boardSceneController.Lock();
  auto preview = Preview();
  if (!screen || !preview || !_eventModel) return;
  // The particle starts from the middle tile of the word; when the word has no cells or the tile
  // no view, this stays empty and the particle is played all the same.
  std::optional<Engyn::Vector3> from;
  if (const auto& board = screen->BaseBoardController()) {
    const auto cells = board->Model().GetWordTiles(wordData);
    if (!cells.empty())
      if (Tile* tile = board->Tiles.TileView(cells[TournamentPoints::MiddleTileIndex(cells.size())]))
        from = tile->Center();
  }
  PooledActionShowTournamentParticle::PlayAnimation(*preview, _eventModel->EventSmallIcon, from);
}

void TournamentStartLevelPopupHandler::AddParticle() {
  auto preview = Preview();
  if (!preview || !_eventModel) return;
  // A bonus word's particle is handed to the preview as an action instead of being played here.
  // The action refers to the preview weakly, so a preview holding it does not keep itself alive.
  preview->AddAction(std::make_shared<PooledActionShowTournamentParticle>(
      Engyn::WeakRef<WordPreview>(preview), _eventModel->EventSmallIcon));
}

void TournamentStartLevelPopupHandler::OnStartComboAnimation() {
  if (TopBarView* bar = TopBar()) bar->Counters.HideEventContainer();
}

void TournamentStartLevelPopupHandler::OnEndComboAnimation() {
  if (TopBarView* bar = TopBar()) bar->Counters.ShowEventContainer();
}

void TournamentStartLevelPopupHandler::OnLevelSuccessBeforeAnimations() {
  // The end notice must not open over the victory.
  auto screen = _boardSceneController.Lock();
  if (screen && _endEventCoroutine) {
    screen->StopCoroutine(_endEventCoroutine);
    // Cleared so that the destructor does not stop it again and a later level can start a new one.
    _endEventCoroutine = nullptr;
  }
}

void TournamentStartLevelPopupHandler::OnLevelSuccess() {
  if (TopBarView* bar = TopBar()) bar->Counters.HideEventContainer();
  if (!_playerModel) return;
  // Banking comes before the running check, so it does not depend on it. With 7 points won on a
  // score of 40, listeners get 7, 47 and the id stored at the join.
  const auto banked = TournamentPoints::BankLevelPoints(*_playerModel);
  // After the end the points stay local and nothing is reported.
  if (_eventModel && _eventModel->IsRunning())
    _onPointsGiven.Raise(banked.Amount, banked.NewScore, _tournamentId);
}

// The event is taken by value because the routine outlives the call that made it and needs its own
// share.
Engyn::Routine TournamentStartLevelPopupHandler::StartEndEventCoroutine(
    std::shared_ptr<EventModel> runningEvent) {
  // Worked out once: an end at 1000 seen at 940 waits 60 seconds, and one seen at 1010 gives -10,
  // raised to 0, so the end follows without a real wait.
  const int64_t left = runningEvent->EndTimestamp - Lanternfold::Utils::TimeUtils::Timestamp();
  co_yield Engyn::WaitForSecondsRealtime{static_cast<float>(std::max<int64_t>(left, 0))};
  // Earning stops first, and listeners are told before the notice is tried, since the notice may
  // not open when the screen, stack or prefab is missing.
  UnregisterEvents();
  _onTournamentFinished.Raise();
  ShowEventFinishedPopup();
}

void TournamentStartLevelPopupHandler::ShowEventFinishedPopup() {
  auto screen = _boardSceneController.Lock();
  auto stack = TopBarView::Stack();
  if (!screen || !stack || !screen->Popups.GotItPopupController) return;
  UIStackControllerExtension::InstantiateAndPushView<GotItPopupController>(
      *stack, screen->Popups.GotItPopupController,
      [guard = _life.Guard(), this](GotItPopupController& popup) {
        // The popup may call back after this handler is gone, so the guard is checked before
        // anything is reached through this.
        popup.Init(Tid(kEventFinishedInLevelTid), Tid(), [guard, this] {
          if (!guard) return;
          if (TopBarView* bar = TopBar()) bar->Counters.HideEventContainer();
        });
      },
      false);
}

// Null when the screen or bar is missing or the bar is of another type, so callers check the
// result. They ask again each time instead of keeping the pointer.
TopBarView* TournamentStartLevelPopupHandler::TopBar() const {
  auto screen = _boardSceneController.Lock();
  if (!screen || !screen->TopBarArea.TopBar) return nullptr;
  return dynamic_cast<TopBarView*>(screen->TopBarArea.TopBar->BoardTopBar().Get());
}

// Empty when a link on the way is missing; a level can still join then, only without bonus-word
// particles.
Engyn::Ref<WordPreview> TournamentStartLevelPopupHandler::Preview() const {
  auto screen = _boardSceneController.Lock();
  if (!screen || !screen->BoardArea.LetterSelector) return {};
  return screen->BoardArea.LetterSelector->WordPreview();
}
