#pragma once
#include <cstdint>

#include "game/model/ResourcePool.hpp"

// The bank's saved values.
class IPiggyBankStorageManager {
 public:
  virtual ~IPiggyBankStorageManager() = default;
  // A copy of the content as last read from the save.
  virtual ResourcePool LastSavedBankContent() const = 0;
  // Game loads of the current local day.
  virtual int32_t CurrentDaySession() const = 0;
  // More than cooldown seconds since the popup last showed (strictly).
  virtual bool HasElapsedPopupDisplayTime(int64_t cooldown) const = 0;
  virtual int32_t LastParsedBanksEmptiedAmount() const = 0;
};
