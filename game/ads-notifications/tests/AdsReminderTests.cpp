/*
 * Checks when the remove-ads reminder appears after an interstitial, what its popup shows and
 * does, and how its settings are read. Start brings up the real installer with a fake shop,
 * tracker and purchase handler, so it must run before Ask or a use of manager or section. The
 * tests steer the reminder through two stored values, the time of the next showing and the ads
 * left until it, and through a pinned clock. Results are read from the section, the tracked
 * events, the error log and the popup stack.
 */
#include <gtest/gtest.h>

#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/ads-notifications/AdsReminderConfigProvider.hpp"
#include "game/ads-notifications/IAdsReminderManager.hpp"
#include "game/ads-notifications/PlayerAdsReminderModel.hpp"
#include "game/ads-notifications/tests/RewardedWorld.hpp"
#include "game/ads-notifications/ui/RemoveAdsReminderPopup.hpp"
#include "game/installers/AdsReminderInstaller.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcesReward.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/IGameStorePurchaseHandler.hpp"
#include "game/store/StoreItemDisplayData.hpp"

using Engyn::Ref;
using Lanternfold::Attributes::AttrDic;
using ResourceType = QPResourcesUtils::ResourceType;

namespace {

// The default settings in Start spell out the same id; the two must stay equal for the offer to be
// found.
constexpr const char* kOffer = "mg.remove_ads";

// Notes each purchase as "product source" and does nothing more. It raises no outcome event
// itself, so a purchase started in a test stays pending.
class RecordingPurchases : public Engyn::Object, public IGameStorePurchaseHandler {
 public:
  OutcomeEvent& OnPurchaseSuccess() override { return _success; }
  OutcomeEvent& OnPurchaseCancel() override { return _cancel; }
  OutcomeEvent& OnPurchaseFailure() override { return _failure; }
  void StartPurchase(const std::string& productId, GameStoreTrackingSource source,
                     Lanternfold::Base::ErrorDelegate) override {
    Started.push_back(productId + " " + GameStoreTrackingSourceName(source));
  }
  std::vector<std::string> Started;

 private:
  OutcomeEvent _success, _cancel, _failure;
};

// The remove-ads offer as the store sells it, its display reward given.
ProductData Offer(const std::string& id, ResourcePool reward) {
  ProductData p;
  p.Product = Lanternfold::Purchase::Product(id, id, 4.99f, "USD", "$4.99");
  auto display = std::make_shared<StoreItemDisplayData>(false, false, false, false);
  // The display reward is what the popup builds its widgets from, so tests vary the pool passed
  // here.
  display->Reward = std::make_shared<ResourcesReward>(std::move(reward), true);
  p.DisplayData = display;
  return p;
}

// The reminder through its installer: the player's section, the settings, the shop with the
// offer, the tracker, and the shipped popup on a real stack.
struct Reminder : ScreenTest::ScreenFixture {
  // Members are built in declaration order and destroyed in reverse, so the log capture and the
  // pinned clock are in place throughout the life of loaded.
  ModelTest::ScopedLogCapture logs;
  RewardedTest::PinnedClock pinned;
  RewardedTest::LoadedGame loaded;
  std::shared_ptr<ModelTest::FakeProductProvider> products =
      std::make_shared<ModelTest::FakeProductProvider>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<RecordingPurchases> purchases = std::make_shared<RecordingPurchases>();
  std::shared_ptr<PlayerAdsReminderModel> section;
  std::shared_ptr<IAdsReminderManager> manager;

  Reminder() {
    // Only stored here; the members it reads, such as loaded.player, are taken as they are when it
    // runs.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Install(std::make_shared<AdsReminderInstaller>());
      c.Bind<PlayerModel>().ToInstance(loaded.player);
      c.Bind<IGameProductProvider>().ToInstance(std::static_pointer_cast<IGameProductProvider>(products));
      c.Bind<Lanternfold::ServerSync::IEventTracker>().ToInstance(
          std::static_pointer_cast<Lanternfold::ServerSync::IEventTracker>(tracker));
      c.Bind<IGameStorePurchaseHandler>().ToInstance(
          std::static_pointer_cast<IGameStorePurchaseHandler>(purchases));
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
    };
  }

