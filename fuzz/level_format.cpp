// A level tab (JSON) through the level collection, and a finished-level record through its parser.
// A tab may fail only as documented: a negative amount in a reward pool (ResourceException).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/model/FinishedLevelParser.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/ResourceException.hpp"

using namespace Lanternfold::Attributes;

// Uses one JSON object twice: as a finished-level record, which must keep its reward grids through
// a write and a read, and as a level tab, whose levels are checked for shape. The record read
// first is then loaded against each level of the tab.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> document = ParseFuzzJson(data, size);
  if (!document) return 0;
  AttrPtr<AttrDic> dic = document->AsDic();
  FinishedLevelParser records;
  FinishedLevelModel record = records.Deserialize(*dic);
  FinishedLevelModel again = records.Deserialize(*records.Serialize(record));
  FuzzCheck(again.ObtainedRewardsCollection() == record.ObtainedRewardsCollection(),
            "grids do not round trip");
  try {
    LevelModelCollection tab(*dic);
    for (const auto& [number, variants] : tab.Levels()) {
      for (const auto& level : variants) {
        // A negative row count would turn into a huge size_t here and fail too.
        FuzzCheck(level->Board().size() == static_cast<size_t>(level->Rows()), "board rows");
        for (const auto& row : level->Board())
          FuzzCheck(row.size() == static_cast<size_t>(level->Columns()), "board columns");
        for (const auto& word : level->Words()) FuzzCheck(word.Word.size() >= 2, "a one-letter word");
        FuzzCheck(level->SharedData() != nullptr, "no shared data");
        // The same record serves all levels, so its grid may come from the input with any shape;
        // after loading an empty list it must have one row per board row, 5 for a level of 5 rows.
        record.LoadObtainedRewards({}, *level);
        FuzzCheck(
            record.GetObtainedRewards(level->LevelModelIndex())->size() == static_cast<size_t>(level->Rows()),
            "grid not resized");
      }
    }
  } catch (const ResourceException&) {
  }
  return 0;
}
