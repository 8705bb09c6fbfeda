/*
 * Checks the subscription rules below the popups: how settings are read, when the daily reward and
 * the purchase reminder are given out, and how the player's sections are saved. The fixture wires
 * a manager to a player, a parsed store, a hand-filled product list and a recording tracker, then
 * parses the configuration last. The tests keep hold of the same player data and product list the
 * manager was given, so they steer it by changing those directly. Time comes from the clock the
 * test sets, and tracked events add up over a whole test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/StoreParser.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "game/store/SubscriptionsPlayerData.hpp"
#include "game/store/SubscriptionsTrackingManager.hpp"
#include "game/store/tests/ListedProducts.hpp"
#include "game/store/tests/WheelTestSupport.hpp"
#include "game/store/ui/SubscriptionsReminderPopupInserter.hpp"

using namespace WheelTest;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::JsonAttrSerializer;
using Lanternfold::Attributes::MakeAttr;

namespace {

// The argument is pasted in as raw JSON, so the same wrapper serves an array of key and value rows
// and a plain object.
std::string SubscriptionsTable(const std::string& config) {
  return R"({"subscriptions": {"config": )" + config + "}}";
}

// The ids mix a number and a string on purpose, as both must be matched. The reward holds five
// resources, which the two tickets bring to six entries.
const char* kRows = R"([
    {"key": "minimum_level", "value": 10}, {"key": "minimum_version", "value": "1.2"},
    {"key": "vanity_discount", "value": 20.5}, {"key": "no_ads", "value": true},
    {"key": "extra_daily_spin_ticket", "value": 2}, {"key": "store_icon", "value": "sub_icon"},
    {"key": "daily_reward", "value": {"gold": 50, "hint_power_up": 2, "super_hint_power_up": 1, "timed_no_ads": 60, "trivia_ticket": 1}},
    {"key": "time_between_purchase_reminder", "value": 86400},
    {"key": "enable_by_id", "value": true}, {"key": "enabled_ids", "value": [42, "7"]}])";

struct SubscriptionsFixture : WheelFixture {
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<SubscriptionsPlayerData> data = std::make_shared<SubscriptionsPlayerData>();
  std::shared_ptr<StoreModel> store = std::make_shared<StoreModel>();
  std::shared_ptr<StoreTest::ListedProducts> products = std::make_shared<StoreTest::ListedProducts>();
  std::shared_ptr<SubscriptionsManager> subscriptions = std::make_shared<SubscriptionsManager>();

  // The manager gets its services, then Init, then the configuration: settings arrive through the
  // game model's parse, so a test can parse again later to replace them.
  void Start(const std::string& config = SubscriptionsTable(kRows)) {
    StoreParser(store).Parse(
        Json(R"({"items": [{"store_id": "mg.sub", "subscription": true, "enabled": true}]})"));
    ::ProductData product;
    product.Product = Lanternfold::Purchase::Product("mg.sub", "Sub", 4.99f, "USD", "$4.99");
    products->List.push_back(product);
    // No tickets at the start, so the 2 held after a claim are exactly what was granted.
    MakePlayer("", {{"ticket", 0}});
    subscriptions->SetServices(game, player, data, store, products,
                               std::make_shared<SubscriptionsTrackingManager>(tracker), wallet);
    subscriptions->Init();
    game->Parse(Json(config));
  }
  int ScreenOpens() const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise. Nothing clears the events, so later
    // expectations include earlier openings.
    for (const auto& e : tracker->Events) n += e.Name == SubscriptionsTrackingManager::ScreenOpenEvent;
    return n;
  }
};

}  // namespace

// The settings read at each parse of the configuration, as rows or as a dictionary.
TEST_F(SubscriptionsFixture, SubscriptionsConfigReadsEveryKey) {
  Start();
  const auto& config = subscriptions->Config();
  EXPECT_EQ(config.MinLevel, 10);
  EXPECT_EQ(config.MinVersion, "1.2");
  EXPECT_DOUBLE_EQ(config.VanityDiscount, 20.5);
  EXPECT_TRUE(config.NoAds);
  EXPECT_EQ(config.ExtraDailySpinTicket, 2);
  EXPECT_EQ(config.StoreIcon, "sub_icon");
  EXPECT_EQ(config.DailyRewards.Get("gold"), 50);
  EXPECT_EQ(config.TimeBetweenPurchaseReminder, 86400);
  EXPECT_TRUE(config.EnableById());
  EXPECT_TRUE(config.IsUserIdEnabled(42));
  // Listed as the string "7" in the rows, yet found by number.
  EXPECT_TRUE(config.IsUserIdEnabled(7));
  EXPECT_FALSE(config.IsUserIdEnabled(8));
  // Turning on the lookup by id does not make the feature itself enabled.
  EXPECT_FALSE(config.Enabled());

  // The dictionary form, with two keys only: the ticket count falls from 2 to 0 instead of
  // surviving from the first parse.
  game->Parse(Json(SubscriptionsTable(R"({"minimum_level": 3, "store_icon": "other"})")));
  EXPECT_EQ(subscriptions->Config().MinLevel, 3);
  EXPECT_EQ(subscriptions->Config().StoreIcon, "other");
  EXPECT_EQ(subscriptions->Config().ExtraDailySpinTicket, 0) << "the settings are replaced as a whole";

  auto display = subscriptions->GetSubscriptionStoreDisplayData("mg.sub", *store);
  ASSERT_TRUE(display);
  EXPECT_EQ(display->ProductType, StoreProductType::SUBSCRIPTION_ITEM);
}

// Switched off: no gate opens, no perk applies, the reminder never starts, and the wheel still
// offers its videos. The arithmetic still holds for when it is switched on.
TEST_F(SubscriptionsFixture, SubscriptionsOff) {
  Start();
  SubscriptionsFeatureStatus status;
  EXPECT_FALSE(status.IsEnabled());
  EXPECT_FALSE(status.IsSubscriptionActive());
  EXPECT_FALSE(status.IsEnabledByConfig());

  subscriptions->OnANewDay();
  EXPECT_FALSE(subscriptions->PendingDailyReward()) << "no subscriber, no daily reward";
  // Without a pending reward the claim is a no-op, so the wallet records nothing.
  subscriptions->GiveDailyReward();
  EXPECT_TRUE(wallet->Changes.empty());

  SubscriptionsReminderPopupInserter inserter;
  EXPECT_EQ(inserter.State(), PopupInserter::InternalState::NOT_READY);
  EXPECT_EQ(ScreenOpens(), 0);

  Configure();
  ads->Remaining = 3;
  MakeManager();
  // The settings say no_ads is true, but with no active subscription that must not take the
  // wheel's videos away.
  EXPECT_TRUE(manager->CanWatchAd());

  // A daily reward of five resources: all five and the tickets granted, each tracked.
  data->PendingDailyReward = true;
  // The manager's pool is not cut; the limit of four belongs to the popup that shows it.
  EXPECT_EQ(subscriptions->DailyRewardsShown().Entries().size(), 6u) << "the five and the tickets";
  EXPECT_EQ(subscriptions->DailyRewardsShown().Get("ticket"), 2);
  // The claim goes by the pending flag alone: it grants here although the feature is off and no
  // subscription is active.
  subscriptions->GiveDailyReward();
  EXPECT_EQ(Held("gold"), 50);
  EXPECT_EQ(Held("hint_power_up"), 2);
  EXPECT_EQ(Held("super_hint_power_up"), 1);
  EXPECT_EQ(Held("timed_no_ads"), 60);
  EXPECT_EQ(Held("trivia_ticket"), 1);
  EXPECT_EQ(Held("ticket"), 2);
  // One wallet change per resource: five from the reward plus one for the tickets.
  EXPECT_EQ(wallet->Count("subscription"), 6);
  EXPECT_FALSE(subscriptions->PendingDailyReward());
  subscriptions->GiveDailyReward();
  EXPECT_EQ(wallet->Count("subscription"), 6) << "claimed once";

  // A reminder shown at 1000 with a day between reminders: the next one only after 87400.
  At(1000);
  // Taking the reminder does three things at once: it returns the product to offer, tracks the
  // opening and moves the next time to 1000 + 86400 = 87400.
  EXPECT_EQ(subscriptions->TryTakePurchaseReminder(), "mg.sub");
  EXPECT_EQ(data->PurchaseReminderTimestamp, 87400);
  EXPECT_EQ(ScreenOpens(), 1);
  At(87400);
  // The stored time itself is still too early; the clock has to be past it.
  EXPECT_FALSE(subscriptions->CanShowPurchaseReminder());
  EXPECT_EQ(subscriptions->TryTakePurchaseReminder(), "");
  At(87401);
  // Asking does not take the reminder: no further opening is tracked, as the count below is still
  // 1.
  EXPECT_TRUE(subscriptions->CanShowPurchaseReminder());
  EXPECT_EQ(JsonAttrSerializer().SerializeString(tracker->Events[0].Data),
            R"({"subscriptions":{"source":"reminder"}})");

  // An offer whose product is not on sale opens nothing and tracks nothing.
  products->List.clear();
  // An empty id is the answer for "nothing to offer", and the opening is tracked only once a
  // product is found.
  EXPECT_EQ(subscriptions->TryOpenSubscriptionOffer(SubscriptionsTrackingScreenSource::SHOP), "");
  EXPECT_EQ(ScreenOpens(), 1);
}

// The saved sections: days read as the server day they hold, or as today when missing or
// unreadable; both sections written back as read.
TEST_F(WheelFixture, WheelSavesRoundTrip) {
  At(kStart + 3600);
  // Taken once while the clock stands still, so the fallback days compare equal in each case.
  const YearMonthDay today = YearMonthDay::NowServer();
  struct Case {
    const char* section;
    YearMonthDay date, adsDate;
  };
  // The two days fall back separately: a good date is kept when the ads date is missing. February
  // 30 has all its fields but is no real day, so it counts as unreadable, as does a section that
  // is an array.
  for (
      const Case& c : std::vector<Case>{
          {R"({"date": {"year": 2025, "month": 12, "day": 30}})", {2025, 12, 30}, today},
          {R"({"date": {"year": 2025, "month": 12, "day": 30}, "ads_date_key": {"year": 2025, "month": 11, "day": 2}})",
           {2025, 12, 30},
           {2025, 11, 2}},
          {R"({"date": {"y": 1}, "ads_date_key": "k"})", today, today},
          {R"({"date": {"year": 2025, "month": 2, "day": 30}})", today, today},
          {R"({"date": "yesterday"})", today, today},
          {R"([1, 2])", today, today},
          {R"({})", today, today}}) {
    SpinningWheelPlayerModel wheel;
    wheel.Parse(Json(c.section));
    EXPECT_EQ(wheel.DailyRewardLastAcquiredDate(), c.date) << c.section;
    EXPECT_EQ(wheel.DailyRewardAdsLastResetDate(), c.adsDate) << c.section;
    SpinningWheelPlayerModel again;
    // Parsing what was just written must give the same days, including those that came from the
    // fallback.
    again.Parse(wheel.Serialize());
    EXPECT_EQ(again.DailyRewardLastAcquiredDate(), c.date);
    EXPECT_EQ(again.DailyRewardAdsLastResetDate(), c.adsDate);
  }
  SpinningWheelPlayerModel wheel;
  wheel.Parse(Json(R"({"date": {"year": 2025, "month": 12, "day": 30}})"));
  // The ads day was missing, so the server day set above, 2026-01-01, is written out in full. The
  // literal also pins the key names and their order, which saved games depend on.
  EXPECT_EQ(JsonAttrSerializer().SerializeString(wheel.Serialize()),
            R"({"date":{"year":2025,"month":12,"day":30},"ads_date_key":{"year":2026,"month":1,"day":1}})");

  SubscriptionsPlayerData data;
  auto document =
      Json(R"({"subscriptions": {"pending_daily_reward": true, "purchase_reminder_timestamp": 87400}})");
  // Read and Write work on the whole document and find their own section in it.
  data.Read(*document->AsDic());
  auto out = MakeAttr<AttrDic>();
  data.Write(*out);
  EXPECT_EQ(JsonAttrSerializer().SerializeString(out),
            R"({"subscriptions":{"pending_daily_reward":true,"purchase_reminder_timestamp":87400}})");
  // Reading into used data: a document without the section resets both fields instead of leaving
  // the earlier values.
  data.Read(*MakeAttr<AttrDic>());
  EXPECT_FALSE(data.PendingDailyReward);
  EXPECT_EQ(data.PurchaseReminderTimestamp, 0);
}