  // The order matters: the root must be up before Services can resolve, and the settings and the
  // player's section are filled before the manager is fetched and asked.
  void Start(const std::string& config = R"({"shop_offer_id": "mg.remove_ads"})", bool withOffer = true) {
    if (withOffer) products->Products.push_back(Offer(kOffer, ResourcePool{{"no_ads", 1}, {"gold", 500}}));
    loaded.Level(10);
    StartRoot();
    Lanternfold::Dependency::Services::Resolve<IAdsReminderConfigProvider>()->Parse(
        *RewardedTest::Json(config));
    section = Lanternfold::Dependency::Services::Resolve<PlayerAdsReminderModel>();
    // An empty object stands for a player with no stored reminder, for whom the first interstitial
    // already shows the popup.
    section->Read(*RewardedTest::Json("{}"));
    loaded.player->Sections.Register(section);
    manager = Lanternfold::Dependency::Services::Resolve<IAdsReminderManager>();
  }
  // One closed interstitial asks; a popup shown is taken off again.
  bool Ask() {
    Ref<Engyn::SceneObject> shown = manager->TryShowAdsReminder(nullptr);
    // Settled before popping so that a push under way is finished, and again afterwards so the
    // next Ask starts with an empty stack.
    Settle();
    while (stack->Count() > 0) stack->PopImmediate();
    Settle();
    return static_cast<bool>(shown);
  }
  // Counts tracked openings, so it still tells how often the popup was shown after Ask has taken
  // it off the stack.
  int Opens() const {
    int n = 0;
    for (const auto& e : tracker->Events) n += e.Name == "adsreminderpopup.open";
    return n;
  }
  // Compares whole lines; a message with extra text does not match.
  bool Logged(const std::string& text) const {
    for (const auto& line : logs.log->Errors)
      if (line == text) return true;
    return false;
  }
};

}  // namespace

TEST_F(Reminder, ANewPlayerSeesItThenCountsFiveAdsAndWaitsADay) {
  Start();
  EXPECT_TRUE(Ask()) << "at the first interstitial";
  EXPECT_EQ(Opens(), 1);
  // Worked out after the popup was shown, yet equal to the second, because the clock is pinned and
  // moves only when advanced.
  const int64_t next = Lanternfold::Utils::TimeUtils::Timestamp() + 86400;
  EXPECT_EQ(section->AdsReminderTimestamp, next);
  EXPECT_EQ(section->AdsAmountUntilReminder, 5);
  // Six ads against a count of five: it falls from 5 to 0 and the sixth leaves it at 0, not -1.
  // The popup stays away even at 0, since the day has not passed.
  for (int64_t left : {4, 3, 2, 1, 0, 0}) {
    EXPECT_FALSE(Ask());
    EXPECT_EQ(section->AdsAmountUntilReminder, left);
  }
  // 86399 seconds is one short of the day; the next second reaches 86400 exactly, and that already
  // counts as due.
  pinned.clock->AdvanceWall(86399);
  EXPECT_FALSE(Ask()) << "a second early";
  pinned.clock->AdvanceWall(1);
  EXPECT_TRUE(Ask());
  EXPECT_EQ(Opens(), 2);
}

TEST_F(Reminder, APlayerWithoutAdsNeverSeesItAndCountsNothing) {
  struct Case {
    const char* name;
    ResourceType type;
    int64_t amount;
  };
  Start();
  for (const Case& c : {Case{"the no-ads product owned", ResourceType::NO_ADS, 1},
                        Case{"a timed removal running", ResourceType::TIMED_NO_ADS, 600}}) {
    SCOPED_TRACE(c.name);
    QPResourcesUtils::SetResource(*loaded.player, c.type, c.amount);
    // The time is long past and three ads remain. The unchanged 3 is the telling check, as an ad
    // that counted would leave 2.
    section->SetReminder(0, 3);
    EXPECT_FALSE(Ask());
    EXPECT_EQ(section->AdsAmountUntilReminder, 3);
    EXPECT_EQ(Opens(), 0);
    // Taken back so that the next case rests on its own resource alone.
    QPResourcesUtils::SetResource(*loaded.player, c.type, 0);
  }
}

