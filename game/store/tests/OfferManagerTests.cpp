// The offer manager over one scripted timeline, on pinned clocks with a seeded draw.
#include <gtest/gtest.h>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/purchase/testing/FakeReceiptValidator.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/store/GameStorePurchaseHandler.hpp"
#include "game/store/StoreHistoryParser.hpp"
#include "game/store/TimedOfferPopupDisplayData.hpp"
#include "game/store/tests/OfferTestSupport.hpp"

namespace {

using namespace OfferTest;

// The scheduled starts are built from the caller's time, so the windows keep their place on the
// pinned clock: s1 covers t+500 to t+2500 and s2 covers t+1000 to t+3000.
std::string TimelineSection(int64_t t) {
  return Section({"p", "q", "s1", "s2"}, R"(
    "offers_globals":[{"key":"max_offers","value":1},{"key":"enabled_groups","value":[1,2]},
                      {"key":"purchase_cooldown","value":5000}],
    "offers_config":[
      {"store_id":"p","group":1,"duration":100,"cooldown":50,"purchase_limit":2},
      {"store_id":"q","group":2,"duration":100,"cooldown":200,"rules":[{"locked":{}}]},
      {"store_id":"s1","group":2,"duration":2000,"rules":[{"start_time":{"timestamp":)" +
                                             std::to_string(t + 500) + R"(}}]},
      {"store_id":"s2","group":2,"duration":2000,"rules":[{"start_time":{"timestamp":)" +
                                             std::to_string(t + 1000) + R"(}}]}])");
}

// Reads the end from the display data the manager writes into. The cast is unchecked, so the
// product asked for must carry timed offer data. An unknown id gives -1, which matches no end used
// here.
int64_t EndOf(const OfferWorld& world, const std::string& id) {
  for (const auto& product : world.products->Products)
    if (product.Product.Id == id)
      return std::static_pointer_cast<TimedOfferItemDisplayData>(product.DisplayData)->EndTimeStamp();
  return -1;
}

TEST(OfferManager, Timeline) {
  OfferWorld world;
  const int64_t t = world.Now();
  world.Configure(TimelineSection(t));
  int started = 0;
  // The event belongs to one manager, so each new manager needs a new subscription. The counter
  // lives outside and keeps adding up across restarts.
  auto wire = [&] {
    world.Wire();
    return world.manager->OnNewOfferStarted().Subscribe(
        [&](const OfferManager::RunningOfferData&) { ++started; });
  };
  // A restart: the running game says goodbye, a new manager takes the same history.
  auto restart = [&] {
    world.events->GameWillRestart().Run();
    // Both services are cleared on the old manager before it is replaced, so that only its
    // successor reacts to later events and purchases.
    world.manager->SetAppEvents(nullptr);
    world.manager->SetPurchaseHandler(nullptr);
    world.manager = std::make_shared<OfferManager>();
  };
  auto sub = wire();

  // Nothing before the game is loaded online with both product lists.
  EXPECT_FALSE(world.manager->TryTriggerOffer());
  world.events->GameWasLoaded().Run();
  EXPECT_FALSE(world.manager->TryTriggerOffer());
  // The two product lists arrive separately: the purchase service's update alone starts nothing,
  // and the store products' update then completes the conditions.
  world.service->Loaded = true;
  world.service->ProductsUpdated().Raise(Purchase::LoadProductsState::Success, std::nullopt);
  EXPECT_TRUE(world.Running().empty());
  world.products->ProductsUpdated().Raise();
  EXPECT_EQ(world.Running(), std::vector<std::string>{"p"}) << "the first complete moment starts one";
  EXPECT_EQ(started, 1);
  EXPECT_EQ(EndOf(world, "p"), t + 100);
  world.products->ProductsUpdated().Raise();
  EXPECT_EQ(started, 1) << "once per load";

  // Max offers 1: no other unscheduled offer.
  world.Advance(10);
  EXPECT_FALSE(world.manager->TryTriggerOffer());

  // Restart inside the window: p runs again with the same end, without a new event.
  restart();
  sub = wire();
  world.Load();
  EXPECT_EQ(world.Running(), std::vector<std::string>{"p"});
  // The restored p raises no start event and its shown count stays 1, since this is the same run
  // continued and not a second one.
  EXPECT_EQ(started, 1);
  EXPECT_EQ(EndOf(world, "p"), t + 100);
  EXPECT_EQ(world.History().GetHistory("p").Shown, 1);

  // Bought in the window: stopped, counted, and not restored.
  world.Advance(20);
  // Bought at t+30, which begins the 5000 s purchase cooldown that lasts until t+5030.
  world.handler->StartPurchase("p", GameStoreTrackingSource::StorePopup, {});
  EXPECT_TRUE(world.Running().empty());
  EXPECT_EQ(world.History().GetPurchaseCount("p"), 1);
  restart();
  sub = wire();
  world.Load();
  EXPECT_TRUE(world.Running().empty());
  // Eligible again at once, but the draw waits for the purchase cooldown.
  EXPECT_FALSE(world.manager->TryTriggerOffer());

  // Two scheduled offers in their windows: the earlier start wins, also in the purchase cooldown,
  // and runs from its scheduled start.
  world.SetNow(t + 1000);
  // At t+1000 both windows are open and the purchase is only 970 s old. s1 started at t+500,
  // before s2, so it is taken first.
  EXPECT_TRUE(world.manager->TryTriggerOffer());
  EXPECT_EQ(world.Running(), std::vector<std::string>{"s1"});
  EXPECT_EQ(EndOf(world, "s1"), t + 2500);
  EXPECT_EQ(world.History().GetOfferStart("s1"), t + 500);
  // Start and trigger are kept apart: the start is the scheduled t+500 and fixes the end at
  // t+2500, while the trigger is the moment the offer was really started.
  EXPECT_EQ(world.History().GetOfferTrigger("s1"), t + 1000);
  // Scheduled offers pass max offers and a busy group.
  world.Advance(1);
  // s2 joins although max offers is 1 and s1 already occupies group 2.
  EXPECT_TRUE(world.manager->TryTriggerOffer());
  EXPECT_EQ(world.Running(), (std::vector<std::string>{"s1", "s2"}));
  // The later triggered is presented.
  ASSERT_TRUE(world.manager->GetLatestTriggeredOfferProductData());
  // s2 was triggered at t+1001 and s1 at t+1000, so s2 is the latest.
  EXPECT_EQ(world.manager->GetLatestTriggeredOfferProductData()->Product.Id, "s2");

  // Both run out at the tick.
  world.SetNow(t + 3000);
  // s1 ended at t+2500 and s2 ends exactly now, which shows that the end itself no longer belongs
  // to the window.
  world.scheduler->Tick();
  EXPECT_TRUE(world.Running().empty());
  EXPECT_FALSE(world.manager->GetLatestTriggeredOfferProductData());

  // Purchase limit 2: bought a second time, p never runs again.
  world.SetNow(t + 6000);
  // The purchase cooldown ended at t+5030, both scheduled windows are over and q is still locked,
  // so p is the only offer left to draw.
  EXPECT_TRUE(world.manager->TryTriggerOffer());
  EXPECT_EQ(world.Running(), std::vector<std::string>{"p"});
  world.handler->StartPurchase("p", GameStoreTrackingSource::StorePopup, {});
  EXPECT_EQ(world.History().GetPurchaseCount("p"), 2);
  world.player->Store.AddLocallyUnlockedOffer("q");
  // The second purchase at t+6000 holds the draw back until t+11000. One second later q is
  // unlocked and p has used up its limit of 2, so the draw can only give q.
  world.SetNow(t + 11001);
  EXPECT_TRUE(world.manager->TryTriggerOffer());
  EXPECT_EQ(world.Running(), std::vector<std::string>{"q"});

  // Cooldown: q rests from S + D to S + D + C.
  world.Advance(100);
  world.scheduler->Tick();
  EXPECT_TRUE(world.Running().empty());
  world.Advance(199);
  // q started at t+11001, ended at t+11101 and rests 200 s. At t+11300 it is still resting; at
  // t+11301 it may run again.
  EXPECT_FALSE(world.manager->TryTriggerOffer());
  world.Advance(1);
  EXPECT_TRUE(world.manager->TryTriggerOffer());
  EXPECT_EQ(world.Running(), std::vector<std::string>{"q"});

  // The server clock set back keeps a running offer and its end.
  const int64_t end = EndOf(world, "q");
  // This puts the clock at t+10301, before q's own start at t+11301, so neither an early clock nor
  // a recomputed window may stop or move the offer.
  world.Advance(-1000);
  world.scheduler->Tick();
  EXPECT_EQ(world.Running(), std::vector<std::string>{"q"});
  EXPECT_EQ(EndOf(world, "q"), end);

  // Any product bought through the handler is counted.
  world.handler->StartPurchase("zz", GameStoreTrackingSource::StorePopup, {});
  EXPECT_EQ(world.History().GetPurchaseCount("zz"), 1);

  // Offline: nothing is restored, ticked or started in that session.
  world.SetNow(end - 50);
  restart();
  world.session->SetSession(Connectivity::SessionMode::Offline);
  sub = wire();
  world.Load();
  EXPECT_TRUE(world.Running().empty());
  EXPECT_TRUE(world.scheduler->items.empty());
  EXPECT_FALSE(world.manager->TryTriggerOffer());
}

TEST(OfferManager, ABusyGroupTakesOnlyScheduledOffersAndThePopupFallsBackToDefault) {
  OfferWorld world;
  const int64_t t = world.Now();
  // Max offers is 5, so the limit leaves room and only the busy group can keep a and b from
  // starting.
  world.Configure(Section({"a", "b", "s"}, R"(
    "offers_globals":[{"key":"max_offers","value":5},{"key":"enabled_groups","value":[1]}],
    "offers_config":[
      {"store_id":"a","group":1,"duration":100},
      {"store_id":"b","group":1,"duration":100},
      {"store_id":"s","group":1,"duration":100,"rules":[{"start_time":{"timestamp":)" +
                                               std::to_string(t) + R"(}}]}])"));
  world.Wire();
  world.Load();
  EXPECT_EQ(world.Running(), std::vector<std::string>{"s"});
  EXPECT_FALSE(world.manager->TryTriggerOffer()) << "group 1 is busy";

  auto fallback = std::make_shared<TimedOfferPopupDisplayData>();
  auto own = std::make_shared<TimedOfferPopupDisplayData>();
  // Without a "default" entry there is nothing to fall back to and the result is null. Once it is
  // added, it answers for both an empty and an unknown id.
  EXPECT_EQ(world.manager->GetPopupDisplayData(""), nullptr);
  world.store->TimedOfferPopupsDisplayData.Add("default", fallback);
  world.store->TimedOfferPopupsDisplayData.Add("gold", own);
  EXPECT_EQ(world.manager->GetPopupDisplayData("gold"), own);
  EXPECT_EQ(world.manager->GetPopupDisplayData(""), fallback);
  EXPECT_EQ(world.manager->GetPopupDisplayData("nope"), fallback);
}

TEST(OfferManager, EqualScheduledStartsPickTheSameOfferWhateverTheConfigurationOrder) {
  // Only the order inside offers_config changes between the two runs. Both offers share start,
  // group and length, and one may run, so the result shows how the tie is settled.
  for (const std::string& order : {std::string("xy"), std::string("yx")}) {
    OfferWorld world;
    const std::string start = std::to_string(world.Now());
    std::string offers;
    for (char id : order) {
      if (!offers.empty()) offers += ",";
      offers += R"({"store_id":")" + std::string(1, id) +
                R"(","group":1,"duration":100,"rules":[{"start_time":{"timestamp":)" + start + "}}]}";
    }
    world.Configure(Section({"x", "y"}, R"("offers_globals":[{"key":"max_offers","value":1},)"
                                        R"({"key":"enabled_groups","value":[1]}],"offers_config":[)" +
                                            offers + "]"));
    world.Wire();
    world.Load();
    EXPECT_EQ(world.Running(), std::vector<std::string>{"x"}) << order;
  }
}

TEST(OfferManager, SettingAServiceAgainSubscribesOnce) {
  OfferWorld world;
  world.Configure(Section({"a"}, R"("offers_globals":[{"key":"max_offers","value":1},)"
                                 R"({"key":"enabled_groups","value":[1]}],)"
                                 R"("offers_config":[{"store_id":"a","group":1,"duration":100}])"));
  world.Wire();
  // A subscription added by each call would count the purchase below more than once, and the
  // expected count of 1 would fail.
  world.manager->SetPurchaseHandler(world.handler);
  world.manager->SetPurchaseHandler(world.handler);
  world.manager->SetAppEvents(world.events);
  world.handler->StartPurchase("a", GameStoreTrackingSource::StorePopup, {});
  EXPECT_EQ(world.History().GetPurchaseCount("a"), 1);
  int started = 0;
  auto sub =
      world.manager->OnNewOfferStarted().Subscribe([&](const OfferManager::RunningOfferData&) { ++started; });
  world.SetNow(world.Now() + 10000);
  world.Load();
  // The same check for the app events: they were set again above, yet one load gives one start.
  EXPECT_EQ(started, 1);
  world.manager->SetPurchaseHandler(nullptr);
  world.handler->StartPurchase("a", GameStoreTrackingSource::StorePopup, {});
  EXPECT_EQ(world.History().GetPurchaseCount("a"), 1) << "a cleared service is no longer heard";
}

}  // namespace

namespace {

using namespace OfferTest;

// Writes down the store history as each save would store it.
class HistorySaver : public Engyn::Object, public IGameSaver {
 public:
  explicit HistorySaver(std::shared_ptr<PlayerModel> player) : _player(std::move(player)) {}
  void SaveGame() override {
    // The history is turned into text at once, so each entry is a snapshot that later changes to
    // the player do not touch.
    Saves.push_back(Attributes::JsonAttrSerializer().SerializeString(
        StoreHistoryParser().Serialize(*_player->GetStoreHistory())));
  }
  // Local saves leave no entry, so the number of entries counts SaveGame calls alone.
  void SaveLocalGame() override {}
  void DeleteLocalGame() override {}
  std::vector<std::string> Saves;

 private:
  std::shared_ptr<PlayerModel> _player;
};

// Both worlds of the test use this configuration, so they differ only in the history they begin
// with.
const std::string kLimited =
    R"("offers_globals":[{"key":"max_offers","value":1},{"key":"enabled_groups","value":[1]}],
  "offers_config":[{"store_id":"p","group":1,"duration":100,"purchase_limit":1}])";

TEST(OfferManager, ALimitedOfferBoughtStaysBoughtAfterAKillAfterTheSuccess) {
  std::string lastSave;
  {
    OfferWorld world;
    world.Configure(Section({"p"}, kLimited));
    auto saver = std::make_shared<HistorySaver>(world.player);
    // This test uses the real purchase handler with the recording saver, so the saves happen where
    // the handler itself makes them.
    auto handler = std::make_shared<GameStorePurchaseHandler>(
        saver, world.player, world.service, world.store,
        std::make_shared<Purchase::Testing::FakeReceiptValidator>(), world.events);
    world.Wire();
    world.manager->SetPurchaseHandler(handler);
    world.Load();
    ASSERT_EQ(world.Running(), std::vector<std::string>{"p"});
    handler->StartPurchase("p", GameStoreTrackingSource::StorePopup, {});
    // The purchase is only started above; this reports its success, under the transaction id that
    // is looked up again after the reload.
    world.service->Complete(Purchase::PurchaseRecord{"p", "t-1", "0123456789abcdef0123456789abcdef"});
    EXPECT_TRUE(world.Running().empty());
    ASSERT_EQ(saver->Saves.size(), 2u);
    lastSave = saver->Saves.back();
    // The handler is declared after the world and so released before it; the manager lets go of it
    // while both still exist.
    world.manager->SetPurchaseHandler(nullptr);
  }
  // The game is killed after the success: the next start reads the last save.
  OfferWorld world;
  // A new world with a new player: only the saved text crosses over, as after a real process end.
  // The history has to be in place before Load lets the manager choose offers.
  world.Configure(Section({"p"}, kLimited));
  PlayerModel::InitData data;
  data.Resources = std::make_shared<ResourcePool>();
  data.StoreHistory = StoreHistoryParser().Deserialize(Attributes::JsonAttrParser().ParseString(lastSave));
  world.player->Init(std::move(data));
  EXPECT_EQ(world.History().GetPurchaseCount("p"), 1);
  EXPECT_TRUE(world.History().HasGranted("t-1"));
  world.Wire();
  // Far beyond the 100 s window, so an offer that is still running cannot explain the result; the
  // purchase count read from the save has to keep p out.
  world.SetNow(world.Now() + 100000);
  world.Load();
  EXPECT_TRUE(world.Running().empty()) << "its limit is reached";
}

}  // namespace
