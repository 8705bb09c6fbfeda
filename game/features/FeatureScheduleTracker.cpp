/*
 * Follows one schedule row at a time and turns changes of its status into events. Start evaluates
 * the rows and picks the focus, but status events wait for Update, which refreshes the remaining
 * seconds and then compares the focused row's status with the last one reported. When a followed
 * row ends, the rows are searched again and the new focus is reported a tick later. The occurrence
 * id saved at a start tells a new occurrence from a resumed one.
 */
#include "game/features/FeatureScheduleTracker.hpp"

#include "framework/base/Hashes.hpp"
#include "game/features/FeatureStorageManager.hpp"

using Lanternfold::Base::Hashes;
using Lanternfold::Connectivity::SessionMode;

// Belongs before Start, which reads the saved id; an id kept without storage is not carried into a
// storage set later.
void FeatureScheduleTracker::SetServices(
    std::shared_ptr<FeatureStorage> storage,
    std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> sessionWatcher) {
  _storage = std::move(storage);
  _sessionWatcher = std::move(sessionWatcher);
}

// The order matters: the focus needs the handlers, and the pending check hashes occurrence periods
// that the focus search evaluates.
void FeatureScheduleTracker::Start(const std::vector<SchedulePtr>& schedules) {
  InitScheduleTimeHandlers(schedules);
  EvaluateSchedulesToFocus();
  EvaluatePendingReward();
}

void FeatureScheduleTracker::Update() {
  UpdateScheduleTimers();
  UpdateScheduleStatus();
}

void FeatureScheduleTracker::Reset() {
  _focusedScheduleTimer = FeatureScheduleTimeHandler::InvalidSchedule();
  _focusedScheduleLastStatus = ScheduleStatus::NoSchedule;
  _ticksWithoutSchedule = 0;
}

void FeatureScheduleTracker::InitScheduleTimeHandlers(const std::vector<SchedulePtr>& schedules) {
  _scheduleTimers.clear();
  _scheduleTimers.reserve(schedules.size());
  for (const auto& schedule : schedules)
    _scheduleTimers.push_back(std::make_shared<FeatureScheduleTimeHandler>(schedule));
}

FeatureScheduleStatus FeatureScheduleTracker::GetScheduleStatus(
    const FeatureScheduleTimeHandler& timer) const {
  if (!timer.Schedule) return ScheduleStatus::NoSchedule;
  if (timer.Schedule->TimeMode == FeatureSchedule::TimeType::Server && _sessionWatcher &&
      _sessionWatcher->Session() == SessionMode::Offline)
    return ScheduleStatus::Unknown;
  // The start counts as inside the period and the end as outside. With a period of 1000 to 1600
  // and a preview of 300, now 699 is Incoming (301 left), 700 InPreview, 1000 Running and 1600
  // Finished.
  const int64_t now = timer.ScheduleTimestamp();
  if (now < timer.StartTimestamp)
    return timer.Schedule->PreviewTimeSeconds >= timer.RemainingTimeToStart ? ScheduleStatus::InPreview
                                                                            : ScheduleStatus::Incoming;
  if (now < timer.EndTimestamp) return ScheduleStatus::Running;
  return ScheduleStatus::Finished;
}

// The first running row wins; otherwise the preview that starts soonest, the earlier row on a tie.
// Previews 500 and 200 seconds away give the second, and a running third row replaces it.
void FeatureScheduleTracker::EvaluateSchedulesToFocus() {
  _focusedScheduleTimer = FeatureScheduleTimeHandler::InvalidSchedule();
  ScheduleStatus followed = ScheduleStatus::NoSchedule;
  for (const auto& timer : _scheduleTimers) {
    timer->EvaluateSchedule();
    // Sits after EvaluateSchedule so that rows behind a running one still get fresh periods for
    // the id lookup.
    if (followed == ScheduleStatus::Running) continue;
    const ScheduleStatus status = GetScheduleStatus(*timer);
    if (status == ScheduleStatus::Running) {
      _focusedScheduleTimer = timer;
      followed = status;
    } else if (status == ScheduleStatus::InPreview &&
               (followed != ScheduleStatus::InPreview ||
                timer->RemainingTimeToStart < _focusedScheduleTimer->RemainingTimeToStart)) {
      _focusedScheduleTimer = timer;
      followed = status;
    }
  }
}

