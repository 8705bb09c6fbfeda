// The subscription perks' two popups over a real screen stack: the daily reward (at most four
// rewards shown, all granted on the claim) and the offer (its texts, its purchase through the
// blocker, its reminder and the offer of a product not on sale).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/utils/TimeUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "game/store/SubscriptionsPlayerData.hpp"
#include "game/store/SubscriptionsTrackingManager.hpp"
#include "game/store/tests/StoreSupport.hpp"
#include "game/store/ui/PurchaseBlockerController.hpp"
#include "game/store/ui/SubscriptionsDailyRewardPopup.hpp"
#include "game/store/ui/SubscriptionsReminderPopup.hpp"
#include "game/store/ui/SubscriptionsReminderPopupInserter.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace {

using namespace StoreTest;
using Source = SubscriptionsTrackingScreenSource;

class WalletLog : public Engyn::Object, public IEconomyTracker {
 public:
  void TrackEconomy(const EconomyTrackData& change) override { Changes.push_back(change); }
  std::vector<EconomyTrackData> Changes;
};

std::string Settings(const std::string& dailyReward, int tickets) {
  return R"({"subscriptions": {"config": [
      {"key": "extra_daily_spin_ticket", "value": )" +
         std::to_string(tickets) + R"(}, {"key": "store_icon", "value": "sub_icon"},
      {"key": "daily_reward", "value": )" +
         dailyReward + R"(}, {"key": "time_between_purchase_reminder", "value": 86400}]}})";
}

// The small catalogue with a subscription product on sale.
Catalogue WithSubscription(bool freePeriod) {
  Catalogue c = SmallCatalogue();
  const std::string row = std::string(R"({"store_id": "mg.sub", "display_order": 3, "enabled": true,
      "subscription": true, "free_period": )") +
                          (freePeriod ? "true" : "false") + "},";
  c.Section.insert(c.Section.find('[') + 1, row);
  c.Products.push_back({"mg.sub", "Sub", 4.99f, "USD", "$4.99"});
  return c;
}

struct SubscriptionPopups : StoreFixture {
  static constexpr int64_t kNow = 1000;
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock scopedClock{clock};
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<SubscriptionsPlayerData> data = std::make_shared<SubscriptionsPlayerData>();
  std::shared_ptr<WalletLog> wallet = std::make_shared<WalletLog>();
  std::shared_ptr<SubscriptionsManager> subscriptions = std::make_shared<SubscriptionsManager>();

  void Begin(const std::string& settings, const Catalogue& catalogue = WithSubscription(false)) {
    At(kNow);
    moreBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<SubscriptionsManager>().ToInstance(subscriptions);
    };
    // The product list by hand: the store's own leaves subscriptions out while the feature is off.
    fixedProducts = std::make_shared<FixedProducts>();
    for (const auto& product : catalogue.Products)
      if (product.Id == "mg.sub") {
        ::ProductData data;
        data.Product = product;
        fixedProducts->List.push_back(data);
      }
    Start(catalogue);
    subscriptions->SetServices(game, playerModel, data, storeModel, fixedProducts,
                               std::make_shared<SubscriptionsTrackingManager>(tracker), wallet);
    subscriptions->Init();
    game->Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(settings));
  }
  void At(int64_t timestamp) {
    clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + timestamp * Engyn::Clock::TicksPerSecond);
  }
  void Step() {
    host.StepFrames(30);
    Settle();
  }
  Ref<SubscriptionsDailyRewardPopup> OpenDailyReward() {
    auto popup = UIStackControllerExtension::InstantiateAndPushView<SubscriptionsDailyRewardPopup>(
        *stack, SubscriptionsDailyRewardPopup::LoadPrefab(),
        [this](SubscriptionsDailyRewardPopup& p) { p.Init([this] { subscriptions->GiveDailyReward(); }); });
    Step();
    return popup;
  }
  std::vector<std::string> Shown(const Ref<SubscriptionsDailyRewardPopup>& popup) const {
    std::vector<std::string> names;
    for (const auto& widget : popup->Widgets())
      names.push_back(widget->ResourceName() + " " + widget->AmountLabel()->Text());
    return names;
  }
  static std::string TextOf(const Ref<Lanternfold::Locale::LocalizedTextMesh>& label) {
    return label ? label->Text() : "<none>";
  }
};

