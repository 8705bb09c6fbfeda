// A downloaded text through the level editor's level-table reader and writer: it never throws, a
// text it takes is written back as ASCII, and what it writes reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "game/level-editor/SectionData.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog::Install();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const LevelEditor::LevelTableRead read = LevelEditor::ReadLevelTable(text);
  FuzzCheck(read.table.has_value() != !read.error.empty(), "a table and an error, or neither");
  if (!read.table) return 0;
  const std::string written = LevelEditor::WriteLevelTable(*read.table);
  for (unsigned char c : written) FuzzCheck(c >= 0x20 && c <= 0x7E, "a byte outside printable ASCII");
  const LevelEditor::LevelTableRead again = LevelEditor::ReadLevelTable(written);
  FuzzCheck(again.table.has_value(), "its own output is no table");
  FuzzCheck(LevelEditor::WriteLevelTable(*again.table) == written, "written twice, two texts");
  return 0;
}
