#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/Attr.hpp"
#include "framework/attributes/AttrPtr.hpp"

// The letters and board of one level record: one string per wheel letter, rows of cell strings
// ("" for an empty cell).
struct LevelLayoutData {
  std::vector<std::string> letters;
  std::vector<std::vector<std::string>> board;
};

namespace LevelEditor {

// One record of a level table.
struct LevelData {
  int32_t level_id = 0;
  std::optional<LevelLayoutData> layout;
  bool hasCustomData = false;
  // An array of collectible objects, one object, or none.
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> collectibles;
};

}  // namespace LevelEditor
