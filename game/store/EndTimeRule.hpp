#pragma once
#include <cstdint>

#include "game/store/IScheduleRule.hpp"

// The end of a time component's window. Offers never list it; alone it holds before its
// timestamp, as the window it closes does.
class EndTimeRule : public IScheduleRule {
 public:
  explicit EndTimeRule(int64_t timestamp) : _timestamp(timestamp) {}
  bool Validate(const Offer& offer) const override;
  int64_t GetValidTimestamp() const override { return _timestamp; }

 private:
  int64_t _timestamp;
};