// The settings name an offer that the shop does not hold. The popup is refused, but the ad still
// counts, from 2 to 1.
TEST_F(Reminder, WithoutTheOfferOnSaleNothingShowsButTheAdCounts) {
  Start(R"({"shop_offer_id": "mg.remove_ads"})", false);
  section->SetReminder(0, 2);
  EXPECT_FALSE(Ask());
  EXPECT_EQ(section->AdsAmountUntilReminder, 1);
  EXPECT_EQ(Opens(), 0);
}

// The reverse case: the product is on sale, but the settings leave out the offer's key.
TEST_F(Reminder, WithNoOfferConfiguredNothingShows) {
  Start("{}");
  EXPECT_FALSE(Ask());
  EXPECT_EQ(Opens(), 0);
}

TEST_F(Reminder, ThePopupShowsThePriceAndAtMostFourRewardsTheNoAdsOneFirst) {
  struct Case {
    const char* name;
    ResourcePool reward;
    size_t widgets;
    bool noAdsFirst;
  };
  // The pool is cut to its first four entries before no_ads is moved to the front. In the first
  // case no_ads is fourth, so it survives the cut and leads; in the second it is fifth, so it is
  // dropped and another resource leads.
  const Case cases[] = {
      {"six resources, no ads fourth",
       ResourcePool{{"gold", 500},
                    {"hint_power_up", 3},
                    {"select_power_up", 2},
                    {"no_ads", 1},
                    {"super_hint_power_up", 1},
                    {"shuffle_power_up", 1}},
       4, true},
      {"no ads beyond the fourth",
       ResourcePool{{"gold", 500},
                    {"hint_power_up", 3},
                    {"select_power_up", 2},
                    {"super_hint_power_up", 1},
                    {"no_ads", 1}},
       4, false},
      {"two resources", ResourcePool{{"gold", 500}, {"no_ads", 1}}, 2, true},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the list instead of adding to it, so a single product carries the offer's id in
    // each round.
    products->Products = {Offer(kOffer, c.reward)};
    // The previous round's showing started a new wait; setting both values to zero makes the
    // reminder due again.
    section->SetReminder(0, 0);
    Ref<Engyn::SceneObject> shown = manager->TryShowAdsReminder(nullptr);
    ASSERT_TRUE(shown);
    Settle();
    host.StepFrames(2);
    Ref<RemoveAdsReminderPopup> popup = shown->GetComponent<RemoveAdsReminderPopup>();
    ASSERT_TRUE(popup && popup->RewardsContainer());
    EXPECT_EQ(popup->PriceText()->Text(), "$4.99");
    Engyn::Transform& container = *popup->RewardsContainer();
    ASSERT_EQ(static_cast<size_t>(container.ChildCount()), c.widgets);
    auto first = container.GetChild(0).GetSceneObject().GetComponent<SimpleResourceWidget>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ResourceType == ResourceType::NO_ADS, c.noAdsFirst);
    while (stack->Count() > 0) stack->PopImmediate();
    Settle();
  }
}

// Pushes the popup directly, because the manager would refuse to show it to a player who owns
// no_ads. The popup must notice for itself that there is nothing to sell, log why and leave the
// stack.
TEST_F(Reminder, ThePopupWithNothingToSellLogsAndLeaves) {
  struct Case {
    const char* name;
    const char* offer;
    int64_t noAds;
    const char* log;
  };
  const Case cases[] = {
      {"ads already removed", kOffer, 1, RemoveAdsReminderPopup::AdsDisabledError},
      {"no such product", "mg.unknown", 0, RemoveAdsReminderPopup::MissingProductError},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written in both cases: the 0 of the second removes what the first granted, so the unknown
    // product is then the only obstacle.
    QPResourcesUtils::SetResource(*loaded.player, ResourceType::NO_ADS, c.noAds);
    auto popup = UIStackControllerExtension::InstantiateAndPushView<RemoveAdsReminderPopup>(
        *stack, RemoveAdsReminderPopup::LoadPrefab(),
        [&c](RemoveAdsReminderPopup& p) { p.Init(nullptr, c.offer); });
    ASSERT_TRUE(popup);
    Settle();
    host.StepFrames(2);
    EXPECT_TRUE(Logged(c.log));
    EXPECT_EQ(stack->Count(), 0) << "off the stack";
  }
  int ours = 0;
  // Counted by prefix, so a repeated or differently worded error from the popup would also raise
  // the total above two.
  for (const auto& line : logs.log->Errors)
    ours += line.rfind("Error when showing RemoveAdsReminderPopup", 0) == 0;
  EXPECT_EQ(ours, 2) << "one each" << ::testing::PrintToString(logs.log->Errors);
}

