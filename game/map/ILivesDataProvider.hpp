#pragma once
#include <cstdint>

#include "platform/engyn/core/Action.hpp"

// What the lives' screens show: the lives and the refill timer (timestamps in seconds of the
// framework's clock).
class ILivesDataProvider {
 public:
  virtual ~ILivesDataProvider() = default;
  virtual int64_t MaxLives() const = 0;
  virtual int64_t CurrentLives() const = 0;
  virtual int64_t SecondsToRefill() const = 0;
  virtual int64_t RemainingSecondsToRefill() const = 0;
  virtual int64_t NextRefillTimestamp() const = 0;
  // Raised after every change of the wallet.
  virtual Engyn::Event<>& OnLivesUpdated() = 0;
};
