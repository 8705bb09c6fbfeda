/*
 * Checks how a level in progress is saved, stored and put back on a board. UpdateBoardState copies
 * the tiles into a SavedLevelModel, SavedLevelParser turns that into attributes and back,
 * LoadBoardState applies it to new tiles, and SetCollectibles then places the items. A save is
 * applied only when its hash and board size match the level, and otherwise it is reset in place.
 * The remaining tests fix the exact keys, defaults and values of the stored form, including the
 * daily puzzle's wrapper around a saved level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/board/WordRules.hpp"
#include "game/model/SavedDailyPuzzleParser.hpp"
#include "game/model/SavedLevelParser.hpp"
#include "game/model/tests/BoardTestSupport.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace Lanternfold::Attributes;
using namespace BoardTest;
using Kind = BaseCollectibleModel::CollectibleType;
using Result = WordValidationResult;

// Renders a node as JSON text so that nested values can be compared in one expression, key order
// included.
std::string Text(const AttrPtr<Attr>& node) {
  return JsonAttrSerializer().SerializeString(node);
}

class SavedLevelOnTiles : public ::testing::Test {
 protected:
  // Declared first, so the engine exists before the level and the tiles made in each test, and
  // goes away after them.
  Engyn::HeadlessHost host;
  // A 3 by 3 level, number 4, containing the words "cat" and "cow"; "cat" fills the top row.
  std::shared_ptr<LevelModel> level = CatCowLevel(4);
};

TEST_F(SavedLevelOnTiles, AMatchingSaveRestoresWordsTilesAndFoundWords) {
  SavedLevelModel::TileBoard played = MakeTiles(*level);
  SavedLevelModel saved(*level);
  // Reveals a single letter that is not part of "cat", so the checks can tell a revealed tile from
  // one shown by a found word.
  played[2][0]->ShowLetter();
  saved.UpdateBoardState(played);
  // Recording a board is what ends the fresh state; a save that was only constructed still has it.
  EXPECT_FALSE(saved.FreshStart);
  saved.WordsFound = {"cat"};
  // Through the stored form, as after a restart.
  auto restored = SavedLevelParser().Deserialize(*SavedLevelParser().Serialize(saved));

  SavedLevelModel::TileBoard fresh = MakeTiles(*level);
  // The list is not empty on purpose: loading appends the saved words after what the caller
  // already has.
  std::vector<std::string> found{"earlier"};
  restored->LoadBoardState(fresh, found, *level);
  EXPECT_EQ(found, (std::vector<std::string>{"earlier", "cat"}));
  EXPECT_TRUE(fresh[2][0]->IsRevealed());
  // A letter revealed on its own does not become part of a found word. The top row is the other
  // way round: its tiles were saved hidden and are shown because "cat" is in WordsFound.
  EXPECT_FALSE(fresh[2][0]->IsShownAsFoundWord());
  EXPECT_FALSE(fresh[1][0]->IsRevealed());
  for (int c = 0; c < 3; ++c) EXPECT_TRUE(fresh[0][c]->IsShownAsFoundWord()) << c;
  EXPECT_EQ(restored->Level, 4);
}

// Each case breaks one thing in an otherwise valid save. The row and column cases keep the right
// hash, so the sizes have to be checked separately from it, and for each row, since the last two
// cases have a correct first row.
TEST_F(SavedLevelOnTiles, ASaveThatDoesNotFitIsResetToAFreshSave) {
  struct Case {
    const char* what;
    std::function<void(SavedLevelModel&)> change;
  };
  const std::vector<Case> cases = {
      {"another hash, same size", [](SavedLevelModel& s) { s.LevelHash += 1; }},
      {"another row count", [](SavedLevelModel& s) { s.BoardState.pop_back(); }},
      {"another column count",
       [](SavedLevelModel& s) {
         // Adds an empty cell to each row, giving four columns where the level has three.
         for (auto& row : s.BoardState) row.emplace_back();
       }},
      {"a ragged save: a later row short", [](SavedLevelModel& s) { s.BoardState[2].resize(1); }},
      {"a ragged save: a later row long", [](SavedLevelModel& s) { s.BoardState[1].emplace_back(); }},
  };
  for (const auto& c : cases) {
    SavedLevelModel saved(*level);
    SavedLevelModel::TileBoard played = MakeTiles(*level);
    // Reveals each tile before saving, so a save wrongly applied would show on the new board at
    // (0, 0).
    for (auto& row : played)
      for (auto& tile : row)
        if (tile) tile->ShowLetter();
    saved.UpdateBoardState(played);
    saved.WordsFound = {"cat"};
    saved.TravelPoints = 9;
    // Done last, because recording the board after it could undo the damage.
    c.change(saved);

    SavedLevelModel::TileBoard fresh = MakeTiles(*level);
    std::vector<std::string> found;
    saved.LoadBoardState(fresh, found, *level);
    EXPECT_TRUE(found.empty()) << c.what;
    EXPECT_TRUE(saved.WordsFound.empty()) << c.what;
    EXPECT_EQ(saved.TravelPoints, 0) << c.what;
    EXPECT_TRUE(saved.FreshStart) << c.what;
    // The reset save takes on the hash and size of the level it was loaded for, so it fits that
    // level from now on.
    EXPECT_EQ(saved.LevelHash, level->LevelHash()) << c.what;
    ASSERT_EQ(saved.BoardState.size(), 3u) << c.what;
    for (const auto& row : saved.BoardState) EXPECT_EQ(row.size(), 3u) << c.what;
    EXPECT_FALSE(fresh[0][0]->IsRevealed()) << c.what;
  }
}

// An unknown word is passed to the event and skipped, and loading goes on with the next word. Here
// "dog" is reported and "cow" is still found.
TEST_F(SavedLevelOnTiles, ASavedWordTheLevelLacksIsReportedAndStaysSaved) {
  SavedLevelModel saved(*level);
  saved.UpdateBoardState(MakeTiles(*level));
  saved.WordsFound = {"dog", "cow"};
  std::vector<std::string> reported;
  // Starts at a count that cannot occur here, so a handler that never ran would fail the check for
  // zero below.
  size_t foundWhenRaised = 99;
  auto subscription = saved.OnWordFoundNotInLevel.Subscribe(
      [&](std::string_view word, const std::vector<std::string>& found) {
        reported.emplace_back(word);
        foundWhenRaised = found.size();
      });
  std::vector<std::string> found;
  saved.LoadBoardState(MakeTiles(*level), found, *level);
  EXPECT_EQ(reported, std::vector<std::string>{"dog"});
  // The event is raised in the middle of the loop: "dog" comes first, so "cow" has not been added
  // yet.
  EXPECT_EQ(foundWhenRaised, 0u);
  EXPECT_EQ(found, std::vector<std::string>{"cow"});
  // Loading leaves the saved list alone, so the unknown word is still there the next time the
  // level is saved.
  EXPECT_EQ(saved.WordsFound, (std::vector<std::string>{"dog", "cow"}));
}

TEST_F(SavedLevelOnTiles, SquirrelsAndTheirCoinsArePutBack) {
  // The level places its squirrel at (0, 0); the save had it at (1, 0), with coins saved before and
  // after it in row order.
  level =
      CatCowLevel(4, R"("collectibles":[{"squirrel":{"pos":[0,0],"reward":{"type":"gold","amount":2}}}])");
  SavedLevelModel::TileBoard tiles = MakeTiles(*level);
  Engyn::Ref<ICollectible> squirrel = MakeItem(Kind::SQUIRREL, 0);
  tiles[0][0]->SetCollectible(squirrel);
  auto boardHolder = MakeBoard();
  FakeBoard& board = *boardHolder;
  board.Model().SetBoard(tiles, level);

  SavedLevelModel saved(*level);
  auto place = [&](int r, int c, Kind kind, int tries) {
    // The values are hidden, has an item, kind and remaining tries. The kind is kept as the enum's
    // integer, so reordering the enum would change the meaning of saves already stored.
    saved.BoardState[r][c] = SavedLevelModel::SavedTileInfo{false, true, static_cast<int32_t>(kind), tries};
  };
  place(0, 1, Kind::RESOURCE, -1);
  place(1, 0, Kind::SQUIRREL, 3);
  place(2, 0, Kind::RESOURCE, -1);
  // One entry for each squirrel the level itself placed. SetCollectibles takes entries out as it
  // finds saved places for them.
  std::vector<SavedLevelModel::CollectibleData> list = board.Model().CreateCollectibleList();
  ASSERT_EQ(list.size(), 1u);
  // Cells are handled in row order. The coins at (0, 1) come before any squirrel and are not put
  // back, the squirrel moves to (1, 0), and the coins at (2, 0) come after it and are spawned.
  saved.SetCollectibles(tiles, board.Model(), list);

  EXPECT_TRUE(list.empty());
  // The same object is moved, not a copy, and it takes the three remaining tries from the save.
  EXPECT_EQ(tiles[1][0]->Collectible(), squirrel);
  EXPECT_FALSE(tiles[0][0]->HasBonus());
  EXPECT_EQ(AsItem(squirrel)->Tries, 3);
  // The spawn position holds the row in x and the column in y.
  EXPECT_EQ(board.Spawned, std::vector<Engyn::Vector2Int>{Engyn::Vector2Int(2, 0)});
  ASSERT_TRUE(tiles[2][0]->HasBonus());
  EXPECT_EQ(AsItem(tiles[2][0]->Collectible())->Kind, Kind::RESOURCE);
  EXPECT_FALSE(tiles[0][1]->HasBonus());
  // Kind::NONE works as no filter: both the squirrel and the coins are counted.
  EXPECT_EQ(board.Model().GetAllCollectibles(Kind::NONE).size(), 2u);
}

// The level places two squirrels and the save knows one. One is moved to (1, 0), and the other is
// taken off its tile and out of the board's list.
TEST_F(SavedLevelOnTiles, SquirrelsLeftOverAreRemovedFromTheBoard) {
  level = CatCowLevel(4, R"("collectibles":[{"squirrel":{"pos":[0,0]}},{"squirrel":{"pos":[0,2]}}])");
  SavedLevelModel::TileBoard tiles = MakeTiles(*level);
  tiles[0][0]->SetCollectible(MakeItem(Kind::SQUIRREL, 0));
  tiles[0][2]->SetCollectible(MakeItem(Kind::SQUIRREL, 0));
  auto boardHolder = MakeBoard();
  FakeBoard& board = *boardHolder;
  board.Model().SetBoard(tiles, level);
  SavedLevelModel saved(*level);
  saved.BoardState[1][0] =
      SavedLevelModel::SavedTileInfo{false, true, static_cast<int32_t>(Kind::SQUIRREL), 2};

  std::vector<SavedLevelModel::CollectibleData> list = board.Model().CreateCollectibleList();
  saved.SetCollectibles(tiles, board.Model(), list);
  EXPECT_TRUE(tiles[1][0]->HasBonus());
  EXPECT_FALSE(tiles[0][0]->HasBonus());
  EXPECT_FALSE(tiles[0][2]->HasBonus());
  ASSERT_EQ(board.Model().GetAllCollectibles(Kind::NONE).size(), 1u);
  // Checks that the board's list and the tile agree on the survivor. Which of the two squirrels it
  // is stays open.
  EXPECT_EQ(board.Model().GetAllCollectibles(Kind::NONE)[0], tiles[1][0]->Collectible());
}

TEST(SavedLevelStoredForm, AFreshSaveWritesSevenZeroCountsAndNoModeData) {
  Engyn::HeadlessHost host;
  auto level = CatCowLevel(2);
  SavedLevelModel saved(*level);
  auto out = SavedLevelParser().Serialize(saved);
  // The keys are compared in order, and level_mode_data is absent: a save built from a level does
  // not write it, while one read from storage does.
  EXPECT_EQ(out->Keys(), (std::vector<std::string>{"board", "words_found", "level", "hash",
                                                   "level_model_index", "travel_points", "remaining_time",
                                                   "playing", "time_played", "word_validator_tracker_data"}));
  // The tracked results are written even at zero, by name and in a fixed order.
  EXPECT_EQ(Text(out->Get("word_validator_tracker_data")),
            R"({"Invalid":0,"InBoard":0,"InBonus":0,"BlockedWord":0,"InBoardAlready":0,"InBonusAlready":0,)"
            R"("BonusCanNotBeCollected":0})");
  EXPECT_EQ(Text(out->Get("board")), "[[null,null,null],[null,null,null],[null,null,null]]");
}

// Each case is read from JSON and written again, and its check gets both the model and the written
// form. The cases give only the keys they are about, so the rest come from defaults.
TEST(SavedLevelStoredForm, ReadingTable) {
  ModelTest::ScopedLogCapture log;
  struct Case {
    const char* what;
    std::string json;
    std::function<void(const SavedLevelModel&, const AttrDic& written)> check;
  };
  const std::vector<Case> cases = {
      {"no \"playing\" is playing; no mode data reads and writes the empty value", R"({})",
       [](const SavedLevelModel& s, const AttrDic& w) {
         EXPECT_TRUE(s.Playing);
         // A save that was read is not fresh, even when the document was empty.
         EXPECT_FALSE(s.FreshStart);
         EXPECT_TRUE(w.ContainsKey("level_mode_data"));
         // Reading without mode data leaves an empty value, which is then written as null; the key
         // is not dropped.
         EXPECT_EQ(Text(w.Get("level_mode_data")), "null");
       }},
      {"mode data round trips as it was", R"({"playing":false,"level_mode_data":{"a":[1,"b"]}})",
       [](const SavedLevelModel& s, const AttrDic& w) {
         EXPECT_FALSE(s.Playing);
         EXPECT_EQ(Text(w.Get("level_mode_data")), R"({"a":[1,"b"]})");
       }},
      {"an empty cell and a plain value are no tile; an empty cell round trips",
       R"({"board":[[null,5,{"tile_hidden":true}]]})",
       [](const SavedLevelModel& s, const AttrDic& w) {
         // Stops before the cells are indexed if the row was not read.
         ASSERT_EQ(s.BoardState.size(), 1u);
         EXPECT_FALSE(s.BoardState[0][0]);
         EXPECT_FALSE(s.BoardState[0][1]);
         ASSERT_TRUE(s.BoardState[0][2]);
         EXPECT_TRUE(s.BoardState[0][2]->Hidden);
         // A missing tries value reads as 0. That differs from the -1 which a tile without an item
         // writes.
         EXPECT_EQ(s.BoardState[0][2]->CollectibleRemainingTries, 0);
         // Writing fills in the fields the input left out, and the plain 5 comes back as null, so
         // only the empty cell and the tile survive as such.
         EXPECT_EQ(
             Text(w.Get("board")),
             R"([[null,null,{"tile_hidden":true,"collectible_tries":0,"has_collectible":false,"type":0}]])");
       }},
      {"tracker keys by name in any case; unknown and untracked keys ignored",
       R"({"word_validator_tracker_data":{"inboard":3,"BlockedWord":2,"Nope":7,"TooShort":4}})",
       [](const SavedLevelModel& s, const AttrDic&) {
         EXPECT_EQ(s.GetValidationAmount(Result::InBoard), 3);
         EXPECT_EQ(s.GetValidationAmount(Result::BlockedWord), 2);
         // TooShort is a known result but not a tracked one. Its stored 4 is dropped and the
         // amount reads as zero.
         EXPECT_EQ(s.GetValidationAmount(Result::TooShort), 0);
         // The table keeps its seven entries whatever keys were read, with Invalid first.
         EXPECT_EQ(s.ValidationAmountByType().size(), 7u);
         EXPECT_EQ(s.ValidationAmountByType()[0].first, Result::Invalid);
       }},
      {"the numbers and the words",
       R"({"level":7,"hash":-5,"level_model_index":2,"travel_points":8000000000,)"
       R"("remaining_time":30,"time_played":12,"words_found":["b","a"]})",
       [](const SavedLevelModel& s, const AttrDic&) {
         EXPECT_EQ(s.Level, 7);
         EXPECT_EQ(s.LevelHash, -5);
         EXPECT_EQ(s.LevelModelIndex, 2);
         // Larger than a 32-bit integer can hold (at most 2147483647), so the points need 64 bits
         // in the model and on both sides of the stored form.
         EXPECT_EQ(s.TravelPoints, 8000000000);
         EXPECT_EQ(s.RemainingTime, 30);
         EXPECT_EQ(s.TimePlayed, 12);
         EXPECT_EQ(s.WordsFound, (std::vector<std::string>{"b", "a"}));
       }},
  };
  for (const auto& c : cases) {
    // Adds the case's name to any failure raised inside its check.
    SCOPED_TRACE(c.what);
    auto saved = SavedLevelParser().Deserialize(*Json(c.json));
    // The written dictionary is a temporary that lives until the end of this statement, so a check
    // may use it but not keep it.
    c.check(*saved, *SavedLevelParser().Serialize(*saved));
  }
}

// The bomb's kind is stored as 0, the same value that a tile without an item writes. Only
// has_collectible tells the two apart, so a reader has to look at it before the type.
TEST(SavedLevelStoredForm, ATileWithoutAnItemWritesFalseZeroAndMinusOne) {
  Engyn::HeadlessHost host;
  auto level = CatCowLevel(1);
  SavedLevelModel::TileBoard tiles = MakeTiles(*level);
  tiles[0][1]->SetCollectible(MakeItem(Kind::BOMB, 4));
  // A tile marked for reveal is already saved as not hidden, although ShowLetter was not called.
  tiles[0][1]->MarkForReveal();
  SavedLevelModel saved(*level);
  saved.UpdateBoardState(tiles);
  AttrPtr<AttrList> row = SavedLevelParser().Serialize(saved)->Get("board")->AsList()->Get(0)->AsList();
  EXPECT_EQ(Text(row->Get(0)),
            R"({"tile_hidden":true,"collectible_tries":-1,"has_collectible":false,"type":0})");
  EXPECT_EQ(Text(row->Get(1)),
            R"({"tile_hidden":false,"collectible_tries":4,"has_collectible":true,"type":0})");
}

TEST(SavedLevelStoredForm, TheDailyWrapperKeepsItsDateAndLevel) {
  // Built from plain numbers, without a level. The checks below pin two of them: 77 is the level
  // hash and 5 the time played.
  auto savedLevel = std::make_shared<SavedLevelModel>(-10, 0, 1, 2, 77, 0, 5);
  savedLevel->WordsFound = {"ab"};
  SavedDailyPuzzleModel model("20260102", savedLevel);
  // The wrapper's parser is given the level parser and adds only the date beside the level's own
  // stored form.
  SavedDailyPuzzleParser parser(std::make_shared<SavedLevelParser>());
  auto written = parser.Serialize(model);
  EXPECT_EQ(written->Keys(), (std::vector<std::string>{"date_id", "saved_level"}));
  auto read = parser.Deserialize(*written);
  EXPECT_EQ(read->DateId, "20260102");
  // Stops before the saved level is dereferenced if it was not read.
  ASSERT_TRUE(read->SavedLevel);
  EXPECT_EQ(read->SavedLevel->LevelHash, 77);
  EXPECT_EQ(read->SavedLevel->WordsFound, std::vector<std::string>{"ab"});
  EXPECT_EQ(read->SavedLevel->TimePlayed, 5);
}

}  // namespace
