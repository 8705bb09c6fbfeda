/*
 * Builds a dictionary for each trivia event and sends it through Track, which adds the shared
 * fields and wraps the result before the tracker gets it. A flag gates the sending: the loaded
 * hook raises it and the restart hook lowers it, and the popup-open subscription is made and
 * dropped at the same two moments. The injected services are all optional, so their pointers are
 * tested before use.
 */
#include "game/features/ui/TriviaTrackingManager.hpp"

#include "framework/attributes/AttrList.hpp"

using namespace Lanternfold::Attributes;

void TriviaTrackingManager::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<TriviaTrackingManager>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&TriviaTrackingManager::_appEvents, OptionalDependency());
  d.Field(&TriviaTrackingManager::_tracker, OptionalDependency());
  d.Field(&TriviaTrackingManager::_scheduleManager, OptionalDependency());
  d.Field(&TriviaTrackingManager::_bucketManager, OptionalDependency());
  d.Field(&TriviaTrackingManager::_popupInstantiator, OptionalDependency());
  d.Initializer(&TriviaTrackingManager::OnDependencyReady);
}

void TriviaTrackingManager::OnDependencyReady() {
  if (!_appEvents) return;
  using Lanternfold::AppEvents::IAppEvents;
  // Both callbacks capture this, so they carry the guard that the destructor revokes.
  _loadedHook = Lanternfold::AppEvents::AppEventsHook(_appEvents, &IAppEvents::GameWasLoaded, 0,
                                                      _life.Guard(), [this] { OnGameLoaded(); });
  _restartHook = Lanternfold::AppEvents::AppEventsHook(_appEvents, &IAppEvents::GameWillRestart, 0,
                                                       _life.Guard(), [this] { OnGameWillRestart(); });
}

void TriviaTrackingManager::OnGameLoaded() {
  _gameReadyToTrack = true;
  // Reset comes before the null test, so a second load without an instantiator doesn't keep the
  // earlier subscription.
  _popupOpen.Reset();
  if (_popupInstantiator)
    _popupOpen = _popupInstantiator->PopupOpen().Subscribe(
        Engyn::Action<const std::string&>::Bind(this, &TriviaTrackingManager::TrackMainScreenOpen));
}

void TriviaTrackingManager::OnGameWillRestart() {
  _gameReadyToTrack = false;
  _popupOpen.Reset();
}

void TriviaTrackingManager::Track(const std::string& eventId, const AttrPtr<AttrDic>& trackData) {
  // Events that come while the gate is closed are dropped, not queued for the next load.
  if (!_gameReadyToTrack || !_tracker) return;
  // A dictionary passed in is filled in place rather than copied, so the caller's object gains the
  // fields set below. Null starts an empty one.
  AttrPtr<AttrDic> data = trackData ? trackData : MakeAttr<AttrDic>();
  data->SetValue("time_left", _scheduleManager ? _scheduleManager->RemainingScheduleSeconds() : int64_t{0});
  const auto& milestones = _bucketManager ? _bucketManager->FeatureMilestonesManager() : nullptr;
  data->SetValue("milestone_points", milestones ? milestones->MilestonePoints() : 0);
  // With null data and neither manager present, the tracker gets {"trivia": {"time_left": 0,
  // "milestone_points": 0}}.
  auto wrapped = MakeAttr<AttrDic>();
  wrapped->Set(kWrapKey, data);
  _tracker->TrackEvent(eventId, wrapped, {});
}

void TriviaTrackingManager::TrackMainScreenOpen(const std::string& source) {
  auto data = MakeAttr<AttrDic>();
  data->SetValue("source", source);
  const auto& milestones = _bucketManager ? _bucketManager->FeatureMilestonesManager() : nullptr;
  // Preview is tested first, so a previewed schedule reports "preview" even if its milestones are
  // complete. With both managers absent the status falls through to "active".
  const char* status = _scheduleManager && _scheduleManager->IsScheduleInPreview() ? "preview"
                       : milestones && milestones->IsCompleted()                   ? "completed"
                                                                                   : "active";
  data->SetValue("screen_status", status);
  Track(kMainScreenOpenEvent, data);
}

const char* TriviaTrackingManager::ActionName(TriviaContinueAction action) {
  switch (action) {
    case TriviaContinueAction::Close:
      return "Close";
    case TriviaContinueAction::PayResource:
      return "PayResource";
    case TriviaContinueAction::WatchVideo:
      return "WatchVideo";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast. It is reported as
  // a close.
  return "Close";
}

void TriviaTrackingManager::TrackQuestionTimeOut(const TriviaLevelModel& question,
                                                 TriviaContinueAction action) {
  auto data = MakeAttr<AttrDic>();
  data->SetValue("question_id", question.Level());
  data->SetValue("question_difficulty", question.Difficulty);
  data->SetValue("question_time", question.Time());
  data->SetValue("player_action", ActionName(action));
  Track(kQuestionTimeOutEvent, data);
}

void TriviaTrackingManager::TrackQuestionsBucketCompleted(
    const FeatureMilestoneData* milestone, int32_t bucketId,
    const std::vector<std::shared_ptr<TriviaLevelModel>>& questions) {
  auto data = MakeAttr<AttrDic>();
  data->SetValue("bucket_id", bucketId);
  // With no milestone both fields are left out, which keeps a missing milestone distinct from one
  // whose id or goal is 0.
  if (milestone) {
    data->SetValue("milestone_id", milestone->Id);
    data->SetValue("milestone_goal", milestone->Goal);
  }
  auto ids = MakeAttr<AttrList>();
  auto difficulties = MakeAttr<AttrList>();
  for (const auto& question : questions) {
    // Skipping a null question here keeps the two lists in step: for {A, null, B} each list has
    // two entries, and entry 1 of both belongs to B.
    if (!question) continue;
    ids->AddValue(question->Level());
    difficulties->AddValue(question->Difficulty);
  }
  data->Set("question_ids", ids);
  data->Set("question_difficulties", difficulties);
  Track(kBucketCompletedEvent, data);
}

void TriviaTrackingManager::TrackWheelSpin(const FeatureMilestoneData* milestone) {
  auto data = MakeAttr<AttrDic>();
  // A spin without a milestone is still sent, just without the id.
  if (milestone) data->SetValue("milestone_id", milestone->Id);
  Track(kWheelSpinEvent, data);
}

void TriviaTrackingManager::TrackMilestoneClaimed(const FeatureMilestoneData& milestone) {
  auto data = MakeAttr<AttrDic>();
  data->SetValue("milestone_id", milestone.Id);
  data->SetValue("milestone_goal", milestone.Goal);
  Track(kMilestoneClaimedEvent, data);
}
