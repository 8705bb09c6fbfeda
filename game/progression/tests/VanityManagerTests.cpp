/*
 * Takes the manager through what a player does with cosmetics: reading and writing the save,
 * unlocking, buying, being given, activating and losing items. Most tests start with the shop
 * table configured and an empty save read, then work on the fixture's shared wallet, tracker,
 * economy record and error log, clearing those they are about to compare. An item is owned when
 * the wallet holds an amount under its id, so a test gives or takes an item by setting that
 * amount. The ordinary reward test builds its own manager and a services root instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/QPResourcesUtils.hpp"
#include "game/progression/VanityConfigParser.hpp"
#include "game/progression/tests/VanityTestSupport.hpp"

using namespace VanityTest;

namespace {

// A level tile (15), a gold tile (300, as an object), a gold wheel (120, as a text), a reward
// background and a subscription wheel.
std::string ShopTable() {
  return Table(TileRow("tile_moss", "unlock_by_level", "15") + ", " +
                   TileRow("tile_gold", "unlock_by_purchase", R"({"gold": 300})"),
               TileRow("background_pond", "unlock_by_reward", R"("vanity_unlock_reward")"),
               TileRow("wheel_bark", "unlock_by_purchase", R"("{\"gold\": 120}")") + ", " +
                   TileRow("wheel_club", "unlock_by_subscription", R"("")"));
}

struct VanityManagerTest : Fixture {
  VanityManagerTest() {
    // The table has to be there before the player is read, because the saved ids are checked
    // against it.
    Configure(ShopTable());
    ReadPlayer();
  }
  // Filled by both the unlock event and the purchase callbacks, so that one list shows which came
  // first.
  std::vector<std::string> order;
};

}  // namespace

TEST_F(VanityManagerTest, TableANewPlayerHasTheDefaultsAndSavesThemAll) {
  ASSERT_TRUE(manager->Config());
  ASSERT_TRUE(manager->ActiveTile());
  EXPECT_EQ(manager->ActiveTile()->Id, "tile_default");
  EXPECT_EQ(manager->ActiveBackground()->Id, "background_default");
  EXPECT_EQ(manager->ActiveWheel()->Id, "wheel_default");
  // Nothing was chosen or read, yet all three defaults are written out by name.
  EXPECT_EQ(
      Written(),
      R"({"vanity":{"tiles":"tile_default","backgrounds":"background_default","wheels":"wheel_default"}})");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(VanityManagerTest, TableSavedChoicesAreReadAndAnUnknownIdFallsBackWithItsLog) {
  // Owned before the save is read, so the saved tile is one the player may use.
  wallet->Set("tile_gold", 1);
  // One id of each sort: a good one, one that exists but is a wheel, and one that the table does
  // not know.
  ReadPlayer(R"({"vanity": {"tiles": "tile_gold", "backgrounds": "wheel_bark", "wheels": "wheel_gone"}})");
  EXPECT_EQ(manager->ActiveTile()->Id, "tile_gold");
  EXPECT_EQ(manager->ActiveBackground()->Id, "background_default") << "an id of another kind";
  EXPECT_EQ(manager->ActiveWheel()->Id, "wheel_default");
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{"Error: Player was using an invalid CustomBackground: wheel_bark",
                                      "Error: Player was using an invalid CustomWheel: wheel_gone"}));
  // The fallbacks replace the bad ids in the save too, so the next read would not log them again.
  EXPECT_EQ(
      Written(),
      R"({"vanity":{"tiles":"tile_gold","backgrounds":"background_default","wheels":"wheel_default"}})");
}

TEST_F(VanityManagerTest, TableUnlockingByDefaultOwnershipLevelAndSubscription) {
  struct Case {
    const char* name;
    std::string id;
    int32_t en, fr;
    int64_t owned;
    bool unlocked;
  };
  // The level counts if any one language reaches it: 3 in English and 15 in French open tile_moss.
  // Owning an item opens it whatever its type or the level, and level 99 opens nothing that must
  // be bought, given or subscribed to.
  const Case cases[] = {
      {"default", "tile_default", 0, 0, 0, true},
      {"level below", "tile_moss", 14, 1, 0, false},
      {"level reached", "tile_moss", 15, 1, 0, true},
      {"level reached in another language", "tile_moss", 3, 15, 0, true},
      {"level item owned", "tile_moss", 1, 1, 1, true},
      {"purchase item not owned", "tile_gold", 99, 99, 0, false},
      {"purchase item owned five times", "tile_gold", 1, 1, 5, true},
      {"reward item not given", "background_pond", 99, 99, 0, false},
      {"subscription item", "wheel_club", 99, 99, 0, false},
      {"subscription item owned", "wheel_club", 1, 1, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetLevel("en", c.en);
    SetLevel("fr", c.fr);
    wallet->Set(c.id, c.owned);
    EXPECT_EQ(manager->IsUnlocked(*Item(c.id)), c.unlocked);
    // This follows the wallet alone: tile_moss at level 15 is unlocked but not rewarded.
    EXPECT_EQ(manager->IsRewarded(*Item(c.id)), c.owned > 0);
    // Several cases share an id, so an amount left here would unlock the item in the next one.
    wallet->Set(c.id, 0);
  }
}

// An ordinary reward grants an item through the wallet (which knows the configured ids through the
// services root): no grant event, nothing of the feature tracked.
struct VanityRewardTest : ModelTest::RootFixture {};

TEST_F(VanityRewardTest, TableOwnershipByAnOrdinaryRewardRaisesNoGrant) {
  auto tracker = std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  auto manager = std::make_shared<VanityManager>();
  auto player = std::make_shared<PlayerModel>();
  player->Init(1, std::make_shared<ResourcePool>());
  manager->SetServices(nullptr, player, nullptr, std::make_shared<VanityTrackingManager>(tracker), nullptr);
  manager->SetConfig(VanityConfigParser::Parse(Json(ShopTable()), "3.2"));
  // The same manager, with its table already set, goes into the root, since the wallet learns the
  // item ids from there.
  InstallRoot([manager](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<VanityManager>().ToInstance(manager);
  });
  StartRoot();
  int grants = 0;
  auto subscription = manager->ItemUnlocked.Subscribe([&](const std::shared_ptr<VanityItem>&) { ++grants; });
  // The reward goes through the general resource path and not through the manager's RewardItem.
  // The manager still finds the item unlocked because it reads ownership from the wallet.
  QPResourcesUtils::GiveRewardOrPayCost(*player, ResourcePool{{"background_pond", 1}}, true,
                                        EconomyTracking::FromRoot(), "store", "pack", "", true);
  EXPECT_EQ(player->Resources().Get("background_pond"), 1);
  EXPECT_TRUE(manager->IsUnlocked(*manager->Config()->Find("background_pond")));
  EXPECT_EQ(grants, 0);
  EXPECT_TRUE(tracker->Events.empty());
}

TEST_F(VanityManagerTest, TablePurchasePaysGrantsTracksRaisesThenCallsBack) {
  struct Case {
    const char* id;
    int64_t gold;
    bool bought;
    int64_t left;
  };
  // 299 is one short of the price and stays untouched, 300 is just enough and leaves 0, and 500
  // less the wheel's 120 leaves 380.
  for (const Case& c : {Case{"tile_gold", 299, false, 299}, Case{"tile_gold", 300, true, 0},
                        Case{"wheel_bark", 500, true, 380}}) {
    SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.gold));
    wallet->Set("gold", c.gold);
    // An item still owned would not be charged, so ownership is taken away before each purchase.
    wallet->Set(c.id, 0);
    tracker->Events.clear();
    economy->Changes.clear();
    order.clear();
    // Noting how many events were tracked by this moment shows that tracking came before the
    // event: tracked 1, not tracked 0.
    auto raised = manager->ItemUnlocked.Subscribe([&](const std::shared_ptr<VanityItem>& item) {
      order.push_back("tracked " + std::to_string(tracker->Events.size()));
      order.push_back("unlocked " + item->Id);
    });
    manager->Purchase(
        Item(c.id), "purchase", [&] { order.push_back("success"); }, [&] { order.push_back("failure"); });
    EXPECT_EQ(wallet->Get("gold"), c.left);
    EXPECT_EQ(wallet->Get(c.id), c.bought ? 1 : 0);
    if (!c.bought) {
      EXPECT_EQ(order, (std::vector<std::string>{"failure"}));
      EXPECT_TRUE(economy->Changes.empty()) << "nothing paid";
      EXPECT_TRUE(tracker->Events.empty());
      continue;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"tracked 1", std::string("unlocked ") + c.id, "success"}));
    ASSERT_FALSE(economy->Changes.empty());
    // The payment is the first change recorded, ahead of anything the grant may add.
    const EconomyTrackData& paid = economy->Changes.front();
    EXPECT_EQ(paid.Category, "vanity");
    // The subcategory is the id up to its first underscore, so tile_gold gives tile.
    EXPECT_EQ(paid.Subcategory, std::string(c.id).substr(0, std::string(c.id).find('_')));
    EXPECT_EQ(paid.ItemReference, c.id);
  }
}

TEST_F(VanityManagerTest, TableAnOwnedItemIsNotChargedAgainAndAGrantSetsOne) {
  // More than the price of 300, so the unchanged gold proves that nothing was charged, not that
  // the player could not pay.
  wallet->Set("gold", 1000);
  wallet->Set("tile_gold", 5);
  EXPECT_TRUE(manager->IsUnlocked(*Item("tile_gold")));
  bool succeeded = false;
  manager->Purchase(
      Item("tile_gold"), "purchase", [&] { succeeded = true; }, nullptr);
  EXPECT_TRUE(succeeded);
  EXPECT_EQ(wallet->Get("gold"), 1000);
  EXPECT_TRUE(economy->Changes.empty());
  // A grant sets the amount and does not add to it: 5 becomes 1, not 6.
  manager->RewardItem(Item("tile_gold"), "gift");
  EXPECT_EQ(wallet->Get("tile_gold"), 1);
  // The purchase of the owned item above succeeded without being tracked; only the grant is.
  EXPECT_EQ(TrackedNames(), (std::vector<std::string>{"vanity.reward_item"}));
}

TEST_F(VanityManagerTest, TableItemsNotForSaleAreLoggedAndFail) {
  wallet->Set("gold", 1000);
  struct Case {
    const char* name;
    std::string table;
    std::string id;
    std::string error;
  };
  // The last three have the right unlock type but no usable price: an object with nothing in it,
  // an empty text and a text that is not JSON. The message repeats the value as the table gave it.
  const Case cases[] = {
      {"a level item", ShopTable(), "tile_moss",
       "Error: Items of unlock type UnlockByLevel cannot be purchased directly"},
      {"an empty price", Table(TileRow("tile_free", "unlock_by_purchase", "{}")), "tile_free",
       "Error: The price of tile_free cannot be read: {}"},
      {"an empty text", Table(TileRow("tile_free", "unlock_by_purchase", R"("")")), "tile_free",
       "Error: The price of tile_free cannot be read: "},
      {"an unreadable text", Table(TileRow("tile_free", "unlock_by_purchase", R"("{gold = 300}")")),
       "tile_free", "Error: The price of tile_free cannot be read: {gold = 300}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(c.table);
    // Cleared after Configure, so only errors from asking the price and from buying are compared.
    logs.log->Errors.clear();
    EXPECT_FALSE(manager->GetPurchaseCost(*Item(c.id)));
    int failures = 0;
    manager->Purchase(Item(c.id), "purchase", nullptr, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    // The same error twice: once from the direct question about the price and once from Purchase,
    // which works the price out again.
    EXPECT_EQ(Errors(), (std::vector<std::string>{c.error, c.error}));
    EXPECT_EQ(wallet->Get("gold"), 1000);
    EXPECT_EQ(wallet->Get(c.id), 0);
  }
}

TEST_F(VanityManagerTest, TablePricesAsObjectAndAsTextCostTheSame) {
  auto object = manager->GetPurchaseCost(*Item("tile_gold"));
  // This price is JSON inside a string, so the text has to be parsed a second time to reach the
  // 120.
  auto text = manager->GetPurchaseCost(*Item("wheel_bark"));
  ASSERT_TRUE(object && text);
  EXPECT_EQ(object->CostPool.Get("gold"), 300);
  EXPECT_EQ(text->CostPool.Get("gold"), 120);
  EXPECT_NE(manager->GetPurchaseCost(*Item("tile_gold")), object) << "a new cost each call";
}

TEST_F(VanityManagerTest, TableActivationNeedsAnUnlockedItemAndValidationResetsWhatIsNoLongerAllowed) {
  // One level below the 15 that the tile needs.
  SetLevel("en", 14);
  manager->ActivateItem(Item("tile_moss"));
  EXPECT_EQ(manager->ActiveTile()->Id, "tile_default");
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Error: Trying to activate locked Tile with id: tile_moss"}));
  EXPECT_TRUE(tracker->Events.empty());

  std::vector<std::string> activated;
  auto subscription = manager->ItemActivated.Subscribe(
      [&](const std::shared_ptr<VanityItem>& i) { activated.push_back(i->Id); });
  SetLevel("en", 15);
  manager->ActivateItem(Item("tile_moss"));
  // Activating the item already in use raises the event again; listeners must bear the repeat.
  manager->ActivateItem(Item("tile_moss"));
  EXPECT_EQ(activated, (std::vector<std::string>{"tile_moss", "tile_moss"}));
  EXPECT_TRUE(manager->IsActive(*Item("tile_moss")));
  // A subscription wheel chosen once it was owned, then taken away.
  wallet->Set("wheel_club", 1);
  manager->ActivateItem(Item("wheel_club"));
  wallet->Set("wheel_club", 0);
  // Emptied here so that the check further down speaks only for the validation.
  tracker->Events.clear();
  manager->ValidateActiveVanity();
  EXPECT_EQ(manager->ActiveTile()->Id, "tile_moss") << "its level is still reached";
  EXPECT_EQ(manager->ActiveWheel()->Id, "wheel_default");
  EXPECT_TRUE(tracker->Events.empty());
  // Two for the tile and one for the wheel, all from ActivateItem. Code that shows the active
  // items is not told of a reset by this event.
  EXPECT_EQ(activated.size(), 3u) << "no event for a reset";
}

TEST_F(VanityManagerTest, TableANonNumericLevelIsLockedAndLogged) {
  Configure(Table(TileRow("tile_odd", "unlock_by_level", R"("fifteen")")));
  // Far above any likely level, so only the unreadable text can keep the item locked.
  SetLevel("en", 99);
  EXPECT_FALSE(manager->IsUnlocked(*Item("tile_odd")));
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{"Error: The unlock level of tile_odd is no number: fifteen"}));
}

// Without a table the saved choices cannot be checked: lookups give the defaults and no item,
// and the section is written back as it was read.
TEST_F(VanityManagerTest, TableASaveReadWithoutATableLosesNothing) {
  manager->SetConfig(nullptr);
  // The owned list is not something the manager writes in the other tests; it must survive the
  // round trip along with the tile.
  const std::string saved = R"({"vanity":{"tiles":"tile_gold","owned":["tile.a"]}})";
  ReadPlayer(saved);
  ASSERT_TRUE(manager->PlayerData());
  // The saved data answers with the default id even though the save says tile_gold, while
  // ActiveTile gives null because there is no table to find an item in.
  EXPECT_EQ(manager->PlayerData()->Tile(), "tile_default");
  EXPECT_FALSE(manager->ActiveTile());
  EXPECT_EQ(Written(), saved);
  ReadPlayer();
  EXPECT_EQ(Written(), "{}") << "nothing of the feature's own without its table";
}

TEST_F(VanityManagerTest, TableEachParseReplacesTheTableAndAnUnusableOneTurnsTheFeatureOff) {
  auto first = manager->Config();
  game->Parse(Json(R"({"other": 1})"));
  EXPECT_EQ(manager->Config(), first) << "a configuration without the table keeps it";
  // The same content still makes a new object. The old one is held by first, so the two addresses
  // cannot coincide, and items taken from the old table are not those of the new one.
  Configure(ShopTable());
  EXPECT_NE(manager->Config(), first);
  // It has no default items, so it is refused, and the previous table is dropped rather than kept.
  Configure(R"({"tiles": []})");
  EXPECT_FALSE(manager->Config());
  EXPECT_FALSE(status->Active());
}
