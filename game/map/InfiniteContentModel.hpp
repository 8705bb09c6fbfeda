#pragma once
#include <cstdint>
#include <string>

#include "framework/attributes/AttrDic.hpp"

// One row of the infinite content: the levels of a language replayed once its campaign is done.
struct InfiniteContentModel {
  explicit InfiniteContentModel(const Lanternfold::Attributes::AttrDic& row);

  std::string Language;
  int32_t MinLevel = 0;
  int32_t MaxLevel = 0;
  // The number of levels in the range; below 1 the language has none to offer. Computed wide so
  // extreme configured values cannot overflow.
  int64_t IndexSize() const { return int64_t{MaxLevel} - MinLevel + 1; }
};
