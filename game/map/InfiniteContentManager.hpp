#pragma once
#include <cstdint>
#include <string_view>

#include "platform/engyn/core/Object.hpp"

// The order of the levels played after the campaign's end, per language. Until the infinite
// content is installed there is none: no level, and the position only moves on.
class InfiniteContentManager : public Engyn::Object {
 public:
  static constexpr int32_t kNoLevel = -1;

  // The level id at that position of the language's order.
  virtual int32_t GetLevelId(std::string_view language, int32_t levelIndex) const {
    (void)language;
    (void)levelIndex;
    return kNoLevel;
  }
  virtual int32_t GetNextIndex(std::string_view language, int32_t currentIndex) const {
    (void)language;
    return currentIndex + 1;
  }
};
