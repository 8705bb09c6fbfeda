#pragma once
#include <cstdint>
#include <string_view>

// The places of the player document's keys in the save order, fixed because the synchronisation's
// hash depends on it: every key the saves have always had, 10 apart in their order, whichever
// section writes it (the player model's core section, the daily puzzle's, the features'). A
// section that owns several keys places each here (PlayerKeysSection). A new section takes a place
// of its own: above Last to follow every key, or between two places to sit between their keys.
class PlayerSaveOrder {
 public:
  // The place of the last key of the table ("trivia").
  static constexpr int32_t Last = 570;
  // The place of a key of the table; a key the table does not list follows them all (Last + 10).
  static int32_t Of(std::string_view key);
};
