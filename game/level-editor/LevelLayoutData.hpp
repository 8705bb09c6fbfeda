#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/Attr.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrPtr.hpp"

// The letters and board of one level record: one string per wheel letter, rows of cell strings
// ("" for an empty cell).
struct LevelLayoutData {
  std::vector<std::string> letters;
  std::vector<std::vector<std::string>> board;
};

namespace LevelEditor {

// A member passed through unchanged: none when absent, a null pointer for a JSON null.
using JsonMember = std::optional<Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>>;

// One record of a level table. Written as "level_id", "collectibles", "time", "data",
// "custom_data", "keep_letters_order", "return_map_on_finish_level", "difficulty", "reward", then
// the members of no field here.
struct LevelData {
  int32_t level_id = 0;
  // The record's "data" member.
  std::optional<LevelLayoutData> layout{};
  bool hasCustomData = false;
  // An array of collectible objects, one object, or none (written as null).
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> collectibles{};
  JsonMember time{};
  JsonMember custom_data{};
  JsonMember keep_letters_order{};
  JsonMember return_map_on_finish_level{};
  JsonMember difficulty{};
  JsonMember reward{};

  // Written back as they came: "data" as null, the record without a level id, other members.
  bool layoutNull = false;
  bool writeLevelId = true;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> otherMembers{};
  // A table entry that is no readable record (null, another kind, a member of the wrong shape):
  // kept as it came, skipped by every pass and written back unchanged.
  bool unreadable = false;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> source{};

  bool HasBoard() const { return !unreadable && layout && !layout->board.empty(); }
};

}  // namespace LevelEditor