// The shown pool is the reward with its tickets, cut at four; the claim grants the whole reward
// and the tickets once, each tracked under "subscription", and closes.
TEST_F(SubscriptionPopups, DailyRewardShowsFourAtMostAndGrantsAll) {
  struct Case {
    std::string reward;
    int tickets;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {R"({"gold": 50, "hint_power_up": 2})", 1, {"gold 50", "hint_power_up 2", "ticket 1"}},
      {R"({"gold": 50, "hint_power_up": 2, "super_hint_power_up": 1, "star": 3, "trivia_ticket": 1})",
       2,
       {"gold 50", "hint_power_up 2", "super_hint_power_up 1", "star 3"}},
  };
  Begin(Settings(cases[0].reward, cases[0].tickets));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reward);
    game->Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(Settings(c.reward, c.tickets)));
    data->PendingDailyReward = true;
    wallet->Changes.clear();
    const ResourcePool before = playerModel->Resources();
    const int closes = Played("btn_close");

    auto popup = OpenDailyReward();
    ASSERT_TRUE(popup);
    EXPECT_EQ(Shown(popup), c.shown);
    // A refill in the same frame: the widgets going away are not counted against the four.
    popup->UpdateRewardsData();
    EXPECT_EQ(Shown(popup), c.shown);

    popup->ClaimButton()->OnClick().Invoke();
    popup->OnPressClaim();
    Step();
    EXPECT_EQ(CountOnStack<SubscriptionsDailyRewardPopup>(), 0);
    EXPECT_EQ(Played("btn_close"), closes + 1);
    EXPECT_FALSE(data->PendingDailyReward);
    const ResourcePool reward = subscriptions->Config().DailyRewards;
    for (const auto& [name, amount] : reward.Entries())
      EXPECT_EQ(playerModel->Resources().Get(name), before.Get(name) + amount) << name;
    EXPECT_EQ(playerModel->Resources().Get("ticket"), before.Get("ticket") + c.tickets);
    ASSERT_EQ(wallet->Changes.size(), reward.Entries().size() + 1) << "granted once, each tracked";
    for (const auto& change : wallet->Changes) EXPECT_EQ(change.Category, "subscription");
  }
}

// The offer from the shop: tracked, its texts from the settings and the product (with or without
// a free period), the purchase behind the blocker with the popup's own source.
TEST_F(SubscriptionPopups, OfferTextsAndPurchase) {
  Begin(Settings(R"({"gold": 50, "hint_power_up": 2, "super_hint_power_up": 1})", 2));
  struct Case {
    bool freePeriod;
    std::string price, subscribe;
  };
  for (const Case& c : {Case{true, "Free trial, then $4.99 a month", "Start free trial"},
                        Case{false, "$4.99 a month", "Subscribe"}}) {
    SCOPED_TRACE(c.price);
    StoreParser(storeModel)
        .Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(WithSubscription(c.freePeriod).Section));
    stack->Clear();
    tracker->Events.clear();
    auto popup = SubscriptionsReminderPopup::TryShowSubscriptionPopup(*subscriptions, *stack, Source::SHOP);
    Step();
    ASSERT_TRUE(popup);
    EXPECT_EQ(TopAs<SubscriptionsReminderPopup>(), popup);
    ASSERT_EQ(Tracked("subscriptions.screen_open"), 1);
    EXPECT_EQ(Json(tracker->Events.back().Data), R"({"subscriptions":{"source":"shop"}})");
    EXPECT_EQ(TextOf(popup->PriceText()), c.price);
    EXPECT_EQ(TextOf(popup->CoinsText()), "50 gold");
    EXPECT_EQ(TextOf(popup->HintsText()), "3 hints") << "hints and super hints together";
    EXPECT_EQ(TextOf(popup->SpinsText()), "2 extra wheel spins");
    EXPECT_EQ(TextOf(popup->SubscribeText()), c.subscribe);
  }

  // A second tap while the blocker takes over buys nothing more.
  auto popup = TopAs<SubscriptionsReminderPopup>();
  ASSERT_TRUE(popup);
  popup->PurchaseButton()->OnClick().Invoke();
  popup->OnPressPurchase();
  Step();
  EXPECT_TRUE(TopAs<PurchaseBlockerController>());
  EXPECT_EQ(CountOnStack<SubscriptionsReminderPopup>(), 0);
  EXPECT_EQ(std::count(service->Calls.begin(), service->Calls.end(), "Purchase mg.sub"), 1);

  // Its outcome carries the popup as the purchase's source.
  std::string cancelled;
  auto listening = handler->OnPurchaseCancel().Subscribe(
      [&](const std::string& productId, const std::string& source) { cancelled = productId + " " + source; });
  service->Cancel("mg.sub");
  Step();
  EXPECT_EQ(cancelled, "mg.sub SubscriptionsReminderPopup");
  EXPECT_EQ(CountOnStack<PurchaseBlockerController>(), 0);
}

