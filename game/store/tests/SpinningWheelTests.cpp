/*
 * Follows the spinning wheel from configuration to reward and tracking. SpinningWheelModel reads
 * themes and entry rows and composes a wheel from them; the manager picks the theme in force,
 * hands out the daily ticket, draws an entry and pays it. WheelFixture supplies the shared clock,
 * wallet, saver and error log that the tests inspect. Manager tests set the clock with At, then
 * call Configure, MakePlayer and MakeManager in that order before running app events or spinning.
 * Gold amounts serve as labels, so a wheel can be compared as a list of numbers.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/store/SpinningWheelModel.hpp"
#include "game/store/SpinningWheelTrackingManager.hpp"
#include "game/store/tests/WheelTestSupport.hpp"

using namespace WheelTest;
using Lanternfold::Attributes::AttrDic;

namespace {

// The text needs a dictionary at its root, since the result of AsDic is dereferenced without a
// check.
SpinningWheelModel ModelOf(const std::string& config) {
  return SpinningWheelModel(*Json(config)->AsDic());
}

// Counts log entries, not occurrences: an error that holds the text twice adds 1.
int ErrorsContaining(const ModelTest::LogCapture& log, const std::string& text) {
  int n = 0;
  for (const auto& e : log.Errors) n += e.find(text) != std::string::npos;
  return n;
}

// Entries of appear weight 1, then of the given appear weight, each giving its own gold amount.
std::string Entries(int always, int pooled, double appearWeight, int goldFrom = 1) {
  // The gold amount numbers the rows. Entries(3, 10, 0.5) gives gold 1 to 3 with appear weight 1
  // and gold 4 to 13 with 0.5, so a test can tell from the amount which group an entry came from.
  std::string rows = "[";
  int gold = goldFrom;
  for (int i = 0; i < always + pooled; ++i, ++gold)
    rows += std::string(i ? "," : "") + R"({"reward": {"gold": )" + std::to_string(gold) +
            R"(}, "weight": 1, "appear_weight": )" +
            (i < always ? std::string("1") : std::to_string(appearWeight)) + "}";
  return rows + "]";
}

// Keeps the order of the wheel, which the composition test relies on, and reads the base reward,
// so an alternative reward plays no part.
std::vector<int64_t> GoldOf(const SpinningWheelList& wheel) {
  std::vector<int64_t> gold;
  for (const auto& data : wheel.DataList()) gold.push_back(data.value->BaseReward().Get("gold"));
  return gold;
}

}  // namespace

// The theme in force: both bounds exclusive, both needed, the first listed wins; else theme 0,
// whatever its own window says.
TEST_F(WheelFixture, SpinningWheelModelThemeWindow) {
  auto model = ModelOf(R"({"spinning_wheel": {"themes": [
      {"id": 1, "start_timestamp": 100, "end_timestamp": 200},
      {"id": 2, "start_timestamp": 150, "end_timestamp": 300},
      {"id": 3, "start_timestamp": 400},
      {"id": 4, "end_timestamp": 900},
      {"id": 5, "start_timestamp": null, "end_timestamp": 900},
      {"id": 0, "start_timestamp": 700, "end_timestamp": 800}]}})");
  struct Case {
    int64_t now;
    int32_t expected;
  };
  // At 160 themes 1 and 2 both fit and the first listed wins; at 200 theme 1 has just ended, so 2
  // takes over. At 500 themes 3, 4 and 5 would fit by their single bound but do not count. At 750
  // the answer is theme 0, inside its own window as well as outside it.
  for (const Case& c : std::vector<Case>{{100, 0},
                                         {101, 1},
                                         {160, 1},
                                         {199, 1},
                                         {200, 2},
                                         {299, 2},
                                         {300, 0},
                                         {500, 0},
                                         {750, 0},
                                         {900, 0}}) {
    At(c.now);
    EXPECT_EQ(model.GetActiveTheme()->Id(), c.expected) << "at " << c.now;
  }
  // Missing and null bounds, and falling back to theme 0, are normal and log nothing; below,
  // asking for an unknown id does log.
  EXPECT_TRUE(logs.log->Errors.empty());

  EXPECT_EQ(model.GetTheme(3)->Id(), 3) << "a theme with one bound is reached by its id";
  EXPECT_EQ(model.GetTheme(42)->Id(), 0);
  ASSERT_EQ(logs.log->Errors.size(), 1u);
  EXPECT_EQ(logs.log->Errors[0], "Couldn't find spinning wheel id - 42. Verify it exists");
}

TEST_F(WheelFixture, SpinningWheelModelThemeFieldsAndPictures) {
  // Theme 0 has a filled normal list beside a single normal picture, and the list wins. Its
  // special list is empty, so there the single picture is used.
  auto model = ModelOf(R"({"spinning_wheel": {"themes": [
      {"id": 0, "cost": "ticket", "rewards": "daily", "popup_background": "bg", "background": "disc",
       "selector": "sel", "wheel_center": "hub", "decoration_top_left": "tl", "decoration_bottom_right": "br",
       "decoration_basic": "dot", "pie_normal_multiple": ["a", "b", "c"], "pie_normal": "ignored",
       "pie_special_multiple": [], "pie_special": "s"},
      {"id": 1, "pie_normal_multiple": [], "pie_special_multiple": []},
      {"id": 2, "pie_normal_multiple": [{"x": 1}, "n"], "pie_special_multiple": ["s1", "s2"]}]}})");
  const auto zero = model.GetTheme(0);
  EXPECT_EQ(zero->Cost(), "ticket");
  EXPECT_EQ(zero->RewardsId(), "daily");
  // Joining the seven names checks them all in one comparison; two swapped fields would change the
  // text.
  EXPECT_EQ(zero->AssetPopupBackground() + zero->AssetWheelBackground() + zero->AssetWheelSelector() +
                zero->AssetWheelCenter() + zero->AssetWheelDecorationTopLeft() +
                zero->AssetWheelDecorationBottomRight() + zero->AssetWheelDecorationBasic(),
            "bgdiscselhubtlbrdot");
  EXPECT_FALSE(zero->TsStart().has_value());
  // Three pictures and index 4: 4 mod 3 is 1, which is "b".
  EXPECT_EQ(zero->GetAssetPieNormal(4), "b") << "pies take the pictures in turn";
  EXPECT_EQ(zero->GetAssetPieSpecial(1), "s") << "the single special picture when the list is empty";

  const auto bare = model.GetTheme(1);
  EXPECT_EQ(bare->AssetWheelPieNormals(), std::vector<std::string>{""}) << "one empty name";
  EXPECT_FALSE(bare->HasCustomAssetPieSpecial());
  EXPECT_EQ(bare->GetAssetPieSpecial(3), "") << "special pies fall back on the normal picture";

  const auto two = model.GetTheme(2);
  EXPECT_EQ(two->AssetWheelPieNormals(), std::vector<std::string>{"n"})
      << "a dictionary element is no picture";
  // Two pictures and index 5: 5 mod 2 is 1, the second one.
  EXPECT_EQ(two->GetAssetPieSpecial(5), "s2");
  EXPECT_EQ(two->GetAssetPieNormal(-3), "n") << "a negative index does not read outside the list";
}

// Always-shown entries first in configuration order, then draws from the pool by appear weight;
// the early stop; a list too short for a wheel; the seed repeats a composition.
TEST_F(WheelFixture, SpinningWheelModelComposition) {
  {
    // The wheel has 8 places. The 3 entries with appear weight 1 take the first ones, which leaves
    // 5 to draw from the 10 pooled rows with gold 4 to 13.
    auto model = ModelOf(WheelConfig(Entries(3, 10, 0.5)));
    model.SeedRandom(3);
    auto wheel = model.GetWheelData("daily", SpinningWheelModel::TOTAL_REWARDS);
    auto gold = GoldOf(wheel);
    ASSERT_EQ(gold.size(), 8u);
    EXPECT_EQ(std::vector<int64_t>(gold.begin(), gold.begin() + 3), (std::vector<int64_t>{1, 2, 3}));
    // A set drops duplicates, so a size of 5 means that no pooled entry was drawn twice.
    std::set<int64_t> drawn(gold.begin() + 3, gold.end());
    EXPECT_EQ(drawn.size(), 5u) << "five different pooled entries";
    for (int64_t g : drawn) EXPECT_GE(g, 4);

    // Seeded again because the first composition has already used up random numbers; without this
    // the second wheel would continue the sequence instead of repeating it.
    model.SeedRandom(3);
    EXPECT_EQ(GoldOf(model.GetWheelData("daily", 8)), gold) << "the same seed composes the same wheel";
  }
  {
    // Eight always-shown entries, then a pooled one, then one more always-shown: composition ends
    // right after the pooled one is walked.
    std::string rows = Entries(8, 1, 0.5);
    // Turns the closing bracket into a comma so that one more row can be appended to the same
    // list.
    rows.back() = ',';
    rows += R"({"reward": {"gold": 99}, "weight": 1, "appear_weight": 1}])";
    auto model = ModelOf(WheelConfig(rows));
    // The wheel is already full when the walk reaches the pooled ninth row, so the row with gold
    // 99 is never added, even though its appear weight is 1.
    EXPECT_EQ(GoldOf(model.GetWheelData("daily", 8)), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  }
  {
    // Five usable entries (one never appears, one weighs nothing): a wheel of five, reported once.
    auto model = ModelOf(WheelConfig(R"([
        {"reward": {"gold": 1}, "weight": 1, "appear_weight": 1},
        {"reward": {"gold": 2}, "weight": 1, "appear_weight": 1},
        {"reward": {"gold": 3}, "weight": 2, "appear_weight": 0.5},
        {"reward": {"gold": 4}, "weight": 2, "appear_weight": 0.25},
        {"reward": {"gold": 5}, "weight": 2, "appear_weight": 0.25},
        {"reward": {"gold": 6}, "weight": 2, "appear_weight": 0},
        {"reward": {"gold": 7}, "weight": 0, "appear_weight": 1}])"));
    EXPECT_EQ(model.GetWheelData("daily", 8).Count(), 5);
    // Composed a second time on purpose: the shortage must not be logged again, as the count of 1
    // below checks.
    EXPECT_EQ(model.GetWheelData("daily", 8).Count(), 5);
    EXPECT_EQ(ErrorsContaining(*logs.log, "fills 5 of 8 pies"), 1);
    EXPECT_EQ(model.GetWheelData("unknown", 8).Count(), 0);
  }
}

// Configuration faults are logged and left out; the wheel still answers.
TEST_F(WheelFixture, SpinningWheelModelBadRows) {
  auto model = ModelOf(R"({"spinning_wheel": {
      "themes": [3, {"id": 1, "rewards": "daily"}, {"id": 1, "rewards": "other"}],
      "daily": [7, {"reward": [1], "weight": 1, "appear_weight": 1},
                {"reward": {"gold": -5}, "weight": 1, "appear_weight": 1},
                {"reward": {"gold": 5}, "alternative_reward": "x", "weight": 1, "appear_weight": 1},
                {"reward": {"gold": 6}, "weight": 1, "appear_weight": 1}],
      "broken": {"a": 1},
      "config": {"daily_reward_video_ads_max_free_spins": "2"}}})");
  EXPECT_EQ(model.Themes().size(), 1u) << "a theme that is no dictionary, and a repeated id, are left out";
  // Of two themes with the same id the first one stays, so the rewards are "daily" and not
  // "other".
  EXPECT_EQ(model.GetTheme(1)->RewardsId(), "daily");
  ASSERT_NE(model.Entries("daily"), nullptr);
  EXPECT_EQ(model.Entries("daily")->size(), 1u);
  // A reward list that is a dictionary is treated as absent, while a list with bad rows keeps its
  // good ones.
  EXPECT_EQ(model.Entries("broken"), nullptr);
  // The setting is written as the text "2" and still reads as a number.
  EXPECT_EQ(model.DailyRewardAdsFreeMaxSpins(), 2);
  EXPECT_EQ(ErrorsContaining(*logs.log, "does not read and is left out"), 4);
  // Already logged before theme 0 is asked for below.
  EXPECT_EQ(ErrorsContaining(*logs.log, "no theme 0"), 1);

  // Without theme 0 the fallback is an empty theme: nothing to win, no ticket to spend.
  auto fallback = model.GetTheme(0);
  EXPECT_EQ(fallback->Id(), 0);
  EXPECT_EQ(fallback->RewardsId(), "");
  EXPECT_EQ(model.GetWheelData(fallback->RewardsId(), 8).Count(), 0);
}

// The daily ticket on game-was-loaded: one for any number of missed server days, none for a day
// in the future (a clock set back), none twice a day; tracked and saved.
TEST_F(WheelFixture, SpinningWheelManagerDailyTicket) {
  struct Case {
    const char* name;
    int storedDay;  // relative to today
    int64_t tickets;
  };
  for (const Case& c : std::vector<Case>{
           {"yesterday", -1, 1}, {"three days ago", -3, 1}, {"today", 0, 0}, {"a future day", 2, 0}}) {
    SCOPED_TRACE(c.name);
    At(kStart + 12 * 3600);
    Configure();
    MakePlayer(SavedDay(c.storedDay), {{"ticket", 0}});
    // Clears what making the player may have recorded, so the counts below cover just the
    // manager's work.
    wallet->Changes.clear();
    saver->Saves = 0;
    MakeManager();
    appEvents->GameWasLoaded().Run();
    EXPECT_EQ(Held("ticket"), c.tickets);
    EXPECT_EQ(wallet->Count("daily_reward"), c.tickets);
    EXPECT_EQ(saver->Saves, c.tickets) << "a granted ticket is saved at once";
    // A grant moves the stored date to today. Without one the date stays as saved, so the future
    // day is kept and not pulled back to today.
    const YearMonthDay expected =
        c.tickets ? YearMonthDay::NowServer()
                  : YearMonthDay::FromDateTime(
                        Lanternfold::Utils::TimeUtils::GetDateTime(kStart + c.storedDay * kDay));
    EXPECT_EQ(player->Store.SpinningWheelData()->DailyRewardLastAcquiredDate(), expected);

    appEvents->GameWasLoaded().Run();
    EXPECT_EQ(Held("ticket"), c.tickets) << "a second load the same day";
  }

  // A new player has had today's ticket day; the next server day gives one, in the theme then in
  // force (day 1 noon is inside theme 7's window).
  At(kStart + 12 * 3600);
  Configure();
  MakePlayer();
  MakeManager();
  appEvents->GameWasLoaded().Run();
  EXPECT_EQ(Held("ticket") + Held("trivia_ticket"), 0);
  // Exactly 24 hours later, so the server day has changed once and the theme has changed with it;
  // the ticket kind follows the theme at the time of the grant.
  At(kStart + kDay + 12 * 3600);
  appEvents->GameWasLoaded().Run();
  EXPECT_EQ(Held("trivia_ticket"), 1);
  EXPECT_EQ(Held("ticket"), 0);
  EXPECT_EQ(manager->ActiveTicket(), ResourceType::TRIVIA_SPINNING_WHEEL_TICKET);
}

// One daily check however often the app events are set, and none once the manager is gone.
TEST_F(WheelFixture, SpinningWheelManagerHooksOnce) {
  At(kStart + 3600);
  Configure();
  MakePlayer(SavedDay(-1));
  MakeManager();
  // Repeated calls with the same events must replace the hook rather than add another.
  manager->SetAppEvents(appEvents);
  manager->SetAppEvents(appEvents);
  appEvents->GameWasLoaded().Run();
  EXPECT_EQ(wallet->Count("daily_reward"), 1);

  auto other = std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  manager->SetAppEvents(other);
  // The player is due a ticket again, so a hook that outlived the manager would have something to
  // grant. Both event objects are run, the earlier one and the one set last, and the count has to
  // stay at 1.
  MakePlayer(SavedDay(-1));
  manager.reset();
  appEvents->GameWasLoaded().Run();
  other->GameWasLoaded().Run();
  EXPECT_EQ(wallet->Count("daily_reward"), 1);
}

// A spin grants the entry's reward as evaluated now, then takes one ticket, never below 0.
TEST_F(WheelFixture, SpinningWheelManagerSpin) {
  At(kStart + 3600);
  // One row makes the draw certain. Its base reward can be taken once, which lets the second grant
  // show the switch to the alternative.
  Configure(WheelConfig(
      R"([{"reward": {"no_ads": 1}, "alternative_reward": {"gold": 300}, "weight": 1, "appear_weight": 1}])"));
  MakePlayer("", {{"ticket", 1}, {"gold", 0}});
  MakeManager();
  const auto theme = manager->ActiveTheme();

  // Nothing has been composed yet, so the draw gives null and logs an error instead of failing.
  EXPECT_EQ(manager->NextReward(), nullptr);
  EXPECT_EQ(ErrorsContaining(*logs.log, SpinningWheelManager::NoWheelText), 1);

  std::vector<int32_t> composed;
  SpinningWheelEntryPtr drawn;
  // Subscribed before the wheel is made, or its update would be missed. The results are declared
  // before the subscriptions because the callbacks write to them by reference.
  auto updated =
      manager->RewardsUpdated().Subscribe([&](const SpinningWheelList& l) { composed.push_back(l.Count()); });
  auto completed = manager->DrawCompleted().Subscribe([&](const SpinningWheelEntryPtr& e) { drawn = e; });
  // Eight entries are asked for but one row exists, so the update carries a wheel of one.
  manager->GenerateNewRewards(*theme, SpinningWheelModel::TOTAL_REWARDS);
  EXPECT_EQ(composed, std::vector<int32_t>{1});
  // The drawn entry arrives through DrawCompleted, which is why drawn is checked next. Drawing
  // does not pay; GiveReward does that in a separate call.
  manager->GetRandomRewardFromThePool();
  ASSERT_TRUE(drawn);

  EXPECT_TRUE(manager->CanSpin(*theme));
  manager->GiveReward(*theme, drawn);
  EXPECT_EQ(Held("no_ads"), 1) << "the base reward while the player has no no-ads";
  EXPECT_EQ(Held("ticket"), 0);
  EXPECT_FALSE(manager->CanSpin(*theme));
  EXPECT_EQ(wallet->Count("spinning_wheel"), 2) << "the reward and the ticket";

  // The same entry now pays 300 gold, because the choice between base and alternative is made at
  // the grant and not at the draw. GiveReward also pays with no ticket left, so it is up to the
  // caller to ask CanSpin first.
  manager->GiveReward(*theme, drawn);
  EXPECT_EQ(Held("gold"), 300) << "the alternative once the base is refused";
  EXPECT_EQ(Held("no_ads"), 1);
  EXPECT_EQ(Held("ticket"), 0) << "never below 0";
  EXPECT_EQ(wallet->Count("spinning_wheel"), 3) << "no ticket taken, none tracked";

  manager->GiveReward(*theme, nullptr);
  EXPECT_EQ(wallet->Count("spinning_wheel"), 3) << "a draw that gave nothing grants nothing";
}

// Spins and videos: a ticket of the theme, or videos left for the wheel's source.
TEST_F(WheelFixture, SpinningWheelManagerCanSpinOrWatch) {
  At(kStart + 3600);
  Configure();
  struct Case {
    int64_t tickets;
    int32_t videos;
    bool canSpin, canWatch;
  };
  // Tickets and videos are judged apart: 2 tickets allow a spin with no video left, and 3 videos
  // allow watching but not spinning.
  for (const Case& c : std::vector<Case>{{2, 0, true, false}, {0, 3, false, true}, {0, 0, false, false}}) {
    MakePlayer("", {{"ticket", c.tickets}});
    ads->Remaining = c.videos;
    MakeManager();
    EXPECT_EQ(manager->CanSpin(*manager->ActiveTheme()), c.canSpin) << c.tickets;
    EXPECT_EQ(manager->CanWatchAd(), c.canWatch) << c.videos;
  }
  EXPECT_EQ(game->SpinningWheelModel()->DailyRewardAdsFreeMaxSpins(), 3);
  // Asks a RewardedAdsManager built here, not the fixture's ads object whose Remaining was set
  // above.
  EXPECT_EQ(RewardedAdsManager().GetRemainingAds(AdsSource::DailyReward), 0) << "no video can play here";
}

// The draw follows the weights and keeps the drawn entry on the wheel.
TEST_F(WheelFixture, SpinningWheelManagerDraws) {
  At(kStart + 3600);
  // The weights add up to 4, so gold 3 should win 2/4 of 10000 draws, or 5000, and gold 1 should
  // win 1/4, or 2500.
  Configure(WheelConfig(R"([
      {"reward": {"gold": 1}, "weight": 1, "appear_weight": 1},
      {"reward": {"gold": 2}, "weight": 1, "appear_weight": 1},
      {"reward": {"gold": 3}, "weight": 2, "appear_weight": 1}])"));
  MakePlayer();
  MakeManager();
  // The wheel must exist before the loop, which dereferences NextReward each time without a null
  // check.
  manager->GenerateNewRewards(*manager->ActiveTheme(), 8);
  std::map<int64_t, int> wins;
  for (int i = 0; i < 10000; ++i) ++wins[manager->NextReward()->BaseReward().Get("gold")];
  // The standard deviation is 50 here and about 43 for gold 1, so a margin of 250 is at least five
  // deviations and chance alone will hardly ever fail the test.
  EXPECT_NEAR(wins[3], 5000, 250);
  EXPECT_NEAR(wins[1], 2500, 250);
  // Still three entries after 10000 draws, so drawing does not remove the winner.
  EXPECT_EQ(manager->List()->Count(), 3);
}

TEST_F(WheelFixture, SpinningWheelTrackingEvents) {
  MakePlayer();
  // Level 12 is expected in the spin and reward events but not in the open event.
  player->SetHighestLevelNotCompleted(12);
  auto tracker = std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  SpinningWheelTrackingManager tracking(tracker, player);
  tracking.TrackOpenUI("DailyTicket");
  tracking.TrackSpinStart(SpinningWheelTrackingSpinningSource::VideoAd);
  // A pool with one resource is sent as its bare amount, 150, without the resource's name.
  tracking.TrackRewardGiven(ResourcePool{{"gold", 150}});
  ASSERT_EQ(tracker->Events.size(), 3u);
  // Indexes the events directly, so the size is asserted first. The comparison is on text, which
  // makes the order of the keys part of what is checked.
  auto json = [&](size_t i) {
    return tracker->Events[i].Name + " " +
           Lanternfold::Attributes::JsonAttrSerializer().SerializeString(tracker->Events[i].Data);
  };
  EXPECT_EQ(json(0), R"(spinningwheel.open {"spinningwheel":{"source":"DailyTicket"}})");
  EXPECT_EQ(json(1), R"(spinningwheel.spinstarted {"spinningwheel":{"spin_source":"VideoAd","level":12}})");
  EXPECT_EQ(json(2), R"(spinningwheel.rewards_given {"spinningwheel":{"resources":150,"level":12}})");
}