void FeatureScheduleTracker::UpdateScheduleTimers() {
  for (const auto& timer : _scheduleTimers) timer->UpdateTimes();
}

void FeatureScheduleTracker::UpdateScheduleStatus() {
  const ScheduleStatus status = GetScheduleStatus(*_focusedScheduleTimer);
  const ScheduleStatus last = _focusedScheduleLastStatus;
  if (status == last) {
    // A row whose preview or period begins while the game stays open is taken up.
    if (status == ScheduleStatus::NoSchedule && ++_ticksWithoutSchedule >= kNoScheduleRetryTicks) {
      _ticksWithoutSchedule = 0;
      // The focus found here is reported at the next tick, as status was read before the search.
      EvaluateSchedulesToFocus();
    }
    return;
  }
  _ticksWithoutSchedule = 0;
  // Stored before the events so that a handler asking IsScheduleRunning gets the new answer.
  _focusedScheduleLastStatus = status;
  if (last == ScheduleStatus::Running)
    ScheduleFinished.Raise();
  else if (last == ScheduleStatus::InPreview)
    SchedulePreviewFinished.Raise();
  // The handlers may change the focus; the row reported is the one that changed.
  const SchedulePtr schedule = _focusedScheduleTimer->Schedule;
  switch (status) {
    case ScheduleStatus::Running: {
      const int32_t hash = CalculateScheduleTimeHash(*_focusedScheduleTimer);
      // Resuming an occurrence whose id is still saved, as after a spell offline, raises
      // ScheduleStarted again but not NewScheduleStarted.
      if (hash != LastScheduleHashId()) {
        SetLastScheduleHashId(hash);
        NewScheduleStarted.Raise(schedule);
      }
      ScheduleStarted.Raise(schedule, hash);
      break;
    }
    case ScheduleStatus::InPreview:
      SchedulePreviewStarted.Raise(schedule);
      break;
    default:
      EvaluateSchedulesToFocus();
      break;
  }
}

void FeatureScheduleTracker::EvaluatePendingReward() {
  if (_focusedScheduleLastStatus == ScheduleStatus::InPreview ||
      _focusedScheduleLastStatus == ScheduleStatus::Running)
    return;
  SchedulePtr schedule;
  if (TryGetScheduleWithHashId(LastScheduleHashId(), schedule))
    CheckPendingRewardsInLastSchedule.Raise(schedule);
}

bool FeatureScheduleTracker::TryGetScheduleWithHashId(int32_t lastScheduleHashId,
                                                      SchedulePtr& schedule) const {
  for (const auto& timer : _scheduleTimers) {
    if (timer->Schedule && CalculateScheduleTimeHash(*timer) == lastScheduleHashId) {
      schedule = timer->Schedule;
      return true;
    }
  }
  schedule = nullptr;
  return false;
}

namespace {
int32_t Hash64(int64_t value) {
  // The unsigned cast makes the shift fill with zeros. Folding both halves lets the high bits
  // count: 4294967301 (2^32 + 5) gives 5 ^ 1 = 4.
  const auto bits = static_cast<uint64_t>(value);
  return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}
}  // namespace

// The result is compared with saved ids, so a different mixing order would make an occurrence
// already under way look new.
int32_t FeatureScheduleTracker::CalculateScheduleTimeHash(const FeatureScheduleTimeHandler& timeHandler) {
  int32_t hash = Hashes::HashCombine(0, timeHandler.Schedule ? timeHandler.Schedule->TimeSettingsHash : 0);
  hash = Hashes::HashCombine(hash, Hash64(timeHandler.OccurrenceStart));
  return Hashes::HashCombine(hash, Hash64(timeHandler.OccurrenceEnd));
}

int32_t FeatureScheduleTracker::LastScheduleHashId() const {
  return _storage ? _storage->LastScheduleHashId : _lastScheduleHashIdWithoutStorage;
}

void FeatureScheduleTracker::SetLastScheduleHashId(int32_t id) {
  if (_storage)
    _storage->LastScheduleHashId = id;
  else
    _lastScheduleHashIdWithoutStorage = id;
}
