#pragma once
#include <cstdint>

class IPiggyBankManager;

// What the bank lets the player do now.
enum class PiggyBankVisualState : int32_t { EMPTY = 0, READY_TO_COLLECT = 1, FULL = 2 };

class PiggyBankUIHelper {
 public:
  // Full first: a full bank may be emptied even when its capacity is below the minimum purchase.
  static PiggyBankVisualState GetVisualState(const IPiggyBankManager& piggyBankManager);
};
