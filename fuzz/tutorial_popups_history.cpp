// The saved "tutorial_popups_history" over any JSON: nothing throws, every id kept is a
// non-empty text held once, and what is written reads back the same.
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/tutorials/TutorialPopupsHistoryModelParser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto section = ParseFuzzJson(data, size);
  if (!section) return 0;
  TutorialPopupsHistoryModelParser parser;
  auto history = parser.Deserialize(section);
  const auto& ids = history->GetEnumerator();
  for (size_t i = 0; i < ids.size(); ++i) {
    FuzzCheck(!ids[i].empty(), "an empty id was kept");
    for (size_t j = 0; j < i; ++j) FuzzCheck(ids[j] != ids[i], "an id kept twice");
  }
  auto again = parser.Deserialize(parser.Serialize(*history));
  FuzzCheck(again->GetEnumerator() == ids, "the history does not read back");
  return 0;
}
