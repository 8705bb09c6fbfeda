/*
 * Checks when the cosmetics feature and its tutorial are open, and what the tracking sends. The
 * gate tests change the app version, the player's level or the globals and ask the same status
 * object again, which must follow without being rebuilt. The tracking tests read the recorded
 * events back as JSON text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/tests/VanityTestSupport.hpp"

using namespace VanityTest;

namespace {

struct VanityStatusTest : Fixture {};

// Gives only the "vanity" part of the event as text. The comparison is literal, so the order of
// the fields counts too.
std::string Fields(const Lanternfold::ServerSync::FakeEventTracker::TrackedEvent& e) {
  return Text(e.Data->Get("vanity"));
}

}  // namespace

TEST_F(VanityStatusTest, TableTheVersionAndLevelGates) {
  Configure(Table());
  ReadPlayer();
  struct Case {
    const char* version;
    int32_t level;
    bool active;
  };
  // The globals ask for version 3.2 and level 8. Versions are compared part by part: 3.10 passes
  // because 10 is above 2, though as a decimal number it would be below 3.2. An empty version does
  // not pass.
  const Case cases[] = {
      {"3.1.9", 99, false}, {"3.2", 7, false}, {"3.2", 8, true},
      {"3.2.0", 8, true},   {"3.10", 8, true}, {"", 8, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " at " + std::to_string(c.level));
    app->Short = c.version;
    level->Value = c.level;
    // IsEnabled stays true in every row: it follows the table's switch, not the version or the
    // level.
    EXPECT_TRUE(status->IsEnabled());
    EXPECT_EQ(status->Active(), c.active);
    EXPECT_EQ(status->UnlockLevel(), 8);
  }
}

TEST_F(VanityStatusTest, TableTheTutorialWaitsForItsOwnLevelAndTheSwitch) {
  struct Case {
    const char* name;
    std::string globals;
    int32_t level;
    bool active, tutorial;
  };
  // At level 9 the feature is open (minimum 8) but the tutorial still waits for 10. The switch
  // wins over level 50, and an empty minimum version asks for nothing.
  const Case cases[] = {
      {"open, below the tutorial level", Globals(), 9, true, false},
      {"open, at the tutorial level", Globals(), 10, true, true},
      {"switched off",
       R"({"enabled": false, "minimum_level": 1, "minimum_version": "", "minimum_tutorial_level": 1})", 50,
       false, false},
      {"an empty minimum version",
       R"({"enabled": true, "minimum_level": 1, "minimum_version": "", "minimum_tutorial_level": 1})", 1,
       true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(Table("", "", "", c.globals));
    level->Value = c.level;
    EXPECT_EQ(status->Active(), c.active);
    EXPECT_EQ(status->TutorialActive(), c.tutorial);
  }
}

TEST_F(VanityStatusTest, TableWithoutATableTheFeatureIsClosed) {
  // Configure is never called here, so the manager has no table. Even level 99 opens nothing, and
  // the unlock level reads 0.
  EXPECT_FALSE(manager->Config());
  level->Value = 99;
  EXPECT_FALSE(status->IsEnabled());
  EXPECT_FALSE(status->Active());
  EXPECT_FALSE(status->TutorialActive());
  EXPECT_EQ(status->UnlockLevel(), 0);
}

TEST_F(VanityStatusTest, TableTrackingOnPurchaseRewardThenActive) {
  Configure(Table(TileRow("tile_gold", "unlock_by_purchase", R"({"gold": 300})")));
  ReadPlayer();
  // Exactly the price, so the purchase is just covered.
  wallet->Set("gold", 300);
  auto item = Item("tile_gold");
  // The activation runs inside the callback that Purchase calls, so the order of the two events
  // shows that the reward is tracked before it.
  manager->Purchase(
      item, VanityTrackingRewardSource::PURCHASE, [&] { manager->ActivateItem(item); }, nullptr);
  ASSERT_EQ(TrackedNames(), (std::vector<std::string>{"vanity.reward_item", "vanity.active_item"}));
  EXPECT_EQ(Fields(tracker->Events[0]),
            R"({"item_type":"tile","item_id":"tile_gold","reward_source":"purchase"})");
  EXPECT_EQ(Fields(tracker->Events[1]), R"({"item_type":"tile","item_id":"tile_gold"})");
  EXPECT_FALSE(tracker->Events[0].HasDelegate);
}

TEST_F(VanityStatusTest, TableScreenOpenSendsTheSourceInLowerCase) {
  VanityTrackingManager tracking(tracker);
  for (auto source : {VanityTrackingScreenSource::UNKNOWN, VanityTrackingScreenSource::MAIN_MENU,
                      VanityTrackingScreenSource::MAP})
    tracking.ScreenOpen(source);
  ASSERT_EQ(tracker->Events.size(), 3u);
  EXPECT_EQ(tracker->Events[0].Name, "vanity.screen_open");
  EXPECT_EQ(Fields(tracker->Events[0]), R"({"source":"unknown"})");
  EXPECT_EQ(Fields(tracker->Events[1]), R"({"source":"main_menu"})");
  EXPECT_EQ(Fields(tracker->Events[2]), R"({"source":"map"})");
  // Without a tracker the call has to return quietly; reaching the end of the test is the check.
  VanityTrackingManager silent(nullptr);
  silent.ScreenOpen(VanityTrackingScreenSource::MAP);
}
