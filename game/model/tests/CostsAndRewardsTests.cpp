/*
 * Exercises how prices are checked, paid, discounted and parsed, and how rewards are credited,
 * mostly against a real player model. Validation answers through a completion callback, so the
 * tests pass in a small recorder and then inspect whether it was called and with which error; null
 * means success. Resource costs answer before the call returns, while purchase costs hand the
 * question to a store delegate and answer when the store does. A fake store keeps that callback so
 * a test can decide when and how it replies. The later tests cover the parsers that build costs
 * and rewards from JSON, and rank lookups.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/FamilyParser.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "game/model/CostExtensions.hpp"
#include "game/model/ModelException.hpp"
#include "game/model/NotEnoughResourcesError.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PurchaseCost.hpp"
#include "game/model/PurchaseCostFactory.hpp"
#include "game/model/PurchaseCostParser.hpp"
#include "game/model/PurchaseError.hpp"
#include "game/model/RankedRewards.hpp"
#include "game/model/ResourceException.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/model/ResourcesCostParser.hpp"
#include "game/model/ResourcesReward.hpp"
#include "game/model/ResourcesRewardParser.hpp"

namespace {

using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrPtr;
using Entries = std::vector<ResourcePool::Entry>;

AttrPtr<Attr> Json(std::string_view text) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(text);
}

// The result a validation hands to its completion.
struct Result {
  // Needed beside the error, because a null error alone can't tell a success from a completion
  // that was never run.
  bool called = false;
  ModelErrorPtr error;
  // The callback captures this object by address, so the recorder must stay in place and outlive
  // the last possible answer, including one a fake store holds back.
  ICost::Completion Completion() {
    return [this](const ModelErrorPtr& e) {
      called = true;
      error = e;
    };
  }
};

// GoogleTest builds a new fixture object for each test, so each one starts with its own player and
// no balance carries over.
class CostsTest : public ::testing::Test {
 protected:
  PlayerModel player;
};

TEST_F(CostsTest, ValidationReportsExactlyTheShortfall) {
  player.Resources().Add("gold", 100);
  Result enough, short_;
  ResourcesCost(ResourcePool{{"gold", 100}}).Validate(player, enough.Completion());
  // The player holds 100 gold and no star, so the error must list the difference for each
  // resource: 120 - 100 = 20 gold and 1 - 0 = 1 star.
  ResourcesCost(ResourcePool{{"gold", 120}, {"star", 1}}).Validate(player, short_.Completion());
  EXPECT_TRUE(enough.called);
  EXPECT_EQ(enough.error, nullptr);
  auto missing = std::dynamic_pointer_cast<NotEnoughResourcesError>(short_.error);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->MissingResources.Entries(), (Entries{{"gold", 20}, {"star", 1}}));
  EXPECT_EQ(missing->ToString(), "Not enough resources. Missing resources: [ResourcePool: gold=20, star=1]");

  // A cost is free both when its pool is empty and when its entries are all zero. Either way the
  // completion must still run, with a null error.
  for (const ResourcePool& free : {ResourcePool{}, ResourcePool{{"gold", 0}, {"star", 0}}}) {
    Result r;
    ResourcesCost(free).Validate(player, r.Completion());
    EXPECT_TRUE(r.called && !r.error) << free.ToString();
  }
}

TEST_F(CostsTest, ValidateWithoutACompletionChecksNothing) {
  int heard = 0;
  auto sub = player.Resources().Modified().Subscribe([&] { ++heard; });
  // The player owns nothing, so 999 gold would be refused if anyone were listening. With a null
  // completion the call must simply return, without calling it and without raising a modification
  // event.
  ResourcesCost(ResourcePool{{"gold", 999}}).Validate(player, nullptr);
  EXPECT_EQ(heard, 0);
}

TEST_F(CostsTest, SpendingWithoutEnoughThrowsAndChangesNothing) {
  player.Resources().Add("gold", 100);
  // A try block rather than EXPECT_THROW, because both the message and the error object carried by
  // the exception are checked.
  try {
    ResourcesCost(ResourcePool{{"gold", 120}, {"star", 1}}).Spend(player);
    FAIL() << "no exception";
  } catch (const ModelException& e) {
    EXPECT_STREQ(e.what(), "Not enough resources. Missing resources: [ResourcePool: gold=20, star=1]");
    EXPECT_NE(std::dynamic_pointer_cast<NotEnoughResourcesError>(e.Error()), nullptr);
  }
  // The gold stays at 100: a spend that fails on one resource must not take part of the price from
  // another.
  EXPECT_EQ(player.Resources().Entries(), (Entries{{"gold", 100}}));

  std::vector<std::string> spent;
  // Subscribed after the refused spend, so the list holds just the successful one. The event
  // carries the amount taken, 30, not the balance of 70 that remains.
  auto sub = player.Resources().Spend().Subscribe(
      [&](std::string_view n, int64_t a) { spent.push_back(std::string(n) + " " + std::to_string(a)); });
  ResourcesCost(ResourcePool{{"gold", 30}}).Spend(player);
  EXPECT_EQ(player.Resources().Get("gold"), 70);
  EXPECT_EQ(spent, (std::vector<std::string>{"gold 30"}));
}

// The balance goes 50 - 20 = 30, then the price of 40 is refused and leaves 30, then 10 is taken
// without a completion and leaves 20. The second call depends on the first having really spent.
TEST_F(CostsTest, ValidateAndSpendSpendsOnlyAfterAGoodValidation) {
  player.Resources().Add("gold", 50);
  Result ok, refused;
  CostExtensions::ValidateAndSpend(std::make_shared<ResourcesCost>(ResourcePool{{"gold", 20}}), player,
                                   ok.Completion());
  CostExtensions::ValidateAndSpend(std::make_shared<ResourcesCost>(ResourcePool{{"gold", 40}}), player,
                                   refused.Completion());
  EXPECT_TRUE(ok.called && !ok.error);
  EXPECT_TRUE(refused.called && refused.error);
  EXPECT_EQ(player.Resources().Get("gold"), 30);
  CostExtensions::ValidateAndSpend(std::make_shared<ResourcesCost>(ResourcePool{{"gold", 10}}), player,
                                   nullptr);
  EXPECT_EQ(player.Resources().Get("gold"), 20) << "no completion still spends";
}

// The discounted price is rounded to a whole amount, with halves going to the even neighbour: 5 at
// 50% is 2.5 and becomes 2, 7 at 50% is 3.5 and becomes 4, 10 at 25% is 7.5 and becomes 8.
// Ordinary rounding up of halves would break the first case.
TEST_F(CostsTest, Discounts) {
  struct Case {
    int64_t gold;
    double discount;
    int64_t after;
  };
  for (const auto& c :
       std::vector<Case>{{5, 50, 2}, {7, 50, 4}, {6, 50, 3}, {7, 0, 7}, {10, 100, 0}, {10, 25, 8}}) {
    ResourcesCost cost(ResourcePool{{"gold", c.gold}});
    cost.ApplyDiscount(c.discount);
    EXPECT_EQ(cost.CostPool.Get("gold"), c.after) << c.gold << " less " << c.discount << "%";
  }
  ResourcesCost cost(ResourcePool{{"gold", 10}});
  // Taking 150% off 10 would leave a price of -5, so it throws instead of producing a cost that
  // pays the player.
  EXPECT_THROW(cost.ApplyDiscount(150), ResourceException);
}

// A purchase delegate that remembers the request and answers when told.
struct FakeStore {
  std::vector<std::string> asked;
  // Holds one callback at a time: a new request replaces the previous one, so a test must answer a
  // purchase before starting the next if it wants both answered.
  Lanternfold::Base::ErrorDelegate pending;
  bool withoutCompletion = false;
  PurchaseDelegate Delegate() {
    return [this](const std::string& id, Lanternfold::Base::ErrorDelegate finished) {
      asked.push_back(id);
      // Read before the move on the next line, since a moved-from callable no longer tells whether
      // one was given.
      withoutCompletion = !finished;
      pending = std::move(finished);
    };
  }
};

// Walks through the forms a store answer can take: an empty error and no error at all both become
// null, while a real error is wrapped with its code and message intact.
TEST_F(CostsTest, PurchaseCostAnswersWithTheStoresResult) {
  FakeStore store;
  PurchaseCostFactory factory(store.Delegate());

  Result success;
  // The returned pointer is dropped at the end of this statement, yet the answer arrives later.
  // The pending callback therefore must not rely on the caller keeping the cost alive.
  factory.CreatePurchaseCost("pack.gold")->Validate(player, success.Completion());
  EXPECT_EQ(store.asked, (std::vector<std::string>{"pack.gold"}));
  EXPECT_FALSE(success.called) << "the store answers later";
  store.pending(Lanternfold::Base::Error());
  EXPECT_TRUE(success.called);
  EXPECT_EQ(success.error, nullptr) << "an empty error is a success";

  Result none;
  factory.CreatePurchaseCost("pack.gold")->Validate(player, none.Completion());
  store.pending(std::nullopt);
  EXPECT_TRUE(none.called && !none.error);

  Result failed;
  factory.CreatePurchaseCost("pack.gold")->Validate(player, failed.Completion());
  store.pending(Lanternfold::Base::Error(7, "cancelled"));
  auto error = std::dynamic_pointer_cast<PurchaseError>(failed.error);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->Error.Code, 7);
  EXPECT_EQ(error->Error.Msg, "cancelled");

  // A missing completion has to reach the store as a missing one. Wrapping null in a callback of
  // its own would hide from the store that nobody is waiting.
  factory.CreatePurchaseCost("pack.gems")->Validate(player, nullptr);
  EXPECT_TRUE(store.withoutCompletion);

  Result immediate;
  PurchaseCost("pack.gold", nullptr).Validate(player, immediate.Completion());
  EXPECT_TRUE(immediate.called && !immediate.error) << "without a delegate, null at once";
}

// The same helper must cope with a cost that answers late: it reports nothing on return and passes
// the success on only once the store has replied. Factory and cost are both temporaries here.
TEST_F(CostsTest, ValidateAndSpendOfAPurchaseWaitsForTheStore) {
  FakeStore store;
  Result result;
  CostExtensions::ValidateAndSpend(PurchaseCostFactory(store.Delegate()).CreatePurchaseCost("pack"), player,
                                   result.Completion());
  EXPECT_FALSE(result.called);
  store.pending(std::nullopt);
  EXPECT_TRUE(result.called && !result.error);
}

// The "type" text selects the parser and "value" holds what that parser reads: a dictionary of
// amounts for resources, a product id for purchases.
TEST(CostParsersTest, TheFamilyBuildsByType) {
  FakeStore store;
  auto factory = std::make_shared<PurchaseCostFactory>(store.Delegate());
  Lanternfold::Attributes::FamilyParser<std::shared_ptr<ICost>> family(
      {std::make_shared<ResourcesCostParser>(), std::make_shared<PurchaseCostParser>(factory)});

  auto resources = std::dynamic_pointer_cast<ResourcesCost>(
      family.Parse(Json(R"({"type": "resources", "value": {"gold": 25, "star": 1}})")));
  ASSERT_NE(resources, nullptr);
  EXPECT_EQ(resources->ToString(), "[ResourcePool: gold=25, star=1]");

  auto purchase = std::dynamic_pointer_cast<PurchaseCost>(
      family.Parse(Json(R"({"type": "purchase", "value": "pack.big"})")));
  ASSERT_NE(purchase, nullptr);
  EXPECT_EQ(purchase->ProductId(), "pack.big");
  PlayerModel player;
  purchase->Validate(player, nullptr);
  EXPECT_EQ(store.asked, (std::vector<std::string>{"pack.big"})) << "built over the factory's delegate";

  // Empty text and a null attribute mean that no cost is configured and give null; only a type
  // without a matching parser is an error.
  EXPECT_EQ(family.Parse(Json("")), nullptr);
  EXPECT_EQ(family.Parse(nullptr), nullptr);
  try {
    static_cast<void>(family.Parse(Json(R"({"type": "x", "value": 1})")));
    FAIL() << "no exception";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "No parser for type 'x' found.");
  }
}

// Raising one pool to 15 gold must leave the other pool and the reward itself at 10, or one caller
// could change what later callers receive.
TEST(RewardsTest, ResourcesRewardHandsOutCopies) {
  auto reward = std::dynamic_pointer_cast<ResourcesReward>(
      ResourcesRewardParser().Parse(Json(R"({"enabled": true, "rewards": {"gold": 10, "star": 2}})")));
  ASSERT_NE(reward, nullptr);
  EXPECT_TRUE(reward->IsEnabled());
  ResourcePool first = reward->Resources();
  ResourcePool second = reward->Resources();
  first.Add("gold", 5);
  EXPECT_EQ(second.Get("gold"), 10);
  EXPECT_EQ(reward->Resources().Entries(), (Entries{{"gold", 10}, {"star", 2}}));
  // Without an "enabled" key the reward counts as disabled, so configuration has to switch it on
  // explicitly.
  EXPECT_FALSE(ResourcesRewardParser().Parse(Json(R"({"rewards": {"gold": 1}})"))->IsEnabled());

  PlayerModel player;
  EXPECT_EQ(reward->Obtain(player, "pack"), nullptr);
  EXPECT_EQ(player.Resources().Entries(), (Entries{{"gold", 10}, {"star", 2}}));
}

// The configuration does contain a band starting at rank 1, yet the lookup must take the no-reward
// path and the band walk must visit nothing.
TEST(RankedRewardsTest, WithoutSourcesEveryLookupHasNoReward) {
  RankedRewards ranked(
      *Json(R"({"events": {"ranking": [{"minimum_rank": 1, "reward": {"gold": 5}}]}})")->AsDic());
  bool rewarded = false, none = false;
  ranked.withReward(
      "events", 1, [&](const ResourcePool&) { rewarded = true; }, [&] { none = true; });
  EXPECT_FALSE(rewarded);
  EXPECT_TRUE(none);
  int bands = 0;
  // The comma expression counts the visit and then returns false, so a count of zero proves the
  // callback never ran.
  ranked.foreachRankReward("events", [&](int32_t, int32_t, const ResourcePool&) { return ++bands, false; });
  EXPECT_EQ(bands, 0);
  // Both callbacks are optional; a null one must be skipped, not called.
  ranked.withReward("events", 1, nullptr, nullptr);
}

}  // namespace