TEST_F(Reminder, BuyingGoesThroughTheBlockerAndCloseRunsTheAction) {
  Start();
  section->SetReminder(0, 0);
  int closed = 0;
  Ref<Engyn::SceneObject> shown = manager->TryShowAdsReminder([&closed] { ++closed; });
  ASSERT_TRUE(shown);
  Settle();
  host.StepFrames(2);
  Ref<RemoveAdsReminderPopup> popup = shown->GetComponent<RemoveAdsReminderPopup>();
  popup->OnPressBuy();
  Settle();
  host.StepFrames(2);
  // The source's name is part of the record, so this also checks where the purchase is said to
  // come from.
  EXPECT_EQ(purchases->Started, std::vector<std::string>{"mg.remove_ads RemoveAdsReminderPopup"});
  // The recording handler reports no outcome, so nothing here ends the purchase and the blocker
  // stays until the test pops it.
  EXPECT_FALSE(stack->IsTop<RemoveAdsReminderPopup>()) << "the blocker took its place";
  EXPECT_EQ(closed, 0);

  while (stack->Count() > 0) stack->PopImmediate();
  Settle();
  section->SetReminder(0, 0);
  shown = manager->TryShowAdsReminder([&closed] { ++closed; });
  ASSERT_TRUE(shown);
  Settle();
  shown->GetComponent<RemoveAdsReminderPopup>()->OnPressClose();
  host.StepFrames(30);
  // The counter serves both showings, so 1 also proves that neither the purchase nor the popping
  // of the first popup ran its action.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(stack->Count(), 0);
  EXPECT_EQ(Played("btn_close"), 1);
}

// A missing key is silent and a negative number becomes 0 silently; only a wrong kind logs, once
// per key. The last case has three such keys, hence three errors, while the key it leaves out
// reads 3600 without one.
TEST(AdsReminderConfig, KeysReadWithTheirDefaults) {
  ModelTest::ScopedLogCapture logs;
  struct Case {
    const char* name;
    const char* table;
    int64_t between, amount, noAds;
    const char* offer;
    size_t errors;
  };
  const Case cases[] = {
      {"all missing", "{}", 86400, 5, 3600, "", 0},
      {"all given", R"({"time_between_ads_reminder": 60, "amount_ads_between_ads_reminder": 2,
          "no_ads_seconds_for_rewarded_ad": 900, "shop_offer_id": "mg.remove_ads"})",
       60, 2, 900, "mg.remove_ads", 0},
      {"the ad-free period alone", R"({"no_ads_seconds_for_rewarded_ad": 1800})", 86400, 5, 1800, "", 0},
      {"negative counts read 0",
       R"({"time_between_ads_reminder": -5, "amount_ads_between_ads_reminder": -1})", 0, 0, 3600, "", 0},
      {"wrong kinds keep the defaults",
       R"({"time_between_ads_reminder": "soon", "amount_ads_between_ads_reminder": [1],
          "shop_offer_id": 7})",
       86400, 5, 3600, "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logs.log->Errors.clear();
    // A new provider for each case, so a default seen here comes from this Parse and is not left
    // over from the case before.
    AdsReminderConfigProvider config;
    config.Parse(*RewardedTest::Json(c.table));
    EXPECT_EQ(config.TimeBetweenAdsReminder(), c.between);
    EXPECT_EQ(config.AmountAdsBetweenAdsReminder(), c.amount);
    EXPECT_EQ(config.TimeNoAdsForRewardedAd(), c.noAds);
    EXPECT_EQ(config.ShopOfferId(), c.offer);
    EXPECT_EQ(logs.log->Errors.size(), c.errors);
  }
}
