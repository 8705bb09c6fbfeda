// The offer manager over one scripted timeline, on pinned clocks with a seeded draw.
#include <gtest/gtest.h>

#include "game/store/TimedOfferPopupDisplayData.hpp"
#include "game/store/tests/OfferTestSupport.hpp"

namespace {

using namespace OfferTest;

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
  auto wire = [&] {
    world.Wire();
    return world.manager->OnNewOfferStarted().Subscribe(
        [&](const OfferManager::RunningOfferData&) { ++started; });
  };
  // A restart: the running game says goodbye, a new manager takes the same history.
  auto restart = [&] {
    world.events->GameWillRestart().Run();
    world.manager->SetAppEvents(nullptr);
    world.manager->SetPurchaseHandler(nullptr);
    world.manager = std::make_shared<OfferManager>();
  };
  auto sub = wire();

  // Nothing before the game is loaded online with both product lists.
  EXPECT_FALSE(world.manager->TryTriggerOffer());
  world.events->GameWasLoaded().Run();
  EXPECT_FALSE(world.manager->TryTriggerOffer());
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
  EXPECT_EQ(started, 1);
  EXPECT_EQ(EndOf(world, "p"), t + 100);
  EXPECT_EQ(world.History().GetHistory("p").Shown, 1);

  // Bought in the window: stopped, counted, and not restored.
  world.Advance(20);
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
  EXPECT_TRUE(world.manager->TryTriggerOffer());
  EXPECT_EQ(world.Running(), std::vector<std::string>{"s1"});
  EXPECT_EQ(EndOf(world, "s1"), t + 2500);
  EXPECT_EQ(world.History().GetOfferStart("s1"), t + 500);
  EXPECT_EQ(world.History().GetOfferTrigger("s1"), t + 1000);
  // Scheduled offers pass max offers and a busy group.
  world.Advance(1);
  EXPECT_TRUE(world.manager->TryTriggerOffer());
  EXPECT_EQ(world.Running(), (std::vector<std::string>{"s1", "s2"}));
  // The later triggered is presented.
  ASSERT_TRUE(world.manager->GetLatestTriggeredOfferProductData());
  EXPECT_EQ(world.manager->GetLatestTriggeredOfferProductData()->Product.Id, "s2");

  // Both run out at the tick.
  world.SetNow(t + 3000);
  world.scheduler->Tick();
  EXPECT_TRUE(world.Running().empty());
  EXPECT_FALSE(world.manager->GetLatestTriggeredOfferProductData());

  // Purchase limit 2: bought a second time, p never runs again.
  world.SetNow(t + 6000);
  EXPECT_TRUE(world.manager->TryTriggerOffer());
  EXPECT_EQ(world.Running(), std::vector<std::string>{"p"});
  world.handler->StartPurchase("p", GameStoreTrackingSource::StorePopup, {});
  EXPECT_EQ(world.History().GetPurchaseCount("p"), 2);
  world.player->Store.AddLocallyUnlockedOffer("q");
  world.SetNow(t + 11001);
  EXPECT_TRUE(world.manager->TryTriggerOffer());
  EXPECT_EQ(world.Running(), std::vector<std::string>{"q"});

  // Cooldown: q rests from S + D to S + D + C.
  world.Advance(100);
  world.scheduler->Tick();
  EXPECT_TRUE(world.Running().empty());
  world.Advance(199);
  EXPECT_FALSE(world.manager->TryTriggerOffer());
  world.Advance(1);
  EXPECT_TRUE(world.manager->TryTriggerOffer());
  EXPECT_EQ(world.Running(), std::vector<std::string>{"q"});

  // The server clock set back keeps a running offer and its end.
  const int64_t end = EndOf(world, "q");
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
  EXPECT_EQ(world.manager->GetPopupDisplayData(""), nullptr);
  world.store->TimedOfferPopupsDisplayData.Add("default", fallback);
  world.store->TimedOfferPopupsDisplayData.Add("gold", own);
  EXPECT_EQ(world.manager->GetPopupDisplayData("gold"), own);
  EXPECT_EQ(world.manager->GetPopupDisplayData(""), fallback);
  EXPECT_EQ(world.manager->GetPopupDisplayData("nope"), fallback);
}

TEST(OfferManager, EqualScheduledStartsPickTheSameOfferWhateverTheConfigurationOrder) {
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
  EXPECT_EQ(started, 1);
  world.manager->SetPurchaseHandler(nullptr);
  world.handler->StartPurchase("a", GameStoreTrackingSource::StorePopup, {});
  EXPECT_EQ(world.History().GetPurchaseCount("a"), 1) << "a cleared service is no longer heard";
}

}  // namespace
