/*
 * Checks the QPResourcesUtils functions that turn resource names into types, texts and prices, and
 * those that change a wallet. A change can be tracked in two ways, and both are covered: a test
 * passes its own tracker and reads what it collected, or it asks for the root's tracker and reads
 * the fixture's tracked list. The last tests reach the same wallet and tracking code through a
 * player's store. Many expectations are plain text, which lets unlike results share one table or
 * list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/board/IBoardTrackingInfoHelper.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/IPlayerResources.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourceException.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/store/OfferItemDisplayData.hpp"

namespace ModelTest {
namespace {

using Type = QPResourcesUtils::ResourceType;
using Size = QPResourcesUtils::ResourceIconSize;
using Entries = std::vector<ResourcePool::Entry>;

// The least that the wallet functions need: a bare pool without a player or services. The pool is
// public, so a test can fill it and read it back directly.
class Wallet : public IPlayerResources {
 public:
  explicit Wallet(ResourcePool pool = {}) : pool(std::move(pool)) {}
  ResourcePool& Resources() override { return pool; }
  ResourcePool pool;
};

// Gives the enum's number as text, not the stored name, so a type can sit in a text comparison
// without relying on the name functions under test.
std::string Name(Type t) {
  return std::to_string(static_cast<int>(t));
}

// No root is installed here, so there is no cosmetic manager and "tile_red" is an unknown name.
// ItemsAndUnknownNames asks for the same name with a manager bound and gets VANITY_ITEM.
TEST(QPResourcesUtilsTest, Vocabulary) {
  struct Case {
    const char* what;
    // Held as a function and called in the loop at the end, so building the table runs none of the
    // code under test.
    std::function<std::string()> got;
    std::string expected;
  };
  // Names must match in case, so "Gold" is not GOLD. The value 42 lies outside the name tables and
  // gives the fallback text instead of failing. LIVE takes the singular for exactly 1, so 0 is
  // plural like 5, and a type without a text of its own, such as STAR, gives an empty string.
  const std::vector<Case> cases = {
      {"\"gold\" is GOLD", [] { return Name(QPResourcesUtils::ResourceNameToType("gold")); },
       Name(Type::GOLD)},
      {"\"Gold\" is NONE", [] { return Name(QPResourcesUtils::ResourceNameToType("Gold")); },
       Name(Type::NONE)},
      {"\"none\" is NONE", [] { return Name(QPResourcesUtils::ResourceNameToType("none")); },
       Name(Type::NONE)},
      {"an item without a cosmetic manager is NONE",
       [] { return Name(QPResourcesUtils::ResourceNameToType("tile_red")); }, Name(Type::NONE)},
      {"stored name of VANITY_ITEM", [] { return QPResourcesUtils::ResourceTypeToName(Type::VANITY_ITEM); },
       "none"},
      {"stored name of NONE", [] { return QPResourcesUtils::ResourceTypeToName(Type::NONE); }, "none"},
      {"stored name outside the table",
       [] { return QPResourcesUtils::ResourceTypeToName(static_cast<Type>(42)); }, "none"},
      {"stored name of TIMED_NO_ADS", [] { return QPResourcesUtils::ResourceTypeToName(Type::TIMED_NO_ADS); },
       "timed_no_ads"},
      {"LIVE for 1", [] { return QPResourcesUtils::GetResourceLocale(Type::LIVE, int64_t{1}); },
       "tid_live_single"},
      {"LIVE for 0", [] { return QPResourcesUtils::GetResourceLocale(Type::LIVE, int64_t{0}); },
       "tid_live_plural"},
      {"LIVE for 5", [] { return QPResourcesUtils::GetResourceLocale(Type::LIVE, int64_t{5}); },
       "tid_live_plural"},
      {"GOLD for 5", [] { return QPResourcesUtils::GetResourceLocale(Type::GOLD, int64_t{5}); }, "tid_gold"},
      {"STAR for 1", [] { return QPResourcesUtils::GetResourceLocale(Type::STAR, int64_t{1}); }, ""},
      {"sprite of STAR, big", [] { return QPResourcesUtils::GetResourceSpriteName(Type::STAR, Size::Big); },
       "star_icon_big"},
      {"sprite of GOLD, small",
       [] { return QPResourcesUtils::GetResourceSpriteName(Type::GOLD, Size::Small); }, "coin_icon"},
      {"sprite of VANITY_ITEM",
       [] { return QPResourcesUtils::GetResourceSpriteName(Type::VANITY_ITEM, Size::Small); }, "coin_icon"},
      {"tracking name of GOLD", [] { return QPResourcesUtils::ResourceTypeToTrackName(Type::GOLD, "gold"); },
       "cash"},
      {"tracking name of a power-up",
       [] { return QPResourcesUtils::ResourceTypeToTrackName(Type::POWER_UP_HINT, "hint_power_up"); },
       "booster"},
      {"tracking name of TRAVEL_POINTS",
       [] { return QPResourcesUtils::ResourceTypeToTrackName(Type::TRAVEL_POINTS, "travel_points"); },
       "points"},
      {"tracking name of STAR", [] { return QPResourcesUtils::ResourceTypeToTrackName(Type::STAR, "star"); },
       "star"},
      {"tracking name of an item",
       [] { return QPResourcesUtils::ResourceTypeToTrackName(Type::VANITY_ITEM, "tile_red"); }, "tile_red"},
      {"display name outside the table",
       [] { return QPResourcesUtils::ResourceTypeNiceName(static_cast<Type>(42)); }, "None"},
      {"display name of TIMED_NO_ADS",
       [] { return QPResourcesUtils::ResourceTypeNiceName(Type::TIMED_NO_ADS); }, "No ADS for"},
      {"text of an amount", [] { return QPResourcesUtils::ResourceText(Type::GOLD, "gold", -12); }, "-12"},
      {"price of a non-power-up", [] { return QPResourcesUtils::PowerUpCost(Type::STAR)->ToString(); },
       "[ResourcePool: gold=100]"},
      {"unlock level of a non-power-up",
       [] { return std::to_string(QPResourcesUtils::PowerUpUnlockLevel(Type::STAR)); }, "1"},
      {"amount of an empty pool", [] { return std::to_string(QPResourcesUtils::GetResourceAmount({})); },
       "0"},
      {"amount of 3 gold",
       [] {
         return std::to_string(QPResourcesUtils::GetResourceAmount(ResourcePool{{"gold", 3}}));
       },
       "3"},
      {"amount of the last entry, unnarrowed",
       [] {
         // The last entry wins and nothing is summed: the result is 5000000000, not 5000000003.
         // That number does not fit in 32 bits, so a narrowing on the way would show.
         return std::to_string(
             QPResourcesUtils::GetResourceAmount(ResourcePool{{"gold", 3}, {"star", 5000000000}}));
       },
       "5000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got(), c.expected) << c.what;
  EXPECT_TRUE(QPResourcesUtils::IsPowerUp(Type::POWER_UP_SELECT));
  EXPECT_TRUE(QPResourcesUtils::IsPowerUp(Type::POWER_UP_SUPER_HINT));
  EXPECT_FALSE(QPResourcesUtils::IsPowerUp(Type::GOLD));
  EXPECT_FALSE(QPResourcesUtils::IsPowerUp(Type::STAR));
}

// Each case starts from its own wallet, runs one operation and checks both the result and what is
// left, so a refused change that still altered the pool would be caught.
TEST(QPResourcesUtilsTest, WalletOperations) {
  struct Case {
    const char* what;
    Entries start;
    std::function<std::string(Wallet&)> change;  // the result, as text
    std::string result;
    // A list and not a map, so the order of the entries is compared too.
    Entries after;
  };
  // The returned function copies the type, the amount and the flag, because it runs long after
  // this call's parameters are gone.
  auto modify = [](Type t, int64_t amount, bool force) {
    return [=](Wallet& w) {
      return std::string(QPResourcesUtils::ModifyResource(w, t, amount, force) ? "true" : "false");
    };
  };
  auto get = [](Type t) {
    return [=](Wallet& w) { return std::to_string(QPResourcesUtils::GetResource(&w, t)); };
  };
  // NO_ADS is answered from two entries: while "timed_no_ads" is above 0 the answer is 1,
  // otherwise it is the "no_ads" count. The last flag of modify turns an overdraft into taking
  // what is there, so -50 on 30 leaves 0 and succeeds. With 0 in the wallet there is nothing to
  // take, and the same call reports false.
  const std::vector<Case> cases = {
      {"NO_ADS while timed seconds are left",
       {{"timed_no_ads", 30}},
       get(Type::NO_ADS),
       "1",
       {{"timed_no_ads", 30}}},
      {"NO_ADS after the timed seconds",
       {{"timed_no_ads", 0}, {"no_ads", 2}},
       get(Type::NO_ADS),
       "2",
       {{"timed_no_ads", 0}, {"no_ads", 2}}},
      {"TIMED_NO_ADS itself", {{"timed_no_ads", 30}}, get(Type::TIMED_NO_ADS), "30", {{"timed_no_ads", 30}}},
      {"-50 on 30 gold is refused", {{"gold", 30}}, modify(Type::GOLD, -50, false), "false", {{"gold", 30}}},
      {"-30 on 30 gold leaves 0", {{"gold", 30}}, modify(Type::GOLD, -30, false), "true", {{"gold", 0}}},
      {"-50 on 30 gold forced to zero", {{"gold", 30}}, modify(Type::GOLD, -50, true), "true", {{"gold", 0}}},
      {"forcing to zero needs something to take",
       {{"gold", 0}},
       modify(Type::GOLD, -5, true),
       "false",
       {{"gold", 0}}},
      {"0 creates a missing entry", {}, modify(Type::STAR, 0, false), "true", {{"star", 0}}},
      {"a change of NONE is booked on \"none\"", {}, modify(Type::NONE, 4, false), "true", {{"none", 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Wallet wallet{ResourcePool{}};
    for (const auto& [n, a] : c.start) wallet.pool.Add(n, a);
    EXPECT_EQ(c.change(wallet), c.result);
    // A resource that is used up stays in the pool as an entry of 0, so {"gold", 0} and an empty
    // pool are different outcomes here.
    EXPECT_EQ(wallet.pool.Entries(), c.after);
  }
}

// A missing player is tolerated when reading: the caller gets 0 and exactly one error is logged.
TEST(QPResourcesUtilsTest, GetResourceOfNoPlayerLogsAndGivesZero) {
  // Has to exist before the call, or the message would not reach the captured log.
  ScopedLogCapture capture;
  EXPECT_EQ(QPResourcesUtils::GetResource(nullptr, Type::GOLD), 0);
  EXPECT_EQ(capture.log->Errors,
            (std::vector<std::string>{"IPlayerResources was null, returning 0 resources"}));
}

TEST(QPResourcesUtilsTest, SetResourceRefusesANegativeValue) {
  Wallet wallet{ResourcePool{{"gold", 3}}};
  QPResourcesUtils::SetResource(wallet, Type::GOLD, 7);
  EXPECT_EQ(wallet.pool.Get("gold"), 7);
  EXPECT_THROW(QPResourcesUtils::SetResource(wallet, Type::GOLD, -1), ResourceException);
  // The exception comes before the pool is written, so the earlier 7 survives the failed call.
  EXPECT_EQ(wallet.pool.Get("gold"), 7);
}

// Prices and unlock levels are read from a parsed configuration that is passed in, so no root is
// needed. The select power-up is left out of the JSON to show what a missing price and a missing
// level read as.
TEST(QPResourcesUtilsTest, PowerUpPricesAndUnlockLevelsComeFromTheConfiguration) {
  auto config = std::make_shared<ConfigModel>();
  ConfigParser(config, nullptr, nullptr, nullptr, nullptr)
      .Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(R"({"globals": {
        "globals": [{"key": "hint_cost", "value": {"gold": 40}}, {"key": "super_hint_cost", "value": {"gold": 90}}],
        "tutorials": {"min_level_for_hint": 3, "min_level_for_lighting": 7}}})"));
  auto hint = QPResourcesUtils::PowerUpCost(Type::POWER_UP_HINT, *config);
  EXPECT_EQ(hint->ToString(), "[ResourcePool: gold=40]");
  // The discount would bring this pool to 20 gold; asking for the price again must still give 40,
  // so callers may alter the pool they get without changing the configuration.
  hint->ApplyDiscount(50);
  EXPECT_EQ(QPResourcesUtils::PowerUpCost(Type::POWER_UP_HINT, *config)->ToString(),
            "[ResourcePool: gold=40]")
      << "every call makes a new price";
  EXPECT_EQ(QPResourcesUtils::PowerUpCost(Type::POWER_UP_SUPER_HINT, *config)->ToString(),
            "[ResourcePool: gold=90]");
  EXPECT_EQ(QPResourcesUtils::PowerUpCost(Type::POWER_UP_SELECT, *config)->ToString(), "[ResourcePool]")
      << "a missing price reads as an empty pool";
  EXPECT_EQ(QPResourcesUtils::PowerUpUnlockLevel(Type::POWER_UP_HINT, *config), 3);
  // This level comes from "min_level_for_lighting", not from a key that carries the super hint's
  // name.
  EXPECT_EQ(QPResourcesUtils::PowerUpUnlockLevel(Type::POWER_UP_SUPER_HINT, *config), 7);
  EXPECT_EQ(QPResourcesUtils::PowerUpUnlockLevel(Type::POWER_UP_SELECT, *config), 0);
}

// The tracked forms: every change the wallet makes goes to the tracker it is given, with its board.
class FakeEconomyTracker : public IEconomyTracker {
 public:
  // Keeps a copy of each change in the order it arrives. The board inside is held as a pointer, so
  // it has to live as long as the checks that use it.
  void TrackEconomy(const EconomyTrackData& change) override { changes.push_back(change); }
  // Writes each change as type number, resource, signed amount and the three labels joined by
  // slashes. An empty label still leaves its slash, as in "daily/chest/".
  std::vector<std::string> Tracked() const {
    std::vector<std::string> out;
    for (const auto& d : changes)
      out.push_back(Name(d.ResourceType) + " " + d.Resource + " " + std::to_string(d.Amount) + " " +
                    d.Category + "/" + d.Subcategory + "/" + d.ItemReference);
    return out;
  }
  std::vector<EconomyTrackData> changes;
};

// Fills in nothing, because the tests only compare its address with the one in the tracked change.
class Board : public IBoardTrackingInfoHelper {
 public:
  void FillGameTrackingInformation(Lanternfold::Attributes::AttrDic&) override {}
};

// Each entry of the cost is settled on its own. The 50 gold cannot be paid from 10, so the gold
// stays untouched and untracked, while the hint is paid and goes from 3 to 2. The wallet can
// therefore end up with only part of the cost paid.
TEST(QPResourcesUtilsTest, APartialCostPaysWhatItCanAndTracksIt) {
  FakeEconomyTracker tracker;
  Board board;
  Wallet wallet{ResourcePool{{"gold", 10}, {"hint_power_up", 3}}};
  QPResourcesUtils::GiveRewardOrPayCost(wallet, ResourcePool{{"gold", 50}, {"hint_power_up", 1}}, false,
                                        {&tracker, &board}, "level", "booster", "hint_power_up", false);
  EXPECT_EQ(wallet.pool.Entries(), (Entries{{"gold", 10}, {"hint_power_up", 2}}));
  EXPECT_EQ(tracker.Tracked(), (std::vector<std::string>{Name(Type::POWER_UP_HINT) +
                                                         " hint_power_up -1 level/booster/hint_power_up"}));
  ASSERT_EQ(tracker.changes.size(), 1u);
  // The board given along with the tracker must arrive in the change as the same object.
  EXPECT_EQ(tracker.changes[0].BaseBoard, &board);
}

TEST(QPResourcesUtilsTest, WithoutATrackerTheWalletChangesUntracked) {
  Wallet wallet;
  // The empty braces stand for no tracker and no board; the change still goes through and reports
  // success.
  EXPECT_TRUE(QPResourcesUtils::ModifyResourceTracked(wallet, Type::GOLD, 5, {}, "daily", "", ""));
  EXPECT_EQ(wallet.pool.Get("gold"), 5);
  FakeEconomyTracker tracker;
  // Taking 6 from the 5 in the wallet is refused, so the tracker must stay empty: tracking follows
  // a change that took place, not the attempt.
  EXPECT_FALSE(QPResourcesUtils::ModifyResourceTracked(wallet, Type::GOLD, -6, {&tracker}, "daily", "", ""))
      << "refused";
  EXPECT_TRUE(tracker.changes.empty()) << "a refused change is not tracked";
}

// The root's tracker, as the game's callers find it.
class TrackedWalletTest : public RootFixture {
 protected:
  // Uses the same layout as FakeEconomyTracker::Tracked, but reads the list that the fixture
  // collects from the root's tracker.
  std::vector<std::string> Tracked() const {
    std::vector<std::string> out;
    for (const auto& d : tracked)
      out.push_back(Name(d.ResourceType) + " " + d.Resource + " " + std::to_string(d.Amount) + " " +
                    d.Category + "/" + d.Subcategory + "/" + d.ItemReference);
    return out;
  }
};

// Installing the root is not enough for tracking; it must also have been started. FromRoot() is
// called anew for each reward, so the second call sees the started root.
TEST_F(TrackedWalletTest, NothingIsTrackedBeforeTheRootHasStarted) {
  InstallRoot();
  Wallet wallet;
  QPResourcesUtils::GiveReward(wallet, ResourcePool{{"gold", 5}}, "daily", "", EconomyTracking::FromRoot());
  EXPECT_EQ(wallet.pool.Get("gold"), 5) << "the wallet changes all the same";
  EXPECT_TRUE(tracked.empty());
  StartRoot();
  QPResourcesUtils::GiveReward(wallet, ResourcePool{{"gold", 5}}, "daily", "chest",
                               EconomyTracking::FromRoot());
  // The wallet holds 10 by now, but only the second 5 is recorded: the reward given earlier is not
  // tracked afterwards.
  EXPECT_EQ(Tracked(), (std::vector<std::string>{Name(Type::GOLD) + " gold 5 daily/chest/"}));
}

// Follows a cosmetic item and an unknown name through giving and paying. The item keeps its own
// name in the wallet and in the tracking; the unknown one does so only in the tracking.
TEST_F(TrackedWalletTest, ItemsAndUnknownNames) {
  auto vanity = std::make_shared<VanityManager>();
  auto config = std::make_shared<VanityConfig>();
  config->AllVanityItems.Add(std::make_shared<CustomTile>("tile_red", "tid_tile_red"));
  // The item list reaches the manager before the root is installed, so "tile_red" is already known
  // when the first name is looked up.
  vanity->SetConfig(config);
  InstallRoot([vanity](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<VanityManager>().ToInstance(vanity);
  });
  StartRoot();
  EXPECT_EQ(QPResourcesUtils::ResourceNameToType("tile_red"), Type::VANITY_ITEM);
  EXPECT_EQ(QPResourcesUtils::ResourceNameToType(""), Type::NONE);
  EXPECT_EQ(QPResourcesUtils::ResourceText(Type::VANITY_ITEM, "tile_red", 1), "tid_tile_red")
      << "the item's name key, shown as it is without a localisation";

  FakeEconomyTracker tracker;
  Wallet wallet;
  // "mystery" has no type, so the wallet books its 2 under "none", while the tracked change still
  // says "mystery". The reference passed in is empty, and each record carries the name of its own
  // entry there.
  QPResourcesUtils::GiveRewardOrPayCost(wallet, ResourcePool{{"tile_red", 1}, {"mystery", 2}}, true,
                                        {&tracker}, "store", "pack", "", true);
  EXPECT_EQ(wallet.pool.Entries(), (Entries{{"tile_red", 1}, {"none", 2}}));
  EXPECT_EQ(tracker.Tracked(),
            (std::vector<std::string>{Name(Type::VANITY_ITEM) + " tile_red 1 store/pack/tile_red",
                                      Name(Type::NONE) + " mystery 2 store/pack/mystery"}));

  tracker.changes.clear();
  // Two are asked for and one is held. PayCost throws here, unlike the partial payment tested
  // above, and leaves both the wallet and the tracker as they were.
  EXPECT_THROW(QPResourcesUtils::PayCost(wallet, ResourcePool{{"tile_red", 2}}, "store", {&tracker}),
               ResourceException)
      << "an item cannot go below zero";
  EXPECT_EQ(wallet.pool.Get("tile_red"), 1);
  EXPECT_TRUE(tracker.changes.empty());
  // The calls above brought their own tracker, so the root's must not have received the same
  // changes a second time.
  EXPECT_TRUE(tracked.empty()) << "the root's tracker is not asked";
}

// A purchase does two separate things: it pays the reward, and it records the offer's id if the
// product has a one-time offer. The three purchases meet a one-time offer, a repeatable one and a
// product id that the catalogue does not hold.
TEST_F(TrackedWalletTest, APurchaseRecordsItsOneTimeOfferAndGivesTheReward) {
  auto products = std::make_shared<FakeProductProvider>();
  auto offer = std::make_shared<OfferItemDisplayData>();
  offer->OneTime = true;
  offer->OfferId = "starter";
  // OneTime is left at its default here, which is what makes this offer repeatable.
  auto repeatable = std::make_shared<OfferItemDisplayData>();
  repeatable->OfferId = "weekly";
  products->Products = {{{"pack.small"}, nullptr}, {{"pack.starter"}, offer}, {{"pack.weekly"}, repeatable}};
  InstallRoot([products](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<IGameProductProvider>().ToInstance(products);
  });
  StartRoot();
  PlayerModel player;
  // Connects the player to the bound services without loading any saved data; it comes after
  // StartRoot, so the catalogue is there to be found.
  player.InitServiceDependencies();
  player.Store.OnPurchaseComplete(ResourcePool{{"gold", 500}}, "pack.starter");
  player.Store.OnPurchaseComplete(ResourcePool{{"gold", 100}}, "pack.weekly");
  // An id outside the catalogue still pays its gold and is tracked; only the offer record is
  // skipped. The total is 500 + 100 + 1 = 601.
  player.Store.OnPurchaseComplete(ResourcePool{{"gold", 1}}, "pack.unknown");
  EXPECT_EQ(player.Store.OneTimeOffersBought(), (std::vector<std::string>{"starter"}));
  EXPECT_EQ(player.Resources().Get("gold"), 601);
  // The tracking names the product bought ("pack.starter"), while the list of bought offers holds
  // the offer's own id ("starter").
  EXPECT_EQ(Tracked(), (std::vector<std::string>{Name(Type::GOLD) + " gold 500 store/pack.starter/",
                                                 Name(Type::GOLD) + " gold 100 store/pack.weekly/",
                                                 Name(Type::GOLD) + " gold 1 store/pack.unknown/"}));
}

// The test adds no bindings of its own, so the catalogue, the cosmetics and the configuration are
// the built-in defaults. Each must give an empty answer instead of failing, so that code using
// them needs no special case.
TEST_F(TrackedWalletTest, TheDefaultsAnswerWithoutTheirSubsystems) {
  InstallRoot();
  StartRoot();
  PlayerModel player;
  player.InitServiceDependencies();
  player.Store.OnPurchaseComplete(ResourcePool{{"gold", 5}}, "pack");
  EXPECT_TRUE(player.Store.OneTimeOffersBought().empty()) << "the default catalogue is empty";
  EXPECT_EQ(QPResourcesUtils::ResourceNameToType("tile_red"), Type::NONE)
      << "the default cosmetics have no items";
  EXPECT_EQ(QPResourcesUtils::PowerUpCost(Type::POWER_UP_HINT)->ToString(), "[ResourcePool]")
      << "without a game model the configuration is empty";
}

}  // namespace
}  // namespace ModelTest
