#pragma once
#include <cstdint>
#include <string_view>

// The places of the player document's keys in the save order, fixed because the synchronisation's
// hash depends on it: the player parser's own keys, then the features' sections, 10 apart in the
// order the saves have always had. A new section takes a place of its own: above Last to follow
// every key, or between two places to sit between their keys.
class PlayerSaveOrder {
 public:
  // The place of the last key of the table ("trivia").
  static constexpr int32_t Last = 570;
  // The place of a key of the table; a key the table does not list follows them all (Last + 10).
  static int32_t Of(std::string_view key);
};