TEST_F(SubscriptionPopups, CloseRunsTheCloseActionOnce) {
  Begin(Settings(R"({"gold": 50})", 1));
  int closed = 0;
  auto popup = UIStackControllerExtension::InstantiateAndPushView<SubscriptionsReminderPopup>(
      *stack, SubscriptionsReminderPopup::LoadPrefab(),
      [&](SubscriptionsReminderPopup& p) { p.Init([&] { ++closed; }, "mg.sub"); });
  Step();
  ASSERT_TRUE(popup && popup->HasProduct());
  popup->CloseButton()->OnClick().Invoke();
  popup->OnPressClose();
  Step();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Played("btn_close"), 1);
  EXPECT_EQ(stack->Count(), 0);
  EXPECT_TRUE(service->Calls.empty() || service->Calls.back() != "Purchase mg.sub");
}

// A product that is not on sale: the offer opens nothing and tracks nothing; a popup set up with
// it anyway logs the error and leaves the stack at once, the view under it shown again.
TEST_F(SubscriptionPopups, AnOfferWithoutItsProduct) {
  Begin(Settings(R"({"gold": 50})", 1), SmallCatalogue());
  EXPECT_FALSE(SubscriptionsReminderPopup::TryShowSubscriptionPopup(*subscriptions, *stack, Source::SHOP));
  EXPECT_EQ(Tracked("subscriptions.screen_open"), 0);

  ModelTest::ScopedLogCapture logs;
  auto below = OpenDailyReward();
  ASSERT_TRUE(below);
  UIStackControllerExtension::InstantiateAndPushView<SubscriptionsReminderPopup>(
      *stack, SubscriptionsReminderPopup::LoadPrefab(),
      [](SubscriptionsReminderPopup& p) { p.Init(nullptr, "mg.gone"); });
  Step();
  EXPECT_EQ(stack->Count(), 1);
  EXPECT_EQ(TopAs<SubscriptionsDailyRewardPopup>(), below);
  EXPECT_TRUE(below->GetSceneObject().ActiveInHierarchy());
  ASSERT_EQ(logs.log->Errors.size(), 1u);
  EXPECT_EQ(logs.log->Errors[0], "Error when showing SubscriptionsReminderPopup: Product doesnt exist");
}

// The reminder, were its inserter started: the offer from the reminder, then none until the
// interval has passed.
TEST_F(SubscriptionPopups, TheReminderWaitsItsInterval) {
  Begin(Settings(R"({"gold": 50})", 1));
  SubscriptionsReminderPopupInserter inserter;
  EXPECT_EQ(inserter.State(), PopupInserter::InternalState::NOT_READY);
  inserter.Start();
  Step();
  EXPECT_TRUE(TopAs<SubscriptionsReminderPopup>());
  EXPECT_EQ(data->PurchaseReminderTimestamp, kNow + 86400);
  ASSERT_EQ(Tracked("subscriptions.screen_open"), 1);
  EXPECT_EQ(Json(tracker->Events.back().Data), R"({"subscriptions":{"source":"reminder"}})");
  stack->Clear();

  At(kNow + 86400);
  EXPECT_FALSE(SubscriptionsReminderPopup::TryShowPurchaseReminder(*subscriptions, *stack));
  At(kNow + 86401);
  EXPECT_TRUE(SubscriptionsReminderPopup::TryShowPurchaseReminder(*subscriptions, *stack));
  EXPECT_EQ(data->PurchaseReminderTimestamp, kNow + 86401 + 86400);
  EXPECT_EQ(Tracked("subscriptions.screen_open"), 2);
}

}  // namespace
