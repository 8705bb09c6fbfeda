/*
 * Reports tournament points as they are given and, at the end of a level, flies them as icons from
 * the top bar's counter to the events button. The start handler raises the points and the finish;
 * the points go to the report, which the animation later reads for the total and the old and new
 * positions. The end-level popup starts the animation and passes a continuation, which must run
 * for the level end to go on.
 */
#include "game/events/ui/TournamentEventHandler.hpp"

#include <string>
#include <utility>

#include "framework/dependency/Services.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/events/TournamentPoints.hpp"
#include "game/events/ui/EventsButtonController.hpp"
#include "game/events/ui/EventsRankingDataLoader.hpp"
#include "game/events/ui/TournamentStartLevelPopupHandler.hpp"
#include "game/model/GameModel.hpp"
#include "game/modes/ui/EndLevelPopupView.hpp"
#include "game/shell/ui/ResourceContainer.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/store/ui/OfferPopupUIHandler.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

using ResourceType = QPResourcesUtils::ResourceType;

namespace {
// The bar's own counter, which the flight switches off and on.
ResourceContainer* EventCounter(TopBarView* bar) {
  if (!bar) return nullptr;
  // The result points into the bar's own elements, so it is valid only while the bar and that
  // container live.
  for (auto& container : bar->Elements.ResourceContainers)
    if (container.Type == ResourceType::CURRENT_LEVEL_EVENT_POINTS) return &container;
  return nullptr;
}
}  // namespace

TournamentEventHandler::TournamentEventHandler(const std::shared_ptr<PlayerModel>& playerModel,
                                               std::shared_ptr<TournamentEventModel> tournament,
                                               bool isInfiniteContent,
                                               TournamentScoreReport::LoaderFactory makeLoader)
    : NoEventModeHandlers(playerModel, isInfiniteContent), _tournament(std::move(tournament)) {
  // Has to come first: the report and the start handler below are built from the injected
  // services.
  Lanternfold::Dependency::Services::Inject(_services);
  if (!makeLoader) makeLoader = [] { return std::make_shared<EventsRankingDataLoader>(); };
  _report = std::make_unique<TournamentScoreReport>(_services.CommandQueue, std::move(makeLoader));
  auto start = std::make_unique<TournamentStartLevelPopupHandler>(_services.OfferPopups, _tournament,
                                                                  playerModel, _services.Game);
  // Ownership moves to the base class below, so the raw pointer is taken and both subscriptions
  // are made while `start` still holds the handler.
  _startHandler = start.get();
  _pointsGiven = start->OnPointsGiven().Subscribe(
      [this](int64_t points, int64_t score, const std::string& id) { OnPointsGiven(points, score, id); });
  _finished = start->OnTournamentFinished().Subscribe([this] { OnTournamentFinished(); });
  SetStartLevelPopupHandler(std::move(start));
  EndLevelPopupView().SetEndLevelAndAnimationAction(
      [guard = _life.Guard(), this](EndLevelPopupController& popup, std::function<void()> onDone) {
        // The popup view may call this after the handler has gone. The continuation still runs
        // then, so the level end is not left waiting.
        if (!guard) {
          if (onDone) onDone();
          return;
        }
        EndLevelAndAnimationAction(popup, std::move(onDone));
      });
}

TournamentEventHandler::~TournamentEventHandler() = default;

void TournamentBundleServices::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<TournamentBundleServices>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  // Every service is optional, so any of these fields may be null after injection.
  d.Field(&TournamentBundleServices::CommandQueue, OptionalDependency());
  d.Field(&TournamentBundleServices::Tracking, OptionalDependency());
  d.Field(&TournamentBundleServices::OfferPopups, OptionalDependency());
  d.Field(&TournamentBundleServices::Game, OptionalDependency());
}

void TournamentEventHandler::OnPointsGiven(int64_t pointsGiven, int64_t newScore,
                                           const std::string& tournamentId) {
  _report->Report(pointsGiven, newScore, tournamentId);
}

void TournamentEventHandler::EndLevelAndAnimationAction(EndLevelPopupController& popup,
                                                        std::function<void()> endAction) {
  Engyn::Ref<EndLevelPopupController> self(&popup);
  // The coroutine runs on the popup but reads this handler's members, so WhileAlive ties it to the
  // handler's life guard.
  popup.StartCoroutine(WhileAlive(_life.Guard(), DoTournamentAnimation(self, std::move(endAction))));
}

