#pragma once
#include <cstdint>
#include <string_view>

// The order of the levels played after the campaign's end, as the player's progress reads it.
// The infinite mode implements it above the model, so the player never names the mode.
class IInfiniteLevelOrder {
 public:
  virtual ~IInfiniteLevelOrder() = default;
  // The level at that position of the language's order.
  virtual int32_t GetLevelId(std::string_view language, int32_t levelIndex) const = 0;
  // The position after `currentIndex`, wrapping to 0.
  virtual int32_t GetNextIndex(std::string_view language, int32_t currentIndex) const = 0;
};
