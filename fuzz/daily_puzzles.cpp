// A downloaded "daily_puzzles" tab (a list or an object of puzzles) through the daily collection's
// receiver, then each puzzle's level and stars. Only a negative reward amount may throw
// (ResourceException).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/ResourceException.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> document = ParseFuzzJson(data, size);
  if (!document) return 0;
  LevelManager manager;
  DailyPuzzleCollection daily(*MakeAttr<AttrDic>(), &manager);
  try {
    manager.HandleTab(LevelManager::LevelType::DAILY, *LevelManager::TabContent(document));
    FuzzCheck(daily.HasPuzzles(), "the tab left no puzzle map");
    for (const auto& [day, puzzle] : *daily.Puzzles()) {
      FuzzCheck(puzzle->IsForDate(puzzle->Date()), "a puzzle not for its own date");
      FuzzCheck(daily.GetPuzzleForDay(puzzle->Date()) == puzzle, "a puzzle not found by its day");
      FuzzCheck(puzzle->DateId().size() >= 5, "a short date id");
      FuzzCheck(puzzle->LevelModel()->Level() == LevelModel::kDailyPuzzleLevelNumber, "level number");
      int32_t stars = puzzle->GetRewardsForForWords(1 << 20);
      FuzzCheck(stars >= 0 && stars <= static_cast<int32_t>(puzzle->WordsPerReward().size()), "stars");
    }
  } catch (const ResourceException&) {
  }
  return 0;
}
