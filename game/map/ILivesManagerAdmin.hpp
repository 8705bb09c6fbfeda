/*
 * An abstract interface that sets the lives' amount, maximum and refill seconds directly and
 * resets the limits and timing; it holds no state itself.
 */
#pragma once
#include <cstdint>

// The lives' operations of an admin panel.
class ILivesManagerAdmin {
 public:
  virtual ~ILivesManagerAdmin() = default;
  virtual void SetLives(int64_t amount) = 0;
  virtual void SetMaxLives(int64_t amount) = 0;
  virtual void SetSecondsToRefill(int64_t amount) = 0;
  virtual void ResetMaxLives() = 0;
  virtual void ResetSecondsToRefill() = 0;
  virtual void ResetLastRefillTime() = 0;
  virtual void AlmostRefill() = 0;
};
