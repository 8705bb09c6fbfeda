/*
 * Feeds JSON tables to the parser and checks what comes back: a configuration, or null with one
 * logged error when the table cannot be used. Most tables come from the Table helper, which takes
 * extra rows for tiles, backgrounds and wheels, then the globals, and adds the default items
 * itself. Errors gather in a log that belongs to the fixture, so loops over several tables clear
 * it before each parse. The last test reads the shipped game file from the source tree instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/io/FileUtils.hpp"
#include "game/progression/VanityConfigParser.hpp"
#include "game/progression/tests/VanityTestSupport.hpp"

using namespace VanityTest;

namespace {

// The version decides which rows with a min_version survive, so tests that compare versions rely
// on the default 3.2.0. The result is null when the table is refused.
std::shared_ptr<VanityConfig> ParseTable(const std::string& table, const char* version = "3.2.0") {
  return VanityConfigParser::Parse(Json(table), version);
}

struct VanityConfigTest : Fixture {};

}  // namespace

TEST_F(VanityConfigTest, ParseTableWithoutGlobalsKeepsTheSwitchesOffAndReadsTheItems) {
  auto config = ParseTable(Table(TileRow("tile_moss", "unlock_by_level", "15"), "", "", ""));
  ASSERT_TRUE(config);
  // A table with no globals at all is still accepted, with the feature switched off. Globals that
  // are present but lack a required key make the parser refuse the whole table, as a later test
  // shows.
  EXPECT_FALSE(config->Enabled);
  EXPECT_EQ(config->MinLevel, 0);
  EXPECT_EQ(config->MinTutorialLevel, 0);
  EXPECT_FALSE(config->MinVersion.has_value());
  // The three default items and tile_moss; two of the four are tiles.
  EXPECT_EQ(config->AllVanityItems.Count(), 4u);
  EXPECT_EQ(config->Tiles.Count(), 2u);
  EXPECT_FALSE(config->OpponentDefaultTile);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(VanityConfigTest, ParseTableGlobalsAsRowsLaterRowWinsAndEmptyKeysAreSkipped) {
  // Globals may come as a list of key and value rows as well as one object. Here enabled appears
  // twice, first false and then true, and two rows have no usable key.
  auto config = ParseTable(Table("", "", "", R"([
      {"key": "enabled", "value": false}, {"key": "minimum_level", "value": 3},
      {"key": "minimum_version", "value": "3.1"}, {"key": "minimum_tutorial_level", "value": 4},
      {"key": "", "value": 9}, {"value": 10}, {"key": "enabled", "value": true},
      {"key": "opponent_default_tile", "value": "tile_default"}])"));
  ASSERT_TRUE(config);
  EXPECT_TRUE(config->Enabled) << "the later row";
  EXPECT_EQ(config->MinLevel, 3);
  EXPECT_EQ(config->MinVersion.value_or(""), "3.1");
  EXPECT_EQ(config->MinTutorialLevel, 4);
  // Eight rows went in: two are skipped for their keys and the second enabled replaces the first,
  // which leaves five.
  EXPECT_EQ(config->Globals()->Count(), 5);
  // The global holds only an id; the configuration gives back the tile item that it names.
  ASSERT_TRUE(config->OpponentDefaultTile);
  EXPECT_EQ(config->OpponentDefaultTile->Id, "tile_default");
}

TEST_F(VanityConfigTest, ParseTableReadsUnlockTypesByNameIgnoringUnderscoresAndCase) {
  struct Case {
    const char* text;
    std::optional<VanityUnlockType> type;
  };
  // Names are compared whole after folding: Unlock__By_Purchase becomes unlockbypurchase and
  // matches, while by_Level becomes bylevel and matches nothing.
  const Case cases[] = {
      {"unlock_by_level", VanityUnlockType::UnlockByLevel},
      {"UNLOCKBYLEVEL", VanityUnlockType::UnlockByLevel},
      {"Unlock__By_Purchase", VanityUnlockType::UnlockByPurchase},
      {"unlockbyreward", VanityUnlockType::UnlockByReward},
      {"unlock_by_subscription", VanityUnlockType::UnlockBySubscription},
      {"UnlockByDefault", VanityUnlockType::UnlockByDefault},
      {"by_Level", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Without this, the error of one case would still be in the log when the next one expects
    // none.
    logs.log->Errors.clear();
    auto config = ParseTable(Table(TileRow("tile_x", c.text, "\"15\"")));
    // An unknown unlock type costs only its own row; the rest of the table is still used.
    ASSERT_TRUE(config);
    auto item = config->Find("tile_x");
    if (c.type) {
      ASSERT_TRUE(item);
      EXPECT_EQ(item->UnlockType, *c.type);
      EXPECT_TRUE(Errors().empty());
    } else {
      EXPECT_FALSE(item);
      std::string normalised;
      // The message quotes the folded name, so the expected text is folded the same way: by_Level
      // is reported as bylevel. The cast to unsigned char matters because tolower is undefined for
      // negative values.
      for (char ch : std::string(c.text))
        if (ch != '_') normalised += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      EXPECT_EQ(Errors(),
                (std::vector<std::string>{"Error: Invalidy UnlockType " + normalised + " in item tile_x"}));
    }
  }
}

// Dropped rows reach no dictionary; the messages are the configuration's own texts.
TEST_F(VanityConfigTest, ParseTableDropsWrongPrefixesRepeatsAndIncompleteOrNewerRows) {
  // Parsed for version 3.2.0, so a minimum of 3.2.0 keeps its row and 3.2.1 drops it.
  auto config = ParseTable(Table(
      TileRow("background_x", "unlock_by_level", "1") + ", " + TileRow("tile_a", "unlock_by_level", "1") +
          ", " +
          R"({"id": "tile_a", "name_tid": "second", "unlock_type": "unlock_by_level", "unlock_value": 2})" +
          ", " + R"({"id": "tile_no_value", "name_tid": "n", "unlock_type": "unlock_by_level"})" + ", " +
          TileRow("tile_same", "unlock_by_level", "1", R"("min_version": "3.2.0")") + ", " +
          TileRow("tile_newer", "unlock_by_level", "1", R"("min_version": "3.2.1")") + ", " +
          TileRow("tile_empty_min", "unlock_by_level", "1", R"("min_version": "")"),
      R"({"id": "background_default", "name_tid": "again", "unlock_type": "unlock_by_default", "unlock_value": ""})",
      R"({"id": "tile_in_wheels", "name_tid": "w", "unlock_type": "unlock_by_default", "unlock_value": ""})"));
  ASSERT_TRUE(config);
  EXPECT_FALSE(config->Find("background_x"));
  // Items and globals treat repeats in opposite ways: the first row of an item id stays, while the
  // last row of a global key wins.
  ASSERT_TRUE(config->Find("tile_a"));
  EXPECT_EQ(config->Find("tile_a")->NameTid, "name_tile_a") << "the first row of an id wins";
  // The default background is read before the added row, so the added one counts as the repeat.
  EXPECT_EQ(config->Backgrounds.Find("background_default")->NameTid, "vanity_background_default");
  EXPECT_FALSE(config->Find("tile_no_value"));
  EXPECT_TRUE(config->Find("tile_same")) << "a minimum equal to the app's version";
  EXPECT_FALSE(config->Find("tile_newer"));
  EXPECT_TRUE(config->Find("tile_empty_min"));
  EXPECT_FALSE(config->Find("tile_in_wheels"));
  // Messages come in the order tiles, backgrounds, wheels. The row without an unlock value and the
  // row for a newer version are dropped without one.
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "Error: Invalid CustomTile id: background_x, doesn't have tile_ prefix",
                          "Error: Duplicated CustomTile id: tile_a",
                          "Error: Duplicated CustomBackground id: background_default",
                          "Error: Invalid CustomWheel id: tile_in_wheels, doesn't have wheel_ prefix",
                      }));
}

// Half a table is never used: without a required global or a default item the feature is off.
TEST_F(VanityConfigTest, ParseTableRefusesATableWithoutARequiredGlobalOrADefault) {
  struct Case {
    const char* name;
    std::string table;
    std::string error;
  };
  // Each case logs exactly one error, because the check stops at the first thing it misses: the
  // empty table lacks all three defaults but reports only the tile. A list in place of an object
  // ends the same way as an empty table.
  const Case cases[] = {
      {"no minimum version",
       Table("", "", "", R"({"enabled": true, "minimum_level": 1, "minimum_tutorial_level": 1})"),
       "Error: The vanity table lacks the global minimum_version; the feature is off"},
      {"no default wheel",
       R"({"tiles": [)" + DefaultTile() + R"(], "backgrounds": [)" + DefaultBackground() + "]}",
       "Error: The vanity table lacks the default item wheel_default; the feature is off"},
      {"nothing", "{}", "Error: The vanity table lacks the default item tile_default; the feature is off"},
      {"not a table", "[1, 2]",
       "Error: The vanity table lacks the default item tile_default; the feature is off"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    logs.log->Errors.clear();
    EXPECT_FALSE(ParseTable(c.table));
    EXPECT_EQ(Errors(), (std::vector<std::string>{c.error}));
  }
}

TEST_F(VanityConfigTest, ParseTableKindFieldsAndValueTexts) {
  // The three rows give their unlock value as a number, an object and a string, and each kind of
  // item brings its own extra fields.
  auto config = ParseTable(
      Table(TileRow("tile_moss", "unlock_by_level", "15",
                    R"("image_background": "bg", "image_filled": "filled", "letter_color_hinted": "#FF0000",
                 "letter_color_filled": "", "display_order": 3)"),
            TileRow("background_pond", "unlock_by_purchase", R"({"gold": 300})",
                    R"("image": "pond", "particles": "bubbles")"),
            TileRow("wheel_bark", "unlock_by_reward", R"("vanity_unlock_reward")",
                    R"("image": "bark", "letter_color": "#00FF00", "preview_color": "#0000FF80")")));
  ASSERT_TRUE(config);
  auto tile = config->Tiles.Find("tile_moss");
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->UnlockValue, "15") << "a number keeps its decimal text";
  EXPECT_EQ(tile->UnlockIntValue(), 15);
  EXPECT_EQ(tile->ImageBackground, "bg");
  EXPECT_EQ(tile->ImageFilled, "filled");
  ASSERT_TRUE(tile->LetterColorHinted);
  // Six digits carry no alpha, so the colour is fully opaque.
  EXPECT_EQ(*tile->LetterColorHinted, Engyn::Color(1, 0, 0, 1));
  EXPECT_FALSE(tile->LetterColorFilled) << "an empty colour has no value";
  EXPECT_EQ(tile->DisplayOrder, 3);
  auto background = config->Backgrounds.Find("background_pond");
  ASSERT_TRUE(background);
  EXPECT_EQ(background->Image, "pond");
  EXPECT_EQ(background->Particles, "bubbles");
  EXPECT_EQ(background->Type(), VanityItemType::Background);
  auto wheel = config->Wheels.Find("wheel_bark");
  ASSERT_TRUE(wheel);
  EXPECT_EQ(wheel->UnlockValue, "vanity_unlock_reward");
  // A text that is no number gives no value here, not zero, so a caller must check before using
  // it.
  EXPECT_FALSE(wheel->UnlockIntValue());
  ASSERT_TRUE(wheel->PreviewColor);
  // The last two of the eight digits are the alpha: 80 in hexadecimal is 128, and 128 / 255 is
  // about 0.502.
  EXPECT_NEAR(wheel->PreviewColor->a, 128.f / 255.f, 1e-6);
  // The row gives a letter_color and a preview_color, but neither stands in for the preview's
  // letter colour.
  EXPECT_FALSE(wheel->PreviewLetterColor);
  auto tiles = config->GetItemsByType(VanityItemType::Tile);
  ASSERT_TRUE(tiles);
  // The default tile and tile_moss.
  EXPECT_EQ(tiles->size(), 2u);
  // A kind outside the enum gives no list at all, which callers must tell apart from an empty one.
  EXPECT_FALSE(config->GetItemsByType(static_cast<VanityItemType>(7)));
}

TEST_F(VanityConfigTest, ItemWindowsAreExclusiveAndSubscriptionItemsNeverActive) {
  const int64_t start = kStart + 100, end = kStart + 200;
  const std::string window =
      R"("start_timestamp": )" + std::to_string(start) + R"(, "end_timestamp": )" + std::to_string(end);
  // The start of tile_open is the latest moment tested, so a start that counted by itself would
  // keep it inactive throughout.
  auto config = ParseTable(
      Table(TileRow("tile_window", "unlock_by_level", "1", window) + ", " +
            TileRow("tile_open", "unlock_by_level", "1", R"("start_timestamp": )" + std::to_string(end)) +
            ", " + TileRow("tile_empty", "unlock_by_level", "1", R"("end_timestamp": "")") + ", " +
            TileRow("tile_sub", "unlock_by_subscription", "\"\"")));
  ASSERT_TRUE(config);
  struct Case {
    int64_t now;
    bool windowActive;
  };
  // Both ends lie outside the window. Counted from kStart, 100 is inactive, 101 and 199 are active
  // and 200 is inactive again.
  for (const Case& c : {Case{start - 1, false}, Case{start, false}, Case{start + 1, true},
                        Case{end - 1, true}, Case{end, false}}) {
    SCOPED_TRACE(c.now - kStart);
    // The table is parsed once and only the clock moves, so IsActive must look at the time on each
    // call.
    At(c.now);
    EXPECT_EQ(config->Find("tile_window")->IsActive(), c.windowActive);
    EXPECT_TRUE(config->Find("tile_open")->IsActive()) << "a window needs both ends";
    EXPECT_TRUE(config->Find("tile_empty")->IsActive());
    EXPECT_FALSE(config->Find("tile_empty")->TsFinish) << "an empty end is none";
    // This row has no window at all, so its unlock type alone keeps it inactive.
    EXPECT_FALSE(config->Find("tile_sub")->IsActive());
  }
}

TEST_F(VanityConfigTest, SortByDisplayOrderIsStableWithTheIdLast) {
  // The rows are given out of order. tile_b and tile_c share order 1 and are told apart by id,
  // although tile_c comes first in the table; tile_default falls between -1 and 1.
  auto config = ParseTable(Table(TileRow("tile_c", "unlock_by_level", "1", R"("display_order": 1)") + ", " +
                                 TileRow("tile_b", "unlock_by_level", "1", R"("display_order": 1)") + ", " +
                                 TileRow("tile_a", "unlock_by_level", "1", R"("display_order": 2)") + ", " +
                                 TileRow("tile_d", "unlock_by_level", "1", R"("display_order": -1)")));
  ASSERT_TRUE(config);
  // This is a copy, so sorting it leaves the configuration's own list as it was.
  auto tiles = *config->GetItemsByType(VanityItemType::Tile);
  VanityConfig::SortByDisplayOrder(tiles);
  std::vector<std::string> ids;
  for (const auto& t : tiles) ids.push_back(t->Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"tile_d", "tile_default", "tile_b", "tile_c", "tile_a"}));
}

// The shipped table: read whole, with its defaults, and every picture it names ships as a bundle.
TEST_F(VanityConfigTest, TheShippedTableIsReadWholeAndItsPicturesShip) {
  const std::string source = std::string(MG_SOURCE_DIR);
  auto document = Json(Lanternfold::IO::FileUtils::ReadAllText(source + "/content/Resources/game.json"));
  // Parsed as version 1.0, so a shipped item that asks for a later version would be dropped and
  // the counts below would fail.
  auto config = VanityConfigParser::Parse(document->AsDic()->Get("config")->AsDic()->Get("vanity"), "1.0");
  ASSERT_TRUE(config);
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(config->Enabled);
  // The counts include the default items and must change along with the shipped table.
  EXPECT_EQ(config->Tiles.Count(), 3u);
  EXPECT_EQ(config->Backgrounds.Count(), 2u);
  EXPECT_EQ(config->Wheels.Count(), 2u);
  ASSERT_TRUE(config->OpponentDefaultTile);
  std::vector<std::string> pictures;
  for (const auto& tile : config->Tiles)
    pictures.insert(pictures.end(), {tile->ImageBackground, tile->ImageFilled});
  for (const auto& background : config->Backgrounds) pictures.push_back(background->Image);
  for (const auto& wheel : config->Wheels) pictures.push_back(wheel->Image);
  for (const auto& picture : pictures) {
    // An item may leave a picture out; only names that are given must have a bundle.
    if (picture.empty()) continue;
    // A picture called bark would be looked for at content/Bundles/bark_png/bark.bytes.
    EXPECT_TRUE(
        std::filesystem::exists(source + "/content/Bundles/" + picture + "_png/" + picture + ".bytes"))
        << picture;
  }
  auto amber = config->Find("tile_amber");
  ASSERT_TRUE(amber);
  EXPECT_EQ(amber->UnlockType, VanityUnlockType::UnlockByPurchase);
  EXPECT_EQ(config->Find("tile_moss")->UnlockIntValue(), 15);
}
