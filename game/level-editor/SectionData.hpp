#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level-editor/LevelLayoutData.hpp"

namespace LevelEditor {

// One section of a configuration file as the configuration store sends and takes it: a level
// table, entry i holding level i + 1.
struct SectionData {
  std::vector<LevelData> data;
  std::string file;
  std::string local;
  JsonMember metadata;
  std::string project;
  std::string section;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> otherMembers;
};

// A downloaded text read as a level table. A text that is no table gives an error and no table; a
// record of the wrong shape is kept unread and named in `skipped`, one line per level.
struct LevelTableRead {
  std::optional<SectionData> table;
  std::string error;
  std::vector<std::string> skipped;
};

LevelTableRead ReadLevelTable(std::string_view text);
// One level record from its JSON node; none (with the reason) when it has the wrong shape.
std::optional<LevelData> ReadLevelRecord(
    const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& node, std::string& why);
// Compact JSON, every character outside printable ASCII as \uXXXX.
std::string WriteLevelTable(const SectionData& table);
Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> LevelRecordNode(const LevelData& level);
// The record a new level at the end of a table starts as.
LevelData NewLevelRecord(int32_t levelId);

}  // namespace LevelEditor
