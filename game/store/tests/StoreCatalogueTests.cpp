/*
 * Runs small JSON sections through StoreParser and checks what the StoreModel holds afterwards:
 * its product ids, subscriptions, display orders and display rows. One model is carried through
 * the whole test, so the order of the steps matters: it is read empty, then filled from the full
 * section, then filled again from a section with a single item. The inputs that must fail go to
 * models of their own, so a parse that stops halfway cannot disturb the shared one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/purchase/testing/FakePurchaseService.hpp"
#include "game/store/OfferItemDisplayData.hpp"
#include "game/store/StoreItemDisplayData.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/StoreParser.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold;

Attributes::AttrPtr<Attributes::Attr> Json(const std::string& text) {
  return Attributes::JsonAttrParser().ParseString(text);
}

// A small catalogue showing the edges: a disabled row, a titled and an untitled gold item, a
// no-ads pack, a subscription and an offer row without a reward.
constexpr const char* Section = R"({
  "items": [
    {"store_id": "gold.500", "display_order": 3, "enabled": true, "rewards": {"gold": 500}},
    {"store_id": "gold.titled", "display_order": 1, "enabled": true, "rewards": {"gold": 900}},
    {"store_id": "noads", "enabled": true, "rewards": {"gold": 100, "no_ads": 1}},
    {"store_id": "off", "display_order": 2, "enabled": false, "rewards": {"gold": 10}},
    {"store_id": "sub", "subscription": true, "enabled": true, "free_period": true},
    {"store_id": "notsub", "subscription": false, "free_period": true, "enabled": true}
  ],
  "store_items_display_data": [
    {"store_id": "gold.500", "image": "g", "description": "d", "hot_deal": true},
    {"store_id": "gold.titled", "title": "tid_title", "best_value": true},
    {"store_id": "noads"},
    {"store_id": "off"}
  ],
  "offer_items_display_data": [
    {"store_id": "offer.pack", "title": "tid_pack", "offer_id": "o1", "one_time": true, "pack": true,
     "discount_percentage": 40}
  ]
})";

TEST(StoreCatalogue, EdgeTable) {
  auto model = std::make_shared<StoreModel>();
  EXPECT_TRUE(model->ProductIds().empty()) << "empty before the first parse";
  EXPECT_TRUE(model->SubscriptionIds().empty());
  StoreParser(model).Parse(Json(Section));

  EXPECT_EQ(model->ProductIds(),
            (std::vector<std::string>{"gold.500", "gold.titled", "noads", "off", "sub", "notsub"}))
      << "a disabled row is still a product, in the order of the items";
  // "notsub" has a free period and a subscription key, but its value is false, so it stays a plain
  // product; neither the key's presence nor the free period is enough.
  EXPECT_EQ(model->SubscriptionIds(), (std::vector<std::string>{"sub"}));
  const auto& sub = *model->Subscriptions.Get("sub");
  EXPECT_TRUE(sub.Enabled);
  EXPECT_TRUE(sub.FreePeriod);
  EXPECT_EQ(*model->DisplayOrder.Get("off"), 2);
  // The "noads" item names no display order, yet an entry exists and reads 0, so the dereference
  // here is valid.
  EXPECT_EQ(*model->DisplayOrder.Get("noads"), 0);

  struct Row {
    const char* id;
    bool enabled;
    int64_t amount;
    std::optional<std::string> title;
    bool noAds;
  };
  // The titled row expects amount 0 although its item rewards 900 gold, while the untitled
  // "gold.500" expects its 500. The no-ads pack counts only its 100 gold as the amount and shows
  // the other resource through the flag.
  for (const Row& r :
       {Row{"gold.500", true, 500, std::nullopt, false}, Row{"gold.titled", true, 0, "tid_title", false},
        Row{"noads", true, 100, std::nullopt, true}, Row{"off", false, 10, std::nullopt, false}}) {
    const auto* item = model->StoreItemsDisplayData.Get(r.id);
    // Checks both the table's entry and the pointer stored in it, and leaves the test on failure,
    // because the lines below dereference both.
    ASSERT_TRUE(item && *item) << r.id;
    EXPECT_EQ((*item)->Enabled, r.enabled) << r.id;
    EXPECT_EQ((*item)->RewardAmount, r.amount) << r.id;
    EXPECT_EQ((*item)->Title, r.title) << r.id;
    EXPECT_EQ((*item)->NoAds, r.noAds) << r.id;
    EXPECT_EQ((*item)->ProductType, StoreProductType::STORE_ITEM) << r.id;
  }
  EXPECT_TRUE((*model->StoreItemsDisplayData.Get("gold.500"))->HotDeal);
  EXPECT_TRUE((*model->StoreItemsDisplayData.Get("gold.titled"))->BestValue);

  // An offer row without a reward keeps its id and flags, disabled, with no title.
  const auto& offer = *model->OfferItemsDisplayData.Get("offer.pack");
  EXPECT_FALSE(offer->Enabled);
  EXPECT_FALSE(offer->Reward);
  // The row does carry "tid_pack", but no item with this id supplies a reward, and the title is
  // left unset along with it.
  EXPECT_FALSE(offer->Title.has_value());
  EXPECT_TRUE(offer->OneTime);
  EXPECT_TRUE(offer->Pack);
  EXPECT_EQ(offer->OfferId, "o1");
  EXPECT_EQ(offer->DiscountPercentage, 40);

  // Searching backwards from position 0 can match only at the start, so this is a prefix test;
  // what follows the first reward may change freely.
  EXPECT_EQ(model->ToString().rfind("[StoreModel: PurchaseRewards=[gold.500, [ResourcePool: gold=500]], ", 0),
            0u)
      << model->ToString();

  // A store id twice in one list fails the parse with the dictionary's error.
  for (const char* twice : {R"({"items": [{"store_id": "a"}, {"store_id": "a"}]})",
                            R"({"items": [{"store_id": "a"}], "offer_items_display_data": [{"store_id": "a"},
                                {"store_id": "a"}]})",
                            R"({"store_items_display_data": [{"store_id": "b"}, {"store_id": "b"}]})"}) {
    try {
      StoreParser(std::make_shared<StoreModel>()).Parse(Json(twice));
      // Reached only when the parse did not throw, so a silently accepted duplicate is reported
      // with its JSON.
      ADD_FAILURE() << twice;
    } catch (const Engyn::ArgumentError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("An item with the same key has already been added.", 0), 0u);
    }
  }

  // A later parse replaces every table.
  StoreParser(model).Parse(Json(R"({"items": [{"store_id": "only", "enabled": true}]})"));
  EXPECT_EQ(model->ProductIds(), (std::vector<std::string>{"only"}));
  // The second section has no display list at all, and the four earlier rows still go: a missing
  // list empties its table.
  EXPECT_TRUE(model->StoreItemsDisplayData.empty());
  EXPECT_TRUE(model->Subscriptions.empty());

  // The purchase service is set up once.
  auto service = std::make_shared<Purchase::Testing::FakePurchaseService>();
  model->PurchaseService = service;
  model->Init();
  model->Init();
  // Init ran twice above, so a single recorded call shows that the second run left the service
  // alone.
  EXPECT_EQ(service->Calls, (std::vector<std::string>{"Setup fake"}));
}

}  // namespace
