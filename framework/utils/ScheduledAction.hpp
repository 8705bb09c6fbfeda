#pragma once
#include <memory>

#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Utils {

// An action on the update scheduler, every pass or on an interval, for a number of
// iterations per Start (0 or less: until stopped). Stops itself when it goes.
class ScheduledAction : public IUpdateable, public Engyn::IDisposable {
 public:
  ScheduledAction(std::shared_ptr<IUpdateScheduler> scheduler, Engyn::Action<> action, int iterations = 0);
  ~ScheduledAction() override;
  ScheduledAction(const ScheduledAction&) = delete;
  ScheduledAction& operator=(const ScheduledAction&) = delete;

  // Restarts when started. An interval of 0 or less runs every pass in unscaled time, whatever
  // the mode. After Dispose it does nothing.
  void Start(float interval = 0, UpdateableTimeMode mode = UpdateableTimeMode::GameTimeUnscaled);
  void Update() override;
  void Stop();
  void Dispose() override;

  bool IsStarted() const { return _started; }

 private:
  Engyn::Action<> _action;
  std::shared_ptr<IUpdateScheduler> _scheduler;
  bool _started = false;
  int _iterations = 0;
  int _currentIterations = 0;
  bool _disposed = false;
  std::shared_ptr<UpdateableForwarder> _registration;
};

}  // namespace Lanternfold::Utils