Engyn::Routine TournamentEventHandler::DoTournamentAnimation(Engyn::Ref<EndLevelPopupController> popup,
                                                             std::function<void()> endAction) {
  const int64_t total = _report->PointsGiven();
  // With a finished tournament, no points or no popup, the continuation runs at once and the top
  // bar is left untouched.
  if (_tournamentFinished || total < 1 || !popup) {
    if (endAction) endAction();
    co_return;
  }
  Engyn::WeakRef<EndLevelPopupController> weakPopup(popup);
  TopBarView* bar = popup->TopBar().Get();
  ResourceContainer* counter = EventCounter(bar);
  Engyn::WeakRef<EventsButtonController> button(popup->EventsButtonController());
  if (auto b = button.Lock()) b->OnAppeared();
  if (bar) {
    // The move and the showing are undone by RestoreContainerParent and HideEventContainer after
    // the flight; a new early exit between the two must undo them as well.
    bar->Counters.SwapParentForContainer(popup->FakeTopBar().Get(), ResourceType::CURRENT_LEVEL_EVENT_POINTS);
    bar->Counters.ShowEventContainer();
  }
  if (counter) {
    // The amount is written by hand during the flight, and an automatic update would overwrite it.
    // It is switched back on once the icons have landed.
    counter->UpdateAutomatically = false;
    if (counter->Amount) counter->Amount->SetText(std::to_string(total));
  }
  const auto increment =
      TournamentPoints::PositionIncrement(_report->LastPosition(), _report->NewPosition(), total);
  _shownPosition.reset();
  if (increment) {
    // Reading the last position here relies on PositionIncrement giving no value when there is
    // none.
    _shownPosition = *_report->LastPosition();
    if (auto b = button.Lock()) b->SetPosition(TournamentPoints::ShownPosition(*_shownPosition));
  }
  co_yield Engyn::WaitForSeconds{kFirstWait};

  _iconsCreated = 0;
  int64_t given = 0;
  for (int64_t points : TournamentPoints::IconSplit(total)) {
    // Counted even when no icon can be made, so the amount still falls to what is left.
    given += points;
    // Locked again on each pass, because the popup may go during the waits between icons.
    auto p = weakPopup.Lock();
    if (p && counter && counter->Icon && p->Foreground()) {
      auto copy = Engyn::Instantiate(Engyn::Ref<Engyn::SceneObject>(&counter->Icon->GetSceneObject()),
                                     p->Foreground().Get());
      if (copy) {
        // The copy sits under a different parent, so it takes its size and position from the
        // counter's icon to start exactly over it.
        if (auto from = counter->Icon->GetComponent<Engyn::RectTransform>())
          if (auto rect = copy->GetComponent<Engyn::RectTransform>())
            rect->SetSizeDelta({from->GetRect().width, from->GetRect().height});
        copy->GetTransform().SetPosition(counter->Icon->GetTransform().Position());
        ++_iconsCreated;
        // Without a button the icon flies to its own place: the tween still completes, and its
        // completion is what lowers _iconsCreated.
        Engyn::Vector3 target = copy->GetTransform().Position();
        if (auto b = button.Lock()) target = b->GetTransform().Position();
        Engyn::WeakRef<Engyn::SceneObject> flying(copy);
        Engyn::tween::Position(copy->GetTransform(), target, kFlightDuration)
            ->SetEase(Engyn::Ease::OutQuad)
            .OnComplete([guard = _life.Guard(), this, flying, button, increment] {
              // The icon is destroyed before the guard is tested, since that needs nothing from
              // the handler; the lines after it use members.
              if (auto f = flying.Lock()) Engyn::Destroy(f.Get());
              if (!guard) return;
              --_iconsCreated;
              SoundPlayer::Play(kLandSound);
              // Each landing moves the position by one increment: from 10 with an increment of -2,
              // three icons give 8, 6 and 4. ShownPosition turns the running value into the number
              // on the button.
              if (increment && _shownPosition) {
                *_shownPosition += *increment;
                if (auto b = button.Lock()) b->SetPosition(TournamentPoints::ShownPosition(*_shownPosition));
              }
            });
      }
    }
    // Shows what has not left yet: a total of 5 split as 2, 2 and 1 would read 3, 1 and 0.
    if (counter && counter->Amount) counter->Amount->SetText(std::to_string(total - given));
    // Icons leave one after another, so some may still be flying when the loop ends; the wait
    // below holds the clean-up until the count is back to 0.
    co_yield Engyn::WaitForSeconds{kFlightInterval};
  }
  while (_iconsCreated > 0) co_yield Engyn::WaitForSeconds{kFlightInterval};

  if (counter) counter->UpdateAutomatically = true;
  if (bar) {
    bar->Counters.RestoreContainerParent(ResourceType::CURRENT_LEVEL_EVENT_POINTS);
    bar->Counters.HideEventContainer();
  }
  if (_services.Tracking) {
    // The popup may have gone during the flight; the full total is then still tracked, with a null
    // board.
    auto p = weakPopup.Lock();
    _services.Tracking->Economy.EconomyTrack({.ResourceType = ResourceType::EVENT_POINTS,
                                              .Amount = total,
                                              .BaseBoard = p ? p->BaseBoard() : nullptr,
                                              .Category = kTrackingSource});
  }
  // Comes last, so the bar is restored and the points are tracked before the level end goes on.
  if (endAction) endAction();
}
