#pragma once
#include <string_view>

#include "platform/engyn/core/Object.hpp"

// The offers' rules and schedules. Until the offers are installed none runs.
class OfferManager : public Engyn::Object {
 public:
  // A timed offer for that product is running now.
  virtual bool HasRunningOffer(std::string_view productId) const {
    (void)productId;
    return false;
  }
  // Any timed offer is running now.
  virtual bool HasRunningOffer() const { return false; }
  // Tries to pick and start one timed offer: none to start here.
  virtual void TryTriggerOffer() {}
};
