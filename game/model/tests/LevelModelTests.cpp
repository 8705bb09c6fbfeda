/*
 * Checks how a level dictionary becomes a LevelModel: the words scanned from its board, its
 * collectibles, its type and shared data, and its hash. Build makes a single model straight from
 * JSON, while the collection tests group dictionaries by "level_id" and let variants be built on
 * demand. Variants of one number share the data of the first variant, so several tests compare
 * pointers as well as values. Log captures are opened before the models are built, because bad
 * letters and unknown kinds are reported through the log. The last test runs a whole stored tab
 * and compares a text summary with fixed values.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/utils/CryptographyUtils.hpp"
#include "game/model/BagCollectibleModel.hpp"
#include "game/model/ExtraScoreCollectibleModel.hpp"
#include "game/model/GameModeInfo.hpp"
#include "game/model/GiantMode.hpp"
#include "game/model/GrowingLayoutMode.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PowerUpCollectibleModel.hpp"
#include "game/model/ResourceCollectibleModel.hpp"
#include "game/model/SquirrelCollectibleModel.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "platform/engyn/core/Text.hpp"

namespace {

using namespace Lanternfold::Attributes;
using CollectibleType = BaseCollectibleModel::CollectibleType;
using Dir = WordData::WordDirection;

AttrPtr<AttrDic> Json(const std::string& text) {
  return JsonAttrParser().ParseString(text)->AsDic();
}

// A level whose board rows are given as JSON lists.
AttrPtr<AttrDic> BoardLevel(const std::string& rows, const std::string& extra = "") {
  // The extra text lands beside "data", not inside it, so callers pass bare key and value pairs
  // without braces or a leading comma.
  return Json("{\"data\":{\"letters\":[\"a\"],\"board\":" + rows + "}" + (extra.empty() ? "" : "," + extra) +
              "}");
}

LevelModel Build(const AttrPtr<AttrDic>& data) {
  // Level number 1 is what shows up in logged errors. With no shared data and no forced type
  // passed in, the model has to derive both from the dictionary.
  return LevelModel(*data, 0, 1, nullptr, std::nullopt);
}

TEST(LevelModelWords, ScanTable) {
  struct Word {
    std::string text;
    int32_t row, column;
    Dir direction;
  };
  // Expected words are listed in scan order: cell by cell along each row, with the horizontal word
  // before the vertical one from the same cell. The 2 by 2 board ab/cd therefore gives ab, ac, bd,
  // cd.
  struct Case {
    const char* what;
    std::string rows;
    int32_t columns;
    std::vector<Word> words;
  };
  // A text counts once. In the first case "ab" is found across at (0,0), so the "ab" running down
  // column 2 from row 1 is dropped. The first row sets the column count, so the "e" in a longer
  // later row is ignored and a short later row reads as empty cells. A cell gives its first code
  // point: "ñu", "ж" and "ёлка" read downwards as "ñжё".
  const std::vector<Case> cases = {
      {"the same text twice keeps the first",
       R"([["a","b",""],["","","a"],["","","b"]])",
       3,
       {{"ab", 0, 0, Dir::HORIZONTAL}}},
      {"one cell starts both directions",
       R"([["c","a","t"],["o","",""],["w","",""]])",
       3,
       {{"cat", 0, 0, Dir::HORIZONTAL}, {"cow", 0, 0, Dir::VERTICAL}}},
      {"same text from one cell: horizontal first",
       R"([["a","b"],["b",""]])",
       2,
       {{"ab", 0, 0, Dir::HORIZONTAL}}},
      {"one-letter runs are no words", R"([["a","","b"],["","",""],["c","",""]])", 3, {}},
      {"a run in the last two columns", R"([["","","o","n"]])", 4, {{"on", 0, 2, Dir::HORIZONTAL}}},
      {"a shorter first row fixes the columns",
       R"([["a","b"],["c","d","e"]])",
       2,
       {{"ab", 0, 0, Dir::HORIZONTAL},
        {"ac", 0, 0, Dir::VERTICAL},
        {"bd", 0, 1, Dir::VERTICAL},
        {"cd", 1, 0, Dir::HORIZONTAL}}},
      {"a shorter later row reads empty",
       R"([["a","b","c"],["x"],["y","","z"]])",
       3,
       {{"abc", 0, 0, Dir::HORIZONTAL}, {"axy", 0, 0, Dir::VERTICAL}}},
      {"first code points of wide cells",
       R"([["ñu","ä"],["ж",""],["ёлка",""]])",
       2,
       {{"ñä", 0, 0, Dir::HORIZONTAL}, {"ñжё", 0, 0, Dir::VERTICAL}}},
  };
  for (const auto& c : cases) {
    LevelModel level = Build(BoardLevel(c.rows));
    EXPECT_EQ(level.Columns(), c.columns) << c.what;
    // The loop below indexes both lists by the same counter, so a size mismatch has to stop the
    // test here.
    ASSERT_EQ(level.Words().size(), c.words.size()) << c.what;
    for (size_t i = 0; i < c.words.size(); ++i) {
      const WordData& w = level.Words()[i];
      EXPECT_EQ(w.Word, c.words[i].text) << c.what;
      EXPECT_EQ(w.Row, c.words[i].row) << c.what << " " << w.Word;
      EXPECT_EQ(w.Column, c.words[i].column) << c.what << " " << w.Word;
      EXPECT_EQ(w.Direction, c.words[i].direction) << c.what << " " << w.Word;
      // GetWord returns the address of the entry held in Words(), not a copy, so the pointer is
      // tied to the level's lifetime.
      EXPECT_EQ(level.GetWord(w.Word), &w);
    }
  }
}

TEST(LevelModelWords, BoardLettersAndEmptyLevels) {
  ModelTest::ScopedLogCapture log;
  // Letters keep their positions: the empty and the null entry each become 0 and log one error,
  // and "ÄÖ" is cut to its first code point. The empty and null board cells log nothing, which is
  // why two errors are expected and not four.
  LevelModel level = Build(Json(R"({"data":{"letters":["c","","ÄÖ",null],"board":[["c",""],["",null]]}})"));
  EXPECT_EQ(level.Letters(), (std::vector<char32_t>{U'c', 0, U'\u00C4', 0}));
  EXPECT_EQ(log.log->Errors, (std::vector<std::string>(2, "ERROR: Level 1 contains null or empty letters")));
  EXPECT_EQ(level.Rows(), 2);
  EXPECT_TRUE(level.IsBoardTileEmpty(0, 1));
  EXPECT_FALSE(level.IsBoardTileEmpty(0, 0));
  EXPECT_TRUE(level.IsBoardTileEmpty(1, 1));
  EXPECT_TRUE(LevelModel::IsEmpty(0));

  // A dictionary without "data" still gives a usable model with zero sizes, empty lists and shared
  // data of type NORMAL.
  LevelModel empty = Build(Json("{}"));
  EXPECT_EQ(empty.Rows(), 0);
  EXPECT_EQ(empty.Columns(), 0);
  EXPECT_TRUE(empty.Letters().empty());
  EXPECT_TRUE(empty.Collectibles().empty());
  EXPECT_EQ(empty.Time(), 0);
  EXPECT_EQ(empty.SharedData()->Type, LevelType::NORMAL);
}

// The level is local and ends with this call, so the returned shared pointer is what keeps the
// collectible alive. EXPECT is used because the ASSERT macros need a function that returns void;
// the empty list is then turned into a null that callers assert on.
std::shared_ptr<BaseCollectibleModel> OnlyCollectible(const std::string& collectibles) {
  LevelModel level = Build(Json("{\"collectibles\":" + collectibles + "}"));
  EXPECT_EQ(level.Collectibles().size(), 1u) << collectibles;
  return level.Collectibles().empty() ? nullptr : level.Collectibles()[0];
}

TEST(Collectibles, ReadingTable) {
  ModelTest::ScopedLogCapture log;
  // An unusable entry is not dropped from the level. It stays as a model of type NONE, so each row
  // below still yields one collectible.
  struct Case {
    std::string json;
    CollectibleType type;
    int32_t row, column, tries;
  };
  // Kind names match in any letter case, and an object or a list of objects may hold the items. A
  // "pos" without exactly two numbers makes the item NONE at (0,0) but leaves its tries: [3,4,5]
  // with 5 tries gives NONE, 0, 0, 5. A bad type or a zero amount also gives NONE, yet keeps the
  // position. Missing tries read as -1, squirrels report 0 even when the JSON says 4, and with two
  // kinds in one object the later key wins.
  const Case cases[] = {
      {R"({"BoMb":{"pos":[2,3]}})", CollectibleType::BOMB, 2, 3, -1},
      {R"([{"bomb":{"pos":[2,3],"tries":5}}])", CollectibleType::BOMB, 2, 3, 5},
      {R"({"bomb":{"pos":[3,4,5],"tries":5}})", CollectibleType::NONE, 0, 0, 5},
      {R"({"bomb":{"tries":2}})", CollectibleType::NONE, 0, 0, 2},
      {R"({"power_up":{"pos":[1,1],"type":"HINT_POWER_UP"}})", CollectibleType::POWER_UP, 1, 1, -1},
      {R"({"power_up":{"pos":[1,1],"type":"gold"}})", CollectibleType::NONE, 1, 1, -1},
      {R"({"power_up":{"pos":[1,1]}})", CollectibleType::NONE, 1, 1, -1},
      {R"({"resource":{"pos":[0,1],"type":"gold","amount":0}})", CollectibleType::NONE, 0, 1, -1},
      {R"({"resource":{"pos":[0,1],"type":"Gold","amount":5}})", CollectibleType::NONE, 0, 1, -1},
      {R"({"resource":{"pos":[0,1],"type":"star","amount":5}})", CollectibleType::RESOURCE, 0, 1, -1},
      {R"({"resource":{"pos":[0],"type":"star","amount":5}})", CollectibleType::NONE, 0, 0, -1},
      {R"({"squirrel":{"pos":[4,0],"amount":0,"tries":4}})", CollectibleType::SQUIRREL, 4, 0, 0},
      {R"({"bag":{"pos":[1,2],"reward":{"gold":10}}})", CollectibleType::BAG, 1, 2, -1},
      {R"({"rocket":{"pos":[1,2]}})", CollectibleType::ROCKET, 1, 2, -1},
      {R"({"bomb":{"pos":[1,1]},"squirrel":{"pos":[2,2]}})", CollectibleType::SQUIRREL, 2, 2, 0},
      {R"({"not_a_kind":{"pos":[1,1]}})", CollectibleType::NONE, 0, 0, -1},
      {R"([7])", CollectibleType::NONE, 0, 0, -1},
  };
  for (const auto& c : cases) {
    auto model = OnlyCollectible(c.json);
    ASSERT_TRUE(model) << c.json;
    EXPECT_EQ(model->Type, c.type) << c.json;
    EXPECT_EQ(model->Position, Engyn::Vector2Int(c.row, c.column)) << c.json;
    EXPECT_EQ(model->Tries, c.tries) << c.json;
  }
  // Looks at the earliest error of the whole table, so the rows ahead of "not_a_kind" must log
  // nothing. A new row that logs has to go after it. The kind appears in capitals because it is
  // uppercased before the enum lookup.
  EXPECT_EQ(log.log->Errors.front(),
            "TryParseEnum<BaseCollectibleModel.CollectibleType>() --> Exception: ArgumentError: Requested "
            "value 'NOT_A_KIND' was not "
            "found. String Value [NOT_A_KIND] ");
}

TEST(Collectibles, ModelFields) {
  auto power = std::dynamic_pointer_cast<PowerUpCollectibleModel>(
      OnlyCollectible(R"({"power_up":{"pos":[1,1],"type":"HINT_POWER_UP"}})"));
  ASSERT_TRUE(power);
  // The name in the data and the enumerator differ in word order: HINT_POWER_UP is read as
  // POWER_UP_HINT.
  EXPECT_EQ(power->PowerType, QPResourcesUtils::ResourceType::POWER_UP_HINT);
  auto squirrel = std::dynamic_pointer_cast<SquirrelCollectibleModel>(
      OnlyCollectible(R"({"squirrel":{"pos":[4,0],"amount":0,"reward":{"gold":3}}})"));
  ASSERT_TRUE(squirrel);
  // An amount of 0 is stored as the largest 32-bit value instead of 0.
  EXPECT_EQ(squirrel->MaxAmountCoins, 2147483647);
  EXPECT_EQ(squirrel->ResourceToLeave->GetValue("gold")->ToInt(), 3);
  auto resource = std::dynamic_pointer_cast<ResourceCollectibleModel>(
      OnlyCollectible(R"({"resource":{"pos":[0,1],"type":"star","amount":5}})"));
  ASSERT_TRUE(resource);
  EXPECT_EQ(resource->ResourceType, QPResourcesUtils::ResourceType::STAR);
  EXPECT_EQ(resource->Amount, 5);
  auto bag = std::dynamic_pointer_cast<BagCollectibleModel>(
      OnlyCollectible(R"({"bag":{"pos":[1,2],"reward":{"gold":10}}})"));
  ASSERT_TRUE(bag);
  EXPECT_EQ(bag->Reward.Get("gold"), 10);

  // The constructor that takes values follows the same rule as the JSON one: a positive amount
  // gives RESOURCE, and 0 gives NONE.
  ResourceCollectibleModel byValue(QPResourcesUtils::ResourceType::GOLD, 3, {2, 1});
  EXPECT_EQ(byValue.Type, CollectibleType::RESOURCE);
  EXPECT_EQ(byValue.Tries, -1);
  EXPECT_EQ(ResourceCollectibleModel(QPResourcesUtils::ResourceType::GOLD, 0, {2, 1}).Type,
            CollectibleType::NONE);
  // The position comes from the argument, so the dictionary needs no "pos". Its "tries" of 7 is
  // ignored and stays at -1.
  ResourceCollectibleModel atPos(*Json(R"({"type":"star","amount":2,"tries":7})"), {5, 6});
  EXPECT_EQ(atPos.Type, CollectibleType::RESOURCE);
  EXPECT_EQ(atPos.Position, Engyn::Vector2Int(5, 6));
  EXPECT_EQ(atPos.Tries, -1);

  LevelModel none = Build(Json(R"({"collectibles":[]})"));
  EXPECT_TRUE(none.Collectibles().empty());
  LevelModel two = Build(Json(R"({"collectibles":[{"bomb":{"pos":[1,1]}},{"rocket":{"pos":[1,1]}}]})"));
  // Both items sit on (1,1), and the lookup returns the first in list order. A free cell gives
  // null.
  EXPECT_EQ(two.GetCollectibleAtPos({1, 1}), two.Collectibles()[0]);
  EXPECT_EQ(two.GetCollectibleAtPos({0, 1}), nullptr);
}

TEST(Collectibles, ExtraScore) {
  using F = ExtraScoreCollectibleModel::Function;
  // Mult returns what is added on top of one point per letter: five letters times 3 is 15, less
  // the 5 already counted, gives 10.
  EXPECT_EQ(ExtraScoreCollectibleModel(F::Mult, 3).GetExtraScore("words"), 10);
  // These five letters take ten bytes in UTF-8, so counting bytes would give 20.
  EXPECT_EQ(ExtraScoreCollectibleModel(F::Mult, 3).GetExtraScore("ёлкая"), 10);  // letters, not bytes
  EXPECT_EQ(ExtraScoreCollectibleModel(F::Sum, 3).GetExtraScore("words"), 3);
  // Five times 2147483646 does not fit in 32 bits, so the result is held at the upper limit; the
  // next check does the same at the lower one. That limit is written as a subtraction because
  // 2147483648 on its own does not fit in a 32-bit int.
  EXPECT_EQ(ExtraScoreCollectibleModel(F::Mult, 2147483647).GetExtraScore("words"), 2147483647);
  EXPECT_EQ(ExtraScoreCollectibleModel(F::Mult, -2147483647 - 1).GetExtraScore("words"), -2147483647 - 1);
  // A function value outside the enum adds nothing.
  EXPECT_EQ(ExtraScoreCollectibleModel(static_cast<F>(7), 3).GetExtraScore("words"), 0);
  ExtraScoreCollectibleModel item(F::Sum, 1);
  EXPECT_EQ(item.Type, CollectibleType::EXTRA_SCORE);
  EXPECT_EQ(item.Tries, -1);
}

TEST(LevelModelTypes, TypeAndSharedData) {
  struct Case {
    const char* what;
    std::string extra;
    LevelType type;
  };
  // A working item outranks the custom mode, so giant with a bomb is BOMB. The bomb with a
  // one-number "pos" is inert and has no say, leaving NORMAL. Growing levels also stay NORMAL,
  // although they carry a mode object of their own.
  const Case cases[] = {
      {"bomb after squirrel", R"("collectibles":[{"squirrel":{"pos":[0,0]}},{"bomb":{"pos":[0,1]}}])",
       LevelType::SQUIRREL},
      {"giant with a bomb", R"("collectibles":{"bomb":{"pos":[0,1]}},"custom_data":{"mode":"giant"})",
       LevelType::BOMB},
      {"giant alone", R"("custom_data":{"mode":"giant","min_columns_to_show":5,"min_rows_to_show":6})",
       LevelType::GIANT},
      {"growing", R"("custom_data":{"mode":"growing","data":[{"step":1,"words":["ab"]}]})",
       LevelType::NORMAL},
      {"a bomb made inert", R"("collectibles":{"bomb":{"pos":[0]}})", LevelType::NORMAL},
      {"unknown mode", R"("custom_data":{"mode":"tiny"})", LevelType::NORMAL},
  };
  for (const auto& c : cases) {
    LevelModel level = Build(BoardLevel("[]", c.extra));
    EXPECT_EQ(level.SharedData()->Type, c.type) << c.what;
    // Ties the stored text id to the type; the literal ids themselves are pinned in SharedKeys.
    EXPECT_EQ(level.SharedData()->ModeLoseTid, GameModeInfo::GetLoseTid(c.type)) << c.what;
  }
  LevelModel giant = Build(
      BoardLevel("[]", R"("custom_data":{"mode":"giant","min_columns_to_show":5,"min_rows_to_show":6})"));
  // The cast gives null for any other mode class, so the assert checks the concrete type before
  // its fields are read.
  auto mode = std::dynamic_pointer_cast<GiantMode>(giant.GetSpecificMode());
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->MinColumnsToShow, 5);
  EXPECT_EQ(mode->MinRowsToShow, 6);
  LevelModel growing = Build(BoardLevel(
      "[]",
      R"("custom_data":{"mode":"growing","data":[{"step":1,"words":["ab","cd"]},{"step":3,"words":["ab"]}]})"));
  auto steps = std::dynamic_pointer_cast<GrowingLayoutMode>(growing.GetSpecificMode());
  ASSERT_TRUE(steps);
  // "ab" is listed under steps 1 and 3 and the later entry replaces the earlier, so the table
  // holds two words, not three.
  EXPECT_EQ(steps->GetStep("ab"), 3);
  EXPECT_EQ(steps->GetStep("cd"), 1);
  // A word that no step lists gives -1.
  EXPECT_EQ(steps->GetStepForWord("zz"), -1);
  auto table = steps->GetDictionaryCopy();
  EXPECT_EQ(table.size(), 2u);
  table.erase("ab");
  EXPECT_EQ(steps->GetStepForWord("ab"), 3) << "the copy is the caller's";
  // A growing mode without "data" creates no mode object, so GetSpecificMode can return null even
  // when a mode is named.
  EXPECT_EQ(Build(BoardLevel("[]", R"("custom_data":{"mode":"growing"})")).GetSpecificMode(), nullptr);

  // Forced and daily-puzzle types win over the items.
  auto bomb = BoardLevel("[]", R"("collectibles":{"bomb":{"pos":[0,1]}})");
  EXPECT_EQ(LevelModel(*bomb, 0, 3, nullptr, LevelType::TRIVIA).SharedData()->Type, LevelType::TRIVIA);
  LevelModel daily(*bomb, LevelModel::kDailyPuzzleLevelNumber);
  EXPECT_EQ(daily.SharedData()->Type, LevelType::DAILY_PUZZLE);
  // The special number is kept as the level number itself, and the variant index falls back to 0.
  EXPECT_EQ(daily.Level(), -10);
  EXPECT_EQ(daily.LevelModelIndex(), 0);
}

TEST(LevelModelTypes, SharedKeys) {
  struct Case {
    std::string json;
    bool hasReward;
    LevelDifficulty difficulty;
  };
  // A reward counts when the key holds something other than null, so {} is a reward. Difficulty
  // names are matched in lower case: "Hard" and "expert" both fall back to Easy.
  const Case cases[] = {
      {R"({"reward":{},"difficulty":"hard"})", true, LevelDifficulty::Hard},
      {R"({"reward":null,"difficulty":"Hard"})", false, LevelDifficulty::Easy},
      {R"({"difficulty":"easy"})", false, LevelDifficulty::Easy},
      {R"({"reward":{"gold":25},"difficulty":"expert"})", true, LevelDifficulty::Easy},
  };
  for (const auto& c : cases) {
    LevelModel level = Build(Json(c.json));
    EXPECT_EQ(level.HasReward(), c.hasReward) << c.json;
    EXPECT_EQ(level.SharedData()->Difficulty, c.difficulty) << c.json;
  }
  LevelModel flags = Build(Json(
      R"({"keep_letters_order":true,"give_in_each_campaign":true,"return_map_on_finish_level":true,"reward":{"gold":25}})"));
  EXPECT_TRUE(flags.KeepLettersOrder());
  EXPECT_TRUE(flags.SharedData()->GiveInEachCampaign);
  EXPECT_TRUE(flags.SharedData()->BackToMapOnFinish);
  EXPECT_EQ(flags.Reward()->Get("gold"), 25);
  EXPECT_EQ(GameModeInfo::GetLoseTid(LevelType::NORMAL), "tries_mode_lose_description");
  EXPECT_EQ(GameModeInfo::GetLoseTid(LevelType::BOMB), "bomb_mode_lose_description");
  for (LevelType t : {LevelType::DAILY_PUZZLE, LevelType::GIANT, LevelType::SQUIRREL, LevelType::TRIVIA})
    EXPECT_EQ(GameModeInfo::GetLoseTid(t), "tries_mode_lose_description");
}

TEST(LevelModelHash, StableAndSensitive) {
  const std::string text =
      R"({"level_id":3,"data":{"letters":["c","a","t"],"board":[["c","a","t"],["","",""]]}})";
  // Keys print in the order they have in the JSON, and empty cells print as nothing, so a row of
  // three empties becomes [,,].
  auto level = Json(text);
  // The text form and FNV-1a are both pinned: a change here resets every saved level in progress.
  EXPECT_EQ(level->ToString(), "{level_id = 3, data = {letters = [c,a,t], board = [[c,a,t],[,,]]}}");
  EXPECT_EQ(Build(level).LevelHash(), 592917009);
  // A second parse of the same text gives the same hash, so the value rests on content and not on
  // the object.
  EXPECT_EQ(Build(Json(text)).LevelHash(), Build(level).LevelHash());
  auto changed =
      Json(R"({"level_id":3,"data":{"letters":["c","a","t"],"board":[["c","o","t"],["","",""]]}})");
  // One board letter changed from "a" to "o" is enough to give another hash.
  EXPECT_NE(Build(changed).LevelHash(), Build(level).LevelHash());
}

TEST(LevelModelCollection, VariantsRewardsAndGaps) {
  // Three variants of level 7, with keep_letters_order set on the middle one, plus an entry
  // without "level_id". That entry is filed under 0, which makes two level numbers in all.
  std::string tab = "{";
  for (int v = 0; v < 3; ++v)
    tab += "\"v" + std::to_string(v) + "\":{\"level_id\":7" + (v == 1 ? ",\"keep_letters_order\":true" : "") +
           "},";
  tab += "\"none\":{}}";
  LevelModelCollection variants(*Json(tab));
  EXPECT_EQ(variants.GetNumOfLevels(), 2);
  // A variant index out of range is clamped: with three variants, 5 becomes 2 and -1 becomes 0. An
  // unknown level number gives null instead.
  EXPECT_EQ(variants.GetLevel(7, 5)->LevelModelIndex(), 2);
  EXPECT_EQ(variants.GetLevel(7, -1)->LevelModelIndex(), 0);
  EXPECT_EQ(variants.GetLevel(7, 1)->LevelModelIndex(), 1);
  EXPECT_EQ(variants.GetLevel(8, 0), nullptr);
  // The next index wraps around, so 2 is followed by 0 when there are three variants. An unknown
  // level gives 0.
  EXPECT_EQ(variants.GetNextModelIndexToPlay(7, 2), 0);
  EXPECT_EQ(variants.GetNextModelIndexToPlay(7, 0), 1);
  EXPECT_EQ(variants.GetNextModelIndexToPlay(8, 0), 0);
  EXPECT_NE(variants.GetLevel(0, 0), nullptr);  // no "level_id"
  // The first variant's shared data holds for all.
  EXPECT_FALSE(variants.GetLevel(7, 1)->KeepLettersOrder());
  EXPECT_EQ(variants.GetLevel(7, 1)->SharedData(), variants.GetLevelBaseData(7));
  EXPECT_EQ(variants.GetLevelBaseData(9), nullptr);

  // Needs at least one number, since the closing bracket overwrites the comma left by the last
  // entry.
  auto levels = [](std::vector<int> numbers, std::vector<int> rewarded) {
    std::string json = "[";
    for (int n : numbers) {
      bool reward = std::find(rewarded.begin(), rewarded.end(), n) != rewarded.end();
      json += "{\"level_id\":" + std::to_string(n) + (reward ? ",\"reward\":{\"gold\":5}" : "") + "},";
    }
    json.back() = ']';
    return LevelModelCollection(*JsonAttrParser().ParseString(json)->AsDic());
  };
  LevelModelCollection ten = levels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {4, 9});
  // The forward search includes the starting level, so 4 finds itself, while the backward search
  // starts one below, so 4 finds nothing. Both report -1 when no reward is found.
  EXPECT_EQ(ten.GetNextLevelWithReward(5), 9);
  EXPECT_EQ(ten.GetNextLevelWithReward(4), 4);
  EXPECT_EQ(ten.GetNextLevelWithReward(10), -1);
  EXPECT_EQ(ten.GetPreviousLevelWithReward(9), 4);
  EXPECT_EQ(ten.GetPreviousLevelWithReward(4), -1);
  LevelModelCollection gap = levels({1, 2, 3, 4, 5, 7, 8, 9, 10}, {8});
  // Level 6 is missing, and the forward search stops at that gap before it reaches the reward on
  // 8. Going back from 10, it meets 9 and then 8 without a gap.
  EXPECT_EQ(gap.GetNextLevelWithReward(5), -1);
  EXPECT_EQ(gap.GetPreviousLevelWithReward(10), 8);
}

// A variant is built when first asked for, from the tab's dictionary the collection keeps.
TEST(LevelModelCollection, VariantsBuiltOnFirstUse) {
  ModelTest::ScopedLogCapture log;
  auto tab = Json(R"({"a":{"level_id":1,"data":{"letters":["c","a","t"],"board":[["c","a","t"]]}},
                      "b":{"level_id":2,"data":{"letters":["o",""],"board":[["o","x"]]}},
                      "c":{"level_id":2,"keep_letters_order":true,"data":{"letters":["d"]}}})");
  auto collection = std::make_unique<LevelModelCollection>(*tab);
  // Drops the test's own hold on the dictionary before any variant is built, so the later calls
  // work only if the collection keeps the data alive.
  tab.reset();
  EXPECT_EQ(collection->GetNumOfLevels(), 2);
  EXPECT_TRUE(log.log->Errors.empty()) << "level 2's empty letter is not read before it is asked for";

  auto first = collection->GetLevel(1, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Words().at(0).Word, "cat");
  EXPECT_EQ(collection->GetLevel(1, 0), first) << "built once";
  EXPECT_TRUE(log.log->Errors.empty());

  // Asking for the second variant first still gives it the first one's shared data.
  auto second = collection->GetLevel(2, 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->LevelModelIndex(), 1);
  EXPECT_FALSE(second->KeepLettersOrder());
  EXPECT_EQ(second->SharedData(), collection->GetLevel(2, 0)->SharedData());
  // The single error comes from the empty letter in "b", the first variant of level 2. Asking for
  // that variant again must not build it, and so log, a second time.
  ASSERT_EQ(log.log->Errors.size(), 1u);
  EXPECT_EQ(log.log->Errors[0], "ERROR: Level 2 contains null or empty letters");

  // Levels() fills in whatever has not been built yet, so no slot is left null. Variants handed
  // out earlier are kept, which the last check confirms by pointer.
  const auto& all = collection->Levels();
  ASSERT_EQ(all.size(), 2u);
  for (const auto& [number, variants] : all)
    for (const auto& variant : variants) EXPECT_NE(variant, nullptr) << number;
  EXPECT_EQ(all.at(2).at(1), second);
}

}  // namespace

namespace {

// Each line holds level number, variant index, type, signed level hash and the words in scan
// order.
const std::string kGoldenFirstLines = "1/0 BOMB 1496727959: rats rac act\n1/1 BOMB -843921451: eat ete act";
constexpr uint32_t kGoldenSummaryHash = 3941002077u;

// The shipped tab format: 50 level dictionaries, some numbers with two variants.
TEST(LevelModelCollection, GoldenTab) {
  // The directory macro must expand to a string literal, as it is joined to the file name at
  // compile time.
  std::ifstream in(MG_TEST_DATA_DIR "/levels_tab.json");
  // The extra parentheses keep this from being read as a function declaration.
  std::string text((std::istreambuf_iterator<char>(in)), {});
  ModelTest::ScopedLogCapture log;
  LevelModelCollection tab(*Json(text));
  EXPECT_EQ(tab.GetNumOfLevels(), 30);
  std::string summary;
  // Goes through Levels() so that each variant gets built. The order of the visit is part of the
  // summary, and so of its hash.
  for (const auto& [number, variants] : tab.Levels()) {
    for (const auto& level : variants) {
      summary += std::to_string(number) + "/" + std::to_string(level->LevelModelIndex()) + " " +
                 Lanternfold::Utils::EnumUtils<LevelType>::GetName(level->SharedData()->Type) + " " +
                 std::to_string(level->LevelHash()) + ":";
      for (const auto& w : level->Words()) summary += " " + w.Word;
      summary += "\n";
    }
  }
  EXPECT_TRUE(log.log->Errors.empty());
  // The inner search finds the end of line one and the outer one the end of line two, so the piece
  // compared has two lines and no final newline.
  EXPECT_EQ(summary.substr(0, summary.find('\n', summary.find('\n') + 1)), kGoldenFirstLines);
  // A change in any type, level hash, word or ordering shows up here, and the printed summary
  // helps to find the level concerned.
  EXPECT_EQ(Lanternfold::Utils::CryptographyUtils::Fnv1a32(summary), kGoldenSummaryHash) << summary;
}

}  // namespace
