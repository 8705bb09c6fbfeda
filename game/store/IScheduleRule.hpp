#pragma once
#include <cstdint>

#include "game/store/IRule.hpp"

// A rule that also dates its offer: seconds since 1970, on the server clock.
class IScheduleRule : public IRule {
 public:
  virtual int64_t GetValidTimestamp() const = 0;
};
