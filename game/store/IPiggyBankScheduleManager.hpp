#pragma once

// Whether the piggy bank's schedule is running now.
class IPiggyBankScheduleManager {
 public:
  virtual ~IPiggyBankScheduleManager() = default;
  virtual bool IsScheduleRunning() const = 0;
};
