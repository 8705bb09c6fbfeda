#pragma once
#include <cstdint>

#include "game/store/IScheduleRule.hpp"

// Holds from its timestamp to the timestamp plus the offer's duration, both ends included.
class StartTimeRule : public IScheduleRule {
 public:
  explicit StartTimeRule(int64_t timestamp) : _timestamp(timestamp) {}
  bool Validate(const Offer& offer) const override;
  int64_t GetValidTimestamp() const override { return _timestamp; }

 private:
  int64_t _timestamp;
};
