/*
 * Checks how a tree of configurations is registered, copied, written as records and loaded back,
 * on a headless engine host. The tree tests build a new tree with MakeConfigTree, change a few
 * fields, run an operation on the root and compare identifiers, logged errors or field values.
 * Registration order runs through all of it: it decides which duplicate wins and the order in
 * which records are written. The last test needs no host, since it works on records alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/game-data/BaseGameConfig.hpp"
#include "framework/game-data/SerializedConfig.hpp"
#include "framework/game-data/tests/TestGameData.hpp"
#include "framework/utils/DateTime.hpp"
#include "platform/engyn/assets/JsonUtility.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace GameDataTests {
namespace {

using Lanternfold::GameData::SerializedConfig;

// gtest builds a new fixture for each test, so the host and its log start fresh and the error
// lists can be compared whole. Trees are locals of the test bodies and go before the host does.
class ConfigAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTestTypes(); }

  // Identifiers in the order AllConfigs() yields them, which the tests read as the order of
  // registration.
  std::vector<std::string> Keys(const TestGameConfig& root) {
    std::vector<std::string> keys;
    for (const auto& [identifier, config] : root.AllConfigs()) keys.push_back(identifier);
    return keys;
  }
  std::vector<std::string> Errors() { return host.Log().Messages(Engyn::LogType::Error); }

  Engyn::HeadlessHost host;
};

TEST_F(ConfigAssetsTest, RegistersDepthFirstAndEndsCyclesAtTheRecursionMessage) {
  // The second argument makes events2 point back to events. The tree comes back already
  // registered, so the message about meeting events a second time is in the log without a further
  // call.
  ConfigTree t = MakeConfigTree(1000, true);
  // Sub-configurations of a configuration before its lists, and lists' items without their own.
  EXPECT_EQ(Keys(*t.root), (std::vector<std::string>{"shop", "featured", "shop_items_1", "shop_items_2",
                                                     "events", "events2"}));
  EXPECT_EQ(Errors(), (std::vector<std::string>{"[GameConfig] Detected recursion when registering configs in "
                                                "eventsAsset. It already exists in the configs dic"}));
  EXPECT_EQ(t.featured->ListNiceName(), "featured");
  // Opens the cycle before the tree goes out of scope, so that events and events2 no longer refer
  // to each other.
  t.events2->_next = nullptr;
}

TEST_F(ConfigAssetsTest, MostDerivedClassFieldsComeFirstSoTheirDuplicateWins) {
  ConfigTree t = MakeConfigTree();
  auto sale = MakeConfig<SaleShopConfig>("sale");
  // Both items claim the identifier "dup", so the field visited first takes the key and the other
  // is reported.
  sale->_featured = MakeItem("dup", 1);
  sale->_featured->SetName("featuredAsset");
  sale->_bonus = MakeItem("dup", 2);
  sale->_bonus->SetName("bonusAsset");

  std::vector<std::string> names;
  for (const auto& f : sale->GetConfigFields()) names.emplace_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{"_bonus", "_featured"}));

  t.root->_outlet = sale;
  host.Log().Clear();
  // The tree was registered before _outlet was set, so the sale shop and its two items enter the
  // dictionary only with this second registration.
  t.root->RegisterAllConfigs();
  auto dup = *t.root->AllConfigs().Find("dup");
  EXPECT_EQ(dup->Name(), "bonusAsset");
  EXPECT_EQ(
      Errors()[0],
      "[GameConfig] Detected recursion when registering configs in featuredAsset. It already exists in the "
      "configs dic");
}

TEST_F(ConfigAssetsTest, ReportsWrongValuesAndDuplicateListsAndGoesOn) {
  ConfigTree t = MakeConfigTree();
  auto outlet = MakeConfig<ShopConfig>("outlet");
  outlet->_items.SetIdentifier("shop_items");  // the shop's list identifier again
  outlet->_items.Add(MakeItem("outlet_item", 3));
  t.root->_outlet = outlet;
  Engyn::DestroyImmediate(t.featured);  // the field still holds the destroyed asset
  host.Log().Clear();

  // Registering again has to start from an empty dictionary. Otherwise shop, events and the others
  // entered by MakeConfigTree would be reported as recursions too, and the two messages below
  // would not be the whole list.
  t.root->RegisterAllConfigs();
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{
                "[GameConfig] Field _featured from shopAsset is not of the correct base type BaseConfig",
                "[GameConfig] Detected recursion when registering configs in shop_items. It already "
                "exists in the configs dic"}));
  // The destroyed featured item is gone, and outlet_item is missing because its list was refused
  // as a whole. The outlet itself and the events after it are still registered: an error skips one
  // value and does not end the walk.
  EXPECT_EQ(Keys(*t.root), (std::vector<std::string>{"shop", "shop_items_1", "shop_items_2", "outlet",
                                                     "events", "events2"}));

  // A typed list refuses configurations of another kind.
  host.Log().Clear();
  // The conversion to a BaseConfig reference gets the wrong kind past the compiler, so the list
  // has to find it at run time. It logs the error and keeps its two items.
  t.shop->_items.Add(Engyn::Ref<BaseConfig>(t.events));
  EXPECT_EQ(t.shop->_items.Configs().size(), 2u);
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{"Error adding a sub config eventsAsset (GameDataTests.EventConfig) "
                                      "to list GameDataTests.ItemList because of incorrect type"}));
}

TEST_F(ConfigAssetsTest, InstantiateAllConfigsGivesPrivateCopiesAndKeepsCyclesInsideThem) {
  ConfigTree t = MakeConfigTree(1000, true);
  auto copy = Engyn::Instantiate(t.root);
  copy->InstantiateAndRegisterAllConfigs();

  ASSERT_NE(copy->_shop, t.shop);
  EXPECT_EQ(copy->_shop->Name(), "shopAsset(Clone)");
  EXPECT_NE(copy->_shop->_featured, t.featured);
  ASSERT_EQ(copy->_shop->_items.Configs().size(), 2u);
  EXPECT_NE(copy->_shop->_items.Configs()[0], t.item1);
  EXPECT_EQ(copy->_shop->_items.Configs()[0]->_price, 10);
  // The cycle events -> events2 -> events now runs through the copies.
  EXPECT_NE(copy->_events, t.events);
  // Going round the cycle comes back to the same copy, so a configuration met twice is copied
  // once. A new copy at each visit would never end, and a link to t.events would tie the copies to
  // the originals.
  EXPECT_EQ(copy->_events->_next->_next, copy->_events);
  EXPECT_EQ(*copy->AllConfigs().Find("events2"), copy->_events->_next);

  // Writes to the copies must not reach the originals, neither in a plain field nor in an item of
  // a list.
  copy->_shop->_currency = "gems";
  copy->_shop->_items.Configs()[0]->_price = 99;
  EXPECT_EQ(t.shop->_currency, "gold");
  EXPECT_EQ(t.item1->_price, 10);
  // The originals and the copies each hold a cycle, so both are opened.
  copy->_events->_next->_next = nullptr;
  t.events2->_next = nullptr;
}

TEST_F(ConfigAssetsTest, ToJsonWritesOneRecordPerConfigWithoutEngineReferences) {
  // Day 5 and month 3 differ, so swapping them in the readable date would show: the text must be
  // 05-03-24, not 03-05-24.
  const int64_t ticks = Lanternfold::Utils::DateTime(2024, 3, 5, 7, 8, 9).Ticks();
  ConfigTree t = MakeConfigTree(ticks);
  t.shop->_note.Path = "Notes/hello";
  const std::vector<SerializedConfig> records = t.root->ToJson(false);
  // The six are shop, featured, two list items, events and events2. The root gets no record, nor
  // does the list shop_items, which stays inside the shop's data.
  ASSERT_EQ(records.size(), 6u);
  const SerializedConfig& shop = records[0];
  EXPECT_EQ(shop.Bsid, "uuid-shop");
  EXPECT_EQ(shop.Identifier, "shop");
  EXPECT_EQ(shop.DateModified, ticks);
  EXPECT_EQ(shop.HumanReadableDateModified, "05-03-24 07:08:09");
  // The featured item and the list's items are references: they travel as records of their own.
  EXPECT_EQ(shop.Data,
            "{\"_dateModified\":" + std::to_string(ticks) +
                ",\"_identifier\":\"shop\",\"_uuid\":\"uuid-shop\",\"_currency\":\"gold\","
                "\"_items\":{\"_identifier\":\"shop_items\"},\"_note\":{\"Path\":\"Notes/hello\"}}");
  // On disk and on the wire the members keep this order, the data as a JSON string.
  EXPECT_TRUE(Engyn::JsonUtility::ToJson(shop).starts_with(
      "{\"__bsid\":\"uuid-shop\",\"Identifier\":\"shop\",\"DateModified\":" + std::to_string(ticks) +
      ",\"HumanReadableDateModified\":\"05-03-24 07:08:09\",\"Data\":\"{\\\"_dateModified\\\":"));

  // The indented form loses the reference members' lines.
  const std::string pretty = t.root->ToJson(true)[0].Data;
  EXPECT_EQ(pretty.find("instanceID"), std::string::npos);
  // The exact line breaks and indents matter here: a removed member may leave neither an empty
  // line nor a comma without a member after it.
  EXPECT_NE(
      pretty.find(
          "\"_currency\": \"gold\",\n    \"_items\": {\n        \"_identifier\": \"shop_items\"\n    },"),
      std::string::npos);
}

TEST_F(ConfigAssetsTest, LoadFromJsonTakesOnlyNewerRecordsUnlessForced) {
  struct Case {
    int64_t recordTicks;
    bool force;
    bool applied;
  };
  // The tree is dated 1000. A tie is skipped and 1001 is loaded; with force even 900 is loaded,
  // which moves the configuration's date back.
  const Case cases[] = {{1000, false, false}, {1001, false, true}, {900, true, true}, {1000, true, true}};
  for (const auto& c : cases) {
    ConfigTree t = MakeConfigTree(1000);
    // The date is given twice: the record's own is what IsNewerThan compares, and the one inside
    // the data becomes the configuration's date once loaded.
    SerializedConfig record(
        "uuid-shop", "shop", c.recordTicks,
        "{\"_dateModified\":" + std::to_string(c.recordTicks) + ",\"_currency\":\"gems\"}");
    // Dated later than the whole tree, so its date can't be what keeps it out: the tree has no
    // configuration named "nobody".
    const SerializedConfig unknown("u", "nobody", 5000, "{\"_currency\":\"x\"}");
    const std::vector<SerializedConfig> records{record, unknown};
    t.root->LoadFromJson(records, c.force);
    EXPECT_EQ(t.shop->_currency, c.applied ? "gems" : "gold") << c.recordTicks << " " << c.force;
    EXPECT_EQ(t.shop->DateModified(), c.applied ? c.recordTicks : 1000);
    EXPECT_FALSE(t.root->AllConfigs().ContainsKey("nobody"));
  }
}

TEST_F(ConfigAssetsTest, ANewerItemRebuildsItsListFromEveryRecordOfThatPrefix) {
  ConfigTree t = MakeConfigTree(1000);
  auto item = [](const std::string& id, int64_t ticks, int price) {
    return SerializedConfig("uuid-" + id, id, ticks,
                            "{\"_dateModified\":" + std::to_string(ticks) + ",\"_identifier\":\"" + id +
                                "\",\"_price\":" + std::to_string(price) + "}");
  };
  // Only shop_items_2 is newer than its item, 2000 against 1000, and that is enough to rebuild the
  // list. All records of the prefix then take part in their own order, 2, 9, 1, even shop_items_9
  // with its 500; "other" does not match.
  const std::vector<SerializedConfig> records{item("shop_items_2", 2000, 21), item("other", 9000, 0),
                                              item("shop_items_9", 500, 90), item("shop_items_1", 1000, 11)};
  t.root->LoadFromJson(records, false);

  const auto& items = t.shop->_items.Configs();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->Identifier(), "shop_items_2");
  EXPECT_EQ(items[0]->_price, 21);
  EXPECT_EQ(items[1]->Identifier(), "shop_items_9");
  EXPECT_EQ(items[1]->_price, 90);
  EXPECT_EQ(items[2]->_price, 11);  // rebuilt from its record even though that one is not newer
  EXPECT_EQ(*t.root->AllConfigs().Find("shop_items_9"), items[1]);
  EXPECT_NE(items[0], t.item2);  // new items, made from the records

  // No newer item: the list stays, and a record for an unknown item is ignored.
  ConfigTree u = MakeConfigTree(1000);
  // A tie at 1000 is not newer, and 3000 does not help an identifier the tree lacks, so nothing
  // starts a rebuild.
  const std::vector<SerializedConfig> same{item("shop_items_1", 1000, 77), item("shop_items_7", 3000, 70)};
  u.root->LoadFromJson(same, false);
  ASSERT_EQ(u.shop->_items.Configs().size(), 2u);
  EXPECT_EQ(u.shop->_items.Configs()[0], u.item1);
  EXPECT_EQ(u.item1->_price, 10);
  EXPECT_FALSE(u.root->AllConfigs().ContainsKey("shop_items_7"));
}

TEST_F(ConfigAssetsTest, RecordsRoundTripIntoAnotherCopyOfTheTree) {
  ConfigTree source = MakeConfigTree(1000);
  source.shop->_currency = "gems";
  source.item2->_price = 42;
  Stamp(*source.shop, 2000);
  Stamp(*source.item2, 2000);
  std::vector<SerializedConfig> records;
  // Each record goes to text and back, as it would on disk or on the wire, so the quoting of the
  // JSON held in Data is covered too.
  for (const auto& r : source.root->ToJson(true))
    records.push_back(Engyn::JsonUtility::FromJson<SerializedConfig>(Engyn::JsonUtility::ToJson(r)));

  ConfigTree target = MakeConfigTree(1000);
  // Two records are later than the target: shop and shop_items_2. The second rebuilds the item
  // list, so the unchanged shop_items_1 has to be among the records as well, or the list would end
  // up with one item.
  target.root->LoadFromJson(records, false);
  EXPECT_EQ(target.shop->_currency, "gems");
  EXPECT_EQ(target.shop->_featured, target.featured);  // references are not in the records and stay
  ASSERT_EQ(target.shop->_items.Configs().size(), 2u);
  EXPECT_EQ(target.shop->_items.Configs()[1]->_price, 42);
  EXPECT_EQ(target.shop->_items.Configs()[1]->DateModified(), 2000);
}

TEST(SerializedConfigTest, TheSecondWinsATieAndDatesOutsideTheCalendarHaveNoText) {
  const SerializedConfig a("a", "x", 5, "{}"), b("b", "x", 5, "{}"), c("c", "x", 6, "{}");
  // Addresses are compared because GetNewer returns one of its arguments by reference; the dates
  // of a and b could not tell them apart.
  EXPECT_EQ(&SerializedConfig::GetNewer(a, b), &b);
  EXPECT_EQ(&SerializedConfig::GetNewer(c, b), &c);
  EXPECT_EQ(&SerializedConfig::GetNewer(a, c), &c);
  // Tick 0 is the first moment of year 1, and the year is written modulo 100, hence 01.
  EXPECT_EQ(SerializedConfig::FormatDate(0), "01-01-01 00:00:00");
  EXPECT_EQ(SerializedConfig::FormatDate(-1), "");
  EXPECT_EQ(SerializedConfig("u", "i", -1, "{}").HumanReadableDateModified, "");
}

}  // namespace
}  // namespace GameDataTests
