// A player's "language_progression" section (from a save) read, written and read again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/model/LanguagesProgressionData.hpp"

using namespace Lanternfold::Attributes;

// Builds the progression from parsed JSON, checks the lower limits of each record, then builds a
// second one from the serialized form and compares the two.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> document = ParseFuzzJson(data, size);
  if (!document) return 0;
  LanguagesProgressionData progression(*document->AsDic());
  for (const auto& [id, record] : progression.Data()) {
    FuzzCheck(record->Level >= 1, "level below 1");
    FuzzCheck(record->NextRandomLevelIndex >= 0, "negative random index");
  }
  auto out = MakeAttr<AttrDic>();
  progression.Serialize(*out);
  LanguagesProgressionData again(*out);
  // Fewer records after the trip are accepted, more are not; the highest level must survive either
  // way.
  FuzzCheck(again.Data().size() <= progression.Data().size(), "records multiplied");
  FuzzCheck(again.MaxLevel() == progression.MaxLevel(), "max level changed");
  return 0;
}
