/*
 * Names four animation clips as constants, so that callers share one spelling of each string.
 */
#pragma once

// The clips of the bank's skeleton.
struct PiggyBankAnimationKey {
  static constexpr const char* CONTRIBUTING_EMPTY = "contributing_empty";
  static constexpr const char* CONTRIBUTING_FULL = "contributing_full";
  static constexpr const char* IDLE = "idle";
  static constexpr const char* OPEN_BANK = "open_the_piggy_bank";
};
