/*
 * Completes the tutorial condition when a followed tournament asks for its introduction and the
 * player's records allow it. Added and requested events lead to the question of which event is
 * current or next; a tournament in the answer is then followed through its own trigger. Completion
 * drops all subscriptions, while a refused trigger leaves them in place for another try. Callbacks
 * check the life guard before they touch the component.
 */
#include "game/events/IsEventIntroductionScheduledTutorialComponent.hpp"

#include "game/events/EventsModel.hpp"
#include "game/events/PlayerEventTournamentModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/TournamentEventModel.hpp"

IsEventIntroductionScheduledTutorialComponent::IsEventIntroductionScheduledTutorialComponent(
    std::shared_ptr<EventsModel> events, std::shared_ptr<PlayerEventsModel> records)
    : _events(std::move(events)), _records(std::move(records)) {}

IsEventIntroductionScheduledTutorialComponent::~IsEventIntroductionScheduledTutorialComponent() {
  UnsubscribeAll();
}

void IsEventIntroductionScheduledTutorialComponent::Start() {
  if (!_events) return;
  auto handler = [life = _life.Guard(), this] {
    if (life) OnEventChanged();
  };
  _eventAdded = _events->OnEventAdded().Subscribe(handler);
  _eventRequested = _events->OnEventRequested().Subscribe(handler);
}

void IsEventIntroductionScheduledTutorialComponent::Reset() {
  // Leaves the completed flag as it was; only the subscriptions go.
  UnsubscribeAll();
}

void IsEventIntroductionScheduledTutorialComponent::UnsubscribeAll() {
  _eventAdded.Reset();
  _eventRequested.Reset();
  _tutorialRequest.Reset();
}

void IsEventIntroductionScheduledTutorialComponent::OnEventChanged() {
  // Dropped before the question below, which itself raises the requested event and would otherwise
  // call this handler again. The added subscription stays, so a later event is still noticed.
  _eventRequested.Reset();
  auto follow = [life = _life.Guard(), this](const std::shared_ptr<EventModel>& event) {
    if (life) Follow(event);
  };
  bool none = false;
  _events->DoOnCurrentEventState(follow, follow, [&none] { none = true; });
  // No event: wait for the next one.
  if (none) Start();
}

void IsEventIntroductionScheduledTutorialComponent::Follow(const std::shared_ptr<EventModel>& event) {
  // An event of another kind leaves any tournament already followed as it is.
  auto tournament = std::dynamic_pointer_cast<TournamentEventModel>(event);
  if (!tournament) return;
  _tutorialRequest =
      tournament->OnTryTriggerTutorial.Subscribe([life = _life.Guard(), this](TournamentEventModel& t) {
        if (life) OnTryTriggerTutorial(t);
      });
}

void IsEventIntroductionScheduledTutorialComponent::OnTryTriggerTutorial(TournamentEventModel& tournament) {
  if (!NeedsIntroduction(tournament)) return;
  UnsubscribeAll();
  _completed = true;
}

bool IsEventIntroductionScheduledTutorialComponent::NeedsIntroduction(
    const TournamentEventModel& tournament) const {
  if (!_records) return false;
  bool openedBefore = false;
  // Looks at all saved tournaments, not just this one: a single record that is discovered but not
  // yet rewarded holds back the introduction.
  _records->ForeachSavedPlayerModels([&openedBefore](const std::shared_ptr<PlayerEventModel>& record) {
    auto saved = std::dynamic_pointer_cast<PlayerEventTournamentModel>(record);
    if (saved && saved->Discovered && !saved->Rewarded) {
      openedBefore = true;
      return ContinueIteration::False;
    }
    return ContinueIteration::True;
  });
  if (openedBefore) return false;
  auto record =
      std::dynamic_pointer_cast<PlayerEventTournamentModel>(_records->GetPlayerEventModel(tournament));
  // Without a tournament record for this event there is no introduction either.
  return record && !record->Discovered;
}
