// The offers' configuration as the store section writes it.
#include <gtest/gtest.h>

#include "game/store/ActionListParser.hpp"
#include "game/store/OfferParser.hpp"
#include "game/store/RuleListParser.hpp"
#include "game/store/tests/OfferTestSupport.hpp"

namespace {

using namespace OfferTest;

// Parses a whole store section into the world's store and checks the offers model that results:
// globals, offers, rules and end actions. The offers keep asking the same player, so unlocking an
// id changes what an already parsed offer answers, and finishing one offer can make another
// displayable. The second test leaves the optional parts out and then runs the manager over that
// model.
TEST(OffersModel, Parse) {
  OfferWorld world;
  ModelTest::ScopedLogCapture log;
  // Repeated globals differ by key: the last max_offers wins, giving 2, while enabled_groups are
  // joined, so [1,2] and [2,3] give {1, 2, 3}.
  world.Configure(Section({"a", "b"}, R"(
    "offers_globals":[{"key":"max_offers","value":1},{"key":"max_offers","value":2},
                      {"key":"enabled_groups","value":[1,2]},{"key":"enabled_groups","value":[2,3]},
                      {"key":"purchase_cooldown","value":60},{"key":"other","value":5}],
    "offers_config":[
      {"store_id":"a","group":1,"purchase_limit":2,"duration":100,"cooldown":50,
       "rules":[{"level":{"relation":">=","value":1}},{"locked":{}}],
       "at_end_actions":[{"action":"unlock","offer":"b"},{"action":"fly","offer":"x"},
                         {"action":"unlock","offer":"c"}]},
      {"store_id":"b","rules":{"z":{"level":{"relation":">=","value":1}},"y":{"locked":{}}}},
      {"store_id":"a","group":9}])"));
  auto model = world.store->Offers();
  EXPECT_EQ(model->MaxOffers(), 2);
  EXPECT_EQ(model->PurchaseCooldown(), 60);
  EXPECT_EQ(model->GetValidOfferGroups(), (std::set<int32_t>{1, 2, 3}));
  ASSERT_EQ(model->GetOffersEnumerator().size(), 2u);
  EXPECT_EQ(log.log->Errors, std::vector<std::string>{"ERROR: Duplicated offer id: a"});
  auto a = model->TryGetOffer("a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Group(), 1) << "the first of a repeated id is kept";
  EXPECT_EQ(a->PurchaseLimit(), 2);
  EXPECT_EQ(a->Duration(), 100);
  EXPECT_EQ(a->Cooldown(), 50);
  auto b = model->TryGetOffer("b");
  // Keys left out of an offer read as 0.
  EXPECT_EQ(b->Group(), 0);
  EXPECT_EQ(b->Duration(), 0);
  EXPECT_FALSE(model->TryGetOffer("c"));

  // The rules as an object and as a list read alike: level, then locked.
  EXPECT_FALSE(a->CanBeDisplayed());
  EXPECT_FALSE(b->CanBeDisplayed());
  // The locked rule looks at the offer's own id, so unlocking "a" leaves "b" locked.
  world.player->Store.AddLocallyUnlockedOffer("a");
  EXPECT_TRUE(a->CanBeDisplayed());
  EXPECT_FALSE(b->CanBeDisplayed());

  // Bought: no action; finished: every action, in order, the unknown one skipped.
  a->Finished(StopOfferReason::Bought);
  EXPECT_EQ(world.player->Store.LocallyUnlockedOffers(), std::vector<std::string>{"a"});
  a->Finished(StopOfferReason::Finished);
  // "c" is unlocked although the model has no such offer: the action does not look the id up.
  EXPECT_EQ(world.player->Store.LocallyUnlockedOffers(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(b->CanBeDisplayed());
}

TEST(OffersModel, WithoutGlobalsOrRulesOrActions) {
  OfferWorld world;
  world.Configure(Section({"a"}, R"("offers_config":[{"store_id":"a","group":1,"duration":100}])"));
  auto model = world.store->Offers();
  ASSERT_EQ(model->GetOffersEnumerator().size(), 1u);
  EXPECT_TRUE(model->GetValidOfferGroups().empty());
  EXPECT_EQ(model->MaxOffers(), 0);
  EXPECT_TRUE(model->TryGetOffer("a")->CanBeDisplayed()) << "no rules: always displayable";
  // An offer without end actions must accept being finished.
  model->TryGetOffer("a")->Finished(StopOfferReason::Finished);
  // No globals: the offer is in the model but never runs.
  world.Wire();
  // Load raises the events that the manager is attached to in Wire, so it has to come second.
  world.Load();
  EXPECT_FALSE(world.manager->TryTriggerOffer());
  EXPECT_TRUE(world.Running().empty());
}

}  // namespace
