#pragma once
#include <cstdint>

// The piggy bank's fill as the level end sees it.
class IPiggyBankManager {
 public:
  virtual ~IPiggyBankManager() = default;
  // What the level just won added to the bank.
  virtual int64_t LevelBankFillAmount() const = 0;
};
