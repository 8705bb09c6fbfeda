/*
 * Lets piggy bank code report an opened screen, a cleared bank and a contribution without knowing
 * who sends the events.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/model/ResourcePool.hpp"

// Where the piggy bank reports its events.
class IPiggyBankTrackingManager {
 public:
  virtual ~IPiggyBankTrackingManager() = default;
  virtual void TrackOpenPiggyBankUI(const std::string& source) = 0;
  // The pool is passed by reference, so an implementation that sends later must copy it.
  virtual void TrackPiggyBankCleared(const ResourcePool& resourcePool, const std::string& source,
                                     bool isFree) = 0;
  virtual void TrackPiggyBankContribution(int64_t resourcesAmount) = 0;
};
