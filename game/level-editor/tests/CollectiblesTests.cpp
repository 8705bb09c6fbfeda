/*
 * Checks the JSON text that editor collectibles write, the settings they exchange with their
 * button, and the panel that stores them by cell. Text drives a single item through AppendData,
 * while the panel tests go through GetData and compare the serialized list. The load test feeds
 * hand-written items back in and counts the warnings of the captured log.
 */
#include <gtest/gtest.h>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/utils/StringExtensions.hpp"
#include "game/level-editor/BagCollectible.hpp"
#include "game/level-editor/BombCollectible.hpp"
#include "game/level-editor/CollectibleFactory.hpp"
#include "game/level-editor/CollectiblePositions.hpp"
#include "game/level-editor/GoldCollectible.hpp"
#include "game/level-editor/tests/TestSupport.hpp"

using namespace LevelEditorTests;
using namespace Lanternfold::Attributes;

namespace LevelEditor {
namespace {

std::string Text(const ICollectible& item, Engyn::Vector2Int pos) {
  std::string text;
  item.AppendData(text, pos);
  return text;
}

AttrPtr<Attr> Json(std::string_view text) {
  return JsonAttrParser().ParseString(text);
}

TEST(EditorCollectibles, WriteTheirObjectsWithoutBlanksPosRowFirst) {
  // x is the column: row 2, column 5.
  EXPECT_EQ(Text(BombCollectible(3), {5, 2}), R"({"bomb":{"pos":[2,5],"tries":3}})");
  EXPECT_EQ(Text(BagCollectible(4, BagType::Gold, 50), {1, 0}),
            R"({"bag":{"pos":[0,1],"tries":4,"reward":{"Gold":50}}})");
  EXPECT_EQ(Text(BagCollectible(2, BagType::CurrentLevelTravelPoints, 7), {0, 0}),
            R"({"bag":{"pos":[0,0],"tries":2,"reward":{"CurrentLevelTravelPoints":7}}})");
  EXPECT_EQ(Text(GoldCollectible(), {0, 1}), R"({"resource":{"type":"gold","amount":1,"pos":[1,0]}})");
  EXPECT_EQ(BombCollectible(1).Type(), CollectibleType::Bomb);
  EXPECT_FLOAT_EQ(BagCollectible(1, BagType::Gold, 1).GridColor().r, 0.65f);
}

TEST(EditorCollectibles, ButtonsCopySettingsAndOnlyBombsAndBagsHaveFactories) {
  CollectibleButtonSettings settings{BagType::Gold, 30, 6};
  auto bag = CollectibleFactory::For(CollectibleType::Bag)(settings);
  EXPECT_EQ(Text(*bag, {0, 0}), R"({"bag":{"pos":[0,0],"tries":6,"reward":{"Gold":30}}})");
  // Tries 9 reaches the existing bag through UpdateData and comes back out through
  // SetCollectibleButtonController, which fills the caller's settings rather than changing the
  // bag.
  settings.Tries = 9;
  bag->UpdateData(settings);
  CollectibleButtonSettings copied;
  bag->SetCollectibleButtonController(copied);
  EXPECT_EQ(copied.Tries, 9);
  EXPECT_EQ(copied.BagType, BagType::Gold);
  EXPECT_EQ(Text(*CollectibleFactory::For(CollectibleType::Bomb)(settings), {0, 0}),
            R"({"bomb":{"pos":[0,0],"tries":9}})");
  // Gold has no factory, so For returns an empty function; calling it without this test would
  // throw.
  EXPECT_FALSE(CollectibleFactory::For(CollectibleType::Gold));
}

TEST(EditorCollectibles, PositionsHoldOneItemPerCellAndMoveWithTheGrid) {
  CollectiblePositions panel(7, 5);
  std::vector<Engyn::Vector2Int> cleaned;
  int32_t repaints = 0;
  panel.CleanCollectiblePos = [&](Engyn::Vector2Int p) { cleaned.push_back(p); };
  panel.RepaintBoard = [&] { ++repaints; };
  EXPECT_EQ(panel.GetData(), nullptr);
  panel.SetCollectible({1, 0}, std::make_shared<BagCollectible>(4, BagType::Gold, 50));
  // A second item on an occupied cell replaces the first: the bag is gone and the data below lists
  // the bomb alone for that cell.
  panel.SetCollectible({1, 0}, std::make_shared<BombCollectible>(3));
  panel.SetCollectible({0, 1}, std::make_shared<GoldCollectible>());
  std::shared_ptr<ICollectible> found;
  ASSERT_TRUE(panel.TryGetCollectible({1, 0}, found));
  EXPECT_EQ(found->Type(), CollectibleType::Bomb);
  EXPECT_FALSE(panel.TryGetCollectible({3, 3}, found));
  EXPECT_EQ(JsonAttrSerializer().SerializeString(panel.GetData()),
            R"([{"bomb":{"pos":[0,1],"tries":3}},{"resource":{"type":"gold","amount":1,"pos":[1,0]}}])");
  // The shift is added to x and y, so the bomb goes from (1, 0) to (2, 0) and the gold from (0, 1)
  // to (1, 1). CleanCollectiblePos receives the old cells, not the new ones.
  panel.RepositionAllCollectiblePos(1, 0);
  EXPECT_EQ(cleaned, (std::vector<Engyn::Vector2Int>{{1, 0}, {0, 1}}));
  EXPECT_TRUE(panel.TryGetCollectible({2, 0}, found));
  EXPECT_TRUE(panel.TryGetCollectible({1, 1}, found));
  panel.RemoveCollectibleAt({2, 0});
  EXPECT_FALSE(panel.TryGetCollectible({2, 0}, found));
  // Equals the five changing calls so far: three sets, one move and one removal. Moving two items
  // in one call does not raise the count per item.
  EXPECT_EQ(repaints, 5);
  panel.Clear();
  EXPECT_EQ(panel.GetData(), nullptr);
}

TEST(EditorCollectibles, LoadReadsWhatItWroteAndSkipsBadItemsWithALogLine) {
  CollectiblePositions panel(7, 5);
  ScopedConsoleCapture capture;
  panel.LoadAllCollectibles(Json(R"([
    {"bomb": {"pos": [2, 5], "tries": 3}},
    {"bag": {"pos": [0, 1], "tries": 4, "reward": {"gold": 50}}},
    {"resource": {"type": "silver", "amount": 9, "pos": [1, 0]}},
    {"rocket": {"pos": [3, 3]}},
    {"bag": {"pos": [3, 3], "tries": 1, "reward": {"Diamonds": 5}}},
    {"bomb": {"pos": [5, 0], "tries": 1}},
    {"bomb": {"pos": [1], "tries": 1}},
    {"bomb": {"pos": [1.5, 2], "tries": 1}},
    {"bomb": {"pos": [-1, 2], "tries": 1}},
    {"bomb": {"pos": [1, 2], "tries": "two"}},
    7
  ])"));
  // Eight of the eleven entries are refused: the rocket, the Diamonds reward, row 5, the
  // one-number position, the fraction, the negative row, the text for tries and the bare 7. The
  // panel has 7 columns and 5 rows, so column 5 of the first bomb fits while row 5 does not.
  EXPECT_EQ(capture.log->Warnings.size(), 8u);
  // The silver resource with amount 9 loads without a warning and is written back as gold with
  // amount 1, and the reward name returns in its enum spelling.
  EXPECT_EQ(JsonAttrSerializer().SerializeString(panel.GetData()),
            R"([{"bomb":{"pos":[2,5],"tries":3}},{"bag":{"pos":[0,1],"tries":4,"reward":{"Gold":50}}},)"
            R"({"resource":{"type":"gold","amount":1,"pos":[1,0]}}])");
  // One object alone loads as one item; none loads nothing.
  CollectiblePositions single(7, 5);
  single.LoadAllCollectibles(Json(R"({"bomb": {"pos": [0, 0], "tries": 2}})"));
  single.LoadAllCollectibles(nullptr);
  EXPECT_EQ(single.Collectibles().size(), 1u);
}

TEST(EditorCollectibles, BagTypesAreNamedWithoutCase) {
  EXPECT_EQ(Lanternfold::Utils::StringExtensions::ToEnum<BagType>("gold"), BagType::Gold);
  EXPECT_EQ(Lanternfold::Utils::StringExtensions::ToEnum<BagType>("currentleveltravelpoints"),
            BagType::CurrentLevelTravelPoints);
  EXPECT_THROW(Lanternfold::Utils::StringExtensions::ToEnum<BagType>("silver"), Engyn::ArgumentError);
}

}  // namespace
}  // namespace LevelEditor
