// A saved level in progress (from a save) read, restored onto a level without live tiles, written
// and read again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/SavedDailyPuzzleParser.hpp"
#include "game/model/SavedLevelParser.hpp"

using namespace Lanternfold::Attributes;

// Reads one JSON input through two parsers that share a single SavedLevelParser: first as a bare
// saved level, then as the daily puzzle that wraps one. The saved level is written and read again
// before it is restored onto a board, so the two stored texts are compared before LoadBoardState
// is called. Input that gives no document ends the run early.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> document = ParseFuzzJson(data, size);
  if (!document) return 0;
  // Built once and shared by every run; its board is three rows of three, which the sizes below
  // repeat.
  static const LevelModel level(
      *JsonAttrParser()
           .ParseString(R"({"data":{"letters":["a"],"board":[["c","a","t"],["o","",""],["w","",""]]}})")
           ->AsDic(),
      0, 1, nullptr, std::nullopt);
  auto parser = std::make_shared<SavedLevelParser>();
  auto saved = parser->Deserialize(*document->AsDic());
  FuzzCheck(saved->ValidationAmountByType().size() == 7, "tracked results changed");
  std::string first = JsonAttrSerializer().SerializeString(parser->Serialize(*saved));
  auto again = parser->Deserialize(*parser->Serialize(*saved));
  // The second text is held against the first, not against the input, which may carry anything.
  FuzzCheck(JsonAttrSerializer().SerializeString(parser->Serialize(*again)) == first, "stored form changed");

  SavedLevelModel::TileBoard board(3, std::vector<Engyn::Ref<TileState>>(3));
  std::vector<std::string> found;
  saved->LoadBoardState(board, found, level);
  FuzzCheck(found.size() <= saved->WordsFound.size(), "words multiplied");
  // Looks at row widths only, so an empty BoardState passes.
  for (const auto& row : saved->BoardState) FuzzCheck(row.size() == 3, "a restored board of another size");

  SavedDailyPuzzleParser daily(parser);
  auto puzzle = daily.Deserialize(*document->AsDic());
  FuzzCheck(static_cast<bool>(puzzle->SavedLevel), "no saved level in the daily wrapper");
  daily.Serialize(*puzzle);
  return 0;
}
