#pragma once
#include <cstdint>

#include "platform/engyn/core/Object.hpp"

// Where the piggy bank reports its events.
class IPiggyBankTrackingManager {
 public:
  virtual ~IPiggyBankTrackingManager() = default;
  virtual void TrackPiggyBankContribution(int64_t amount) = 0;
};

// Until the bank's events are tracked.
class NoPiggyBankTracking : public Engyn::Object, public IPiggyBankTrackingManager {
 public:
  void TrackPiggyBankContribution(int64_t) override {}
};
