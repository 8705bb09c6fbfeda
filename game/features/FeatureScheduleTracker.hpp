#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/network/ISessionWatcher.hpp"
#include "game/features/FeatureSchedule.hpp"
#include "game/features/FeatureScheduleTimeHandler.hpp"
#include "platform/engyn/core/Action.hpp"

class FeatureStorage;

enum class FeatureScheduleStatus : int32_t {
  NoSchedule = 0,
  Incoming = 1,
  InPreview = 2,
  Running = 3,
  Finished = 4,
  Unknown = 5,
};

// What a feature's schedule manager does with its rows, apart from the app's moments: one time
// handler per row, the row it follows (the focus), the status last reported for it and the
// events of each change. Main thread only.
class FeatureScheduleTracker {
 public:
  using ScheduleStatus = FeatureScheduleStatus;
  using SchedulePtr = std::shared_ptr<const FeatureSchedule>;
  using HandlerPtr = std::shared_ptr<FeatureScheduleTimeHandler>;
  // While nothing is followed the rows are looked at again every this many ticks (a second).
  static constexpr int kNoScheduleRetryTicks = 4;

  Engyn::Event<const SchedulePtr&> SchedulePreviewStarted;
  Engyn::Event<const SchedulePtr&, int32_t> ScheduleStarted;
  Engyn::Event<const SchedulePtr&> NewScheduleStarted;
  Engyn::Event<> SchedulePreviewFinished;
  Engyn::Event<> ScheduleFinished;
  Engyn::Event<const SchedulePtr&> CheckPendingRewardsInLastSchedule;

  // The storage that keeps the last occurrence's id (none: kept here, for this process only), and
  // the session that server rows need (none: online).
  void SetServices(std::shared_ptr<FeatureStorage> storage,
                   std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> sessionWatcher);

  // A game load: a handler per row, the first focus, then the pending-reward check.
  void Start(const std::vector<SchedulePtr>& schedules);
  // A tick: the remaining times move, then the status is reported.
  void Update();
  // A restart: nothing followed, nothing reported, no event.
  void Reset();

  bool IsScheduleRunning() const { return _focusedScheduleLastStatus == ScheduleStatus::Running; }
  bool IsScheduleInPreview() const { return _focusedScheduleLastStatus == ScheduleStatus::InPreview; }
  int64_t RemainingScheduleSeconds() const { return _focusedScheduleTimer->RemainingActiveTime; }
  int64_t RemainingSchedulePreviewSeconds() const { return _focusedScheduleTimer->RemainingPreviewTime; }
  int64_t RemainingActiveScheduleSeconds() const {
    return IsScheduleRunning() ? RemainingScheduleSeconds() : RemainingSchedulePreviewSeconds();
  }
  ScheduleStatus LastReportedStatus() const { return _focusedScheduleLastStatus; }
  const FeatureScheduleTimeHandler& FocusedSchedule() const { return *_focusedScheduleTimer; }
  const std::vector<HandlerPtr>& ScheduleTimers() const { return _scheduleTimers; }

  ScheduleStatus GetScheduleStatus(const FeatureScheduleTimeHandler& scheduleTimer) const;
  // The first row, in row order, whose current occurrence has the id.
  bool TryGetScheduleWithHashId(int32_t lastScheduleHashId, SchedulePtr& schedule) const;
  // The occurrence id: the row's timing hash mixed with its occurrence's start and end.
  static int32_t CalculateScheduleTimeHash(const FeatureScheduleTimeHandler& timeHandler);

  int32_t LastScheduleHashId() const;
  void SetLastScheduleHashId(int32_t id);

  void InitScheduleTimeHandlers(const std::vector<SchedulePtr>& schedules);
  void EvaluateSchedulesToFocus();
  void UpdateScheduleTimers();
  void UpdateScheduleStatus();
  void EvaluatePendingReward();

 private:
  std::vector<HandlerPtr> _scheduleTimers;
  HandlerPtr _focusedScheduleTimer = FeatureScheduleTimeHandler::InvalidSchedule();
  ScheduleStatus _focusedScheduleLastStatus = ScheduleStatus::NoSchedule;
  std::shared_ptr<FeatureStorage> _storage;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
  int32_t _lastScheduleHashIdWithoutStorage = 0;
  int _ticksWithoutSchedule = 0;
};
