// Offers chained by their at-end actions, through the manager and the store history.
#include <gtest/gtest.h>

#include "game/store/tests/OfferTestSupport.hpp"

namespace {

using namespace OfferTest;

// A ends after 100 s: it unlocks B, removes C's unlock and rests C; B needs its unlock.
const std::string kChain = R"(
  "offers_globals":[{"key":"max_offers","value":3},{"key":"enabled_groups","value":[1,2,3]}],
  "offers_config":[
    {"store_id":"a","group":1,"duration":100,"cooldown":1000,
     "at_end_actions":[{"action":"unlock","offer":"b"},{"action":"remove_unlock","offer":"c"},
                       {"action":"start_cooldown","offer":"c"},{"action":"start_cooldown","offer":"zz"}]},
    {"store_id":"b","group":2,"duration":100,"rules":[{"locked":{}}]},
    {"store_id":"c","group":3,"duration":100,"cooldown":500,"rules":[{"locked":{}}]}])";

TEST(OfferActions, Chain) {
  OfferWorld world;
  ModelTest::ScopedLogCapture log;
  world.Configure(Section({"a", "b", "c"}, kChain));
  world.player->Store.AddLocallyUnlockedOffer("c");
  world.Wire();
  world.Load();
  // Only A and C hold; the draw starts one, the next trigger the other.
  world.manager->TryTriggerOffer();
  EXPECT_EQ(world.Running().size(), 2u);
  EXPECT_FALSE(world.manager->HasRunningOffer("b"));

  world.Advance(100);
  world.scheduler->Tick();
  // A and C both ran out; A's actions ran: B unlocked, C locked and resting.
  EXPECT_TRUE(world.Running().empty());
  EXPECT_EQ(world.player->Store.LocallyUnlockedOffers(), std::vector<std::string>{"b"});
  EXPECT_EQ(log.log->Errors,
            std::vector<std::string>{"trying to start offer cooldown : zz, but the offer doesn't exists"});
  auto c = world.store->Offers()->TryGetOffer("c");
  EXPECT_EQ(world.History().GetOfferStart("c"), world.Now() - 100);
  EXPECT_TRUE(world.manager->ShouldOfferBeRunningOrInCooldown(*c));
  EXPECT_TRUE(world.manager->TryTriggerOffer());
  EXPECT_EQ(world.Running(), std::vector<std::string>{"b"});

  // C's cooldown survives a fresh manager over the same history.
  world.player->Store.AddLocallyUnlockedOffer("c");
  world.manager->SetAppEvents(nullptr);
  world.manager = std::make_shared<OfferManager>();
  world.Wire();
  world.Load();
  world.manager->TryTriggerOffer();
  EXPECT_FALSE(world.manager->HasRunningOffer("c"));
  world.Advance(499);
  EXPECT_TRUE(world.manager->ShouldOfferBeRunningOrInCooldown(*c));
  world.Advance(1);
  EXPECT_FALSE(world.manager->ShouldOfferBeRunningOrInCooldown(*c));
}

TEST(OfferActions, ACooldownSetOnARunningOfferEndsItAtTheNextTickWithItsOwnActions) {
  OfferWorld world;
  world.Configure(Section({"a", "c"}, R"(
    "offers_globals":[{"key":"max_offers","value":2},{"key":"enabled_groups","value":[1,2]}],
    "offers_config":[
      {"store_id":"a","group":1,"duration":10,"at_end_actions":[{"action":"start_cooldown","offer":"c"}]},
      {"store_id":"c","group":2,"duration":1000,"cooldown":50,"at_end_actions":[{"action":"unlock","offer":"x"}]}])"));
  world.Wire();
  world.Load();
  world.manager->TryTriggerOffer();
  ASSERT_EQ(world.Running().size(), 2u);
  std::vector<std::string> stopped;
  auto sub = world.manager->OnRunningOfferStopped().Subscribe(
      [&](const OfferManager::RunningOfferData& d) { stopped.push_back(d.Offer->ProductId()); });
  world.Advance(10);
  world.scheduler->Tick();
  EXPECT_EQ(stopped, std::vector<std::string>{"a"});
  EXPECT_EQ(world.Running(), std::vector<std::string>{"c"}) << "the pass collected its stops first";
  world.Advance(1);
  world.scheduler->Tick();
  EXPECT_EQ(stopped, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(world.player->Store.LocallyUnlockedOffers(), std::vector<std::string>{"x"});
}

}  // namespace
