#pragma once
#include <cstdint>

#include "platform/engyn/core/Action.hpp"

// Whether one of the piggy bank's weekly windows runs now, and how long it has left.
class IPiggyBankScheduleManager {
 public:
  virtual ~IPiggyBankScheduleManager() = default;
  virtual bool IsScheduleRunning() const = 0;
  // Whole seconds left of the running window, never below 0.
  virtual int64_t RemainingSecondsToPurchase() const = 0;
  virtual Engyn::Event<>& ScheduleStarted() = 0;
  virtual Engyn::Event<>& ScheduleFinished() = 0;
};
