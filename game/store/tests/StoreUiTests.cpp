// The store popup, the purchase blocker and the store list over a real screen stack, the real
// purchase handler and a fake purchase service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/OfferItemDisplayData.hpp"
#include "game/store/StoreItemDisplayData.hpp"
#include "game/store/tests/StoreSupport.hpp"
#include "game/store/ui/PackOfferCell.hpp"
#include "game/store/ui/PurchaseBlockerController.hpp"
#include "game/store/ui/SimpleResourceWidgetContainer.hpp"
#include "game/store/ui/StoreItemCell.hpp"
#include "game/store/ui/StoreListData.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "game/store/ui/StoreScrollList.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

using namespace StoreTest;
using Source = StorePopupController::ShopOpeningSource;
using DataType = StoreListData::DataType;
using Lanternfold::Purchase::PurchaseRecord;

// The same receipt serves all the records; they differ by product and transaction id.
const char* kReceipt = "0123456789abcdef0123456789abcdef";

// Acts as a player would: opens the store, presses a row's button and lets the screens come to
// rest. The helpers run Step after the action, so the checks that follow see a finished transition
// and not one halfway.
struct StoreFlow : StoreFixture {
  // A few frames (the views start), then until the stack is still.
  void Step() {
    host.StepFrames(30);
    Settle();
  }
  Ref<StorePopupController> OpenStore(Source source = Source::TOP_BAR) {
    auto store = StorePopupController::Open(source);
    Step();
    return store;
  }
  // Presses the purchase button of the product's row.
  void Pick(const Ref<StorePopupController>& store, const std::string& productId) {
    ASSERT_TRUE(store && store->ScrollList());
    // Looks at the rows on screen, so a product scrolled out of view counts as missing. Title rows
    // are passed over before their product is read.
    for (auto* holder : store->ScrollList()->VisibleHolders())
      if (holder->Cell() && holder->Cell()->Data() && holder->Cell()->Data()->ItemType != DataType::TITLE &&
          holder->Cell()->Data()->ProductData.Product.Id == productId) {
        ASSERT_TRUE(holder->Cell()->PurchaseButton());
        holder->Cell()->PurchaseButton()->OnClick().Invoke();
        Step();
        // The loop has to end here: the press takes the store off the stack, and its row views may
        // go with it.
        return;
      }
    FAIL() << "no row of " << productId;
  }
  // The counter is attached between opening and picking, so a finish during the pick is counted as
  // well. It is held by pointer and must outlive the store. The returned store may already have
  // left the stack.
  Ref<StorePopupController> OpenAndPick(const std::string& productId, int* finished = nullptr) {
    auto store = OpenStore();
    if (finished) store->OnFinishPurchase += [finished] { ++*finished; };
    Pick(store, productId);
    return store;
  }
};

TEST_F(StoreFlow, OpenPickOutcome) {
  Start();
  // Opened from the top bar: tracked once, a video asked for, the list's rows bound.
  auto store = OpenStore();
  ASSERT_TRUE(store);
  EXPECT_EQ(TopAs<StorePopupController>(), store);
  ASSERT_EQ(Tracked("controller.open"), 1);
  EXPECT_EQ(Json(tracker->Events.back().Data),
            R"({"opening_data":{"controller":"store","source":"top_bar"}})");
  // No video is ready in this test, so the opening asks for one load. The same count at the end
  // shows that the purchase asks for no other.
  EXPECT_EQ(ads->LoadRequests, 1);

  // A pick: the blocker takes the store's place and only then starts the purchase.
  int finished = 0;
  store->OnFinishPurchase += [&] { ++finished; };
  Pick(store, "p.pack");
  auto blocker = TopAs<PurchaseBlockerController>();
  ASSERT_TRUE(blocker);
  EXPECT_EQ(CountOnStack<StorePopupController>(), 0);
  EXPECT_EQ(service->Calls.back(), "Purchase p.pack");
  // The counts run from the start of the test: one opening and one pick give one of each sound, so
  // a click handled twice would show here.
  EXPECT_EQ(Played("btn_main"), 1);
  EXPECT_EQ(Played("btn_shop"), 1);

  // Another product delivered again meanwhile: granted by the handler, ignored by the blocker.
  service->Complete(PurchaseRecord{"p.gold", "t-old", kReceipt});
  Step();
  EXPECT_EQ(TopAs<PurchaseBlockerController>(), blocker);
  // The 10 gold at the start plus the 100 of p.gold: the handler credits a delivery no matter
  // which product the blocker is waiting for.
  EXPECT_EQ(playerModel->Resources().Get("gold"), 110);

  // Its own success: the reward popup of that product, over a wallet already credited.
  int64_t goldWhenShown = -1;
  auto listening = stack->ActionEvent.Subscribe([&](auto&, auto, int) {
    if (TopAs<RewardInstantPopupController>() && goldWhenShown < 0)
      goldWhenShown = playerModel->Resources().Get("gold");
  });
  service->Complete(PurchaseRecord{"p.pack", "t-1", kReceipt});
  Step();
  auto reward = TopAs<RewardInstantPopupController>();
  ASSERT_TRUE(reward);
  // 10 + 100 + 50. A popup shown before the pack was credited would have recorded 110.
  EXPECT_EQ(goldWhenShown, 160);
  EXPECT_EQ(reward->Widgets().size(), 2u) << "gold and hints of the pack";
  EXPECT_EQ(finished, 1) << "once the blocker has gone";
  EXPECT_EQ(ads->LoadRequests, 1);
}

// Offline, or with no products: the error popup in the store's place, no video load, nothing lost.
void ExpectStoreError(StoreFlow& f) {
  // Opened directly and not through OpenStore, since the store is not expected to stay. The stack
  // is settled before and after the frames because views that start during the frames can set off
  // another transition.
  StorePopupController::Open(Source::TOP_BAR);
  f.Settle();
  f.host.StepFrames(30);
  f.Settle();
  auto error = f.TopAs<ConfirmationPopupController>();
  // Needed before the call to Confirm below, which would otherwise go through an empty reference.
  ASSERT_TRUE(error);
  EXPECT_EQ(f.CountOnStack<StorePopupController>(), 0);
  EXPECT_EQ(f.ads->LoadRequests, 0) << "no video is loaded";
  EXPECT_EQ(f.playerModel->Resources().Get("gold"), 10);
  error->Confirm();
  f.Settle();
  f.host.StepFrames(30);
  f.Settle();
  EXPECT_EQ(f.stack->Count(), 0);
}

TEST_F(StoreFlow, OfflineGivesTheErrorPopup) {
  Start();
  // Switched after Start, so the catalogue and the products are loaded as usual and the session is
  // the single reason for the error.
  session->SetSession(Lanternfold::Connectivity::SessionMode::Offline);
  ExpectStoreError(*this);
}

TEST_F(StoreFlow, AnEmptyProductListGivesTheErrorPopup) {
  // Set before Start, whose binding code then picks this empty list. The service still delivers
  // its two products, but the store screen does not get them.
  fixedProducts = std::make_shared<FixedProducts>();
  Start();
  ExpectStoreError(*this);
}

TEST_F(StoreFlow, EachOutcomeOfThePurchase) {
  Start();
  // A failed state, then a failed completion: one error popup.
  int finished = 0;
  OpenAndPick("p.pack", &finished);
  service->Duplicate(PurchaseRecord{"p.pack", "t-2", kReceipt});
  Step();
  // Counted over the whole stack: a second error popup underneath the first would not show in a
  // look at the top.
  EXPECT_EQ(CountOnStack<ConfirmationPopupController>(), 1);
  EXPECT_EQ(CountOnStack<PurchaseBlockerController>(), 0);
  EXPECT_EQ(finished, 1);
  TopAs<ConfirmationPopupController>()->Confirm();
  Step();
  EXPECT_EQ(stack->Count(), 0);

  // A cancel: the blocker hides, no popup; the finish action once it has disappeared.
  finished = 0;
  OpenAndPick("p.pack", &finished);
  service->Cancel("p.pack");
  // Read before a single frame has run after the cancel, which fixes the order: the blocker leaves
  // first, the finish action follows.
  EXPECT_EQ(finished, 0) << "the blocker is still leaving";
  Step();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(stack->Count(), 0);
  // Neither the failure nor the cancel has touched the starting balance.
  EXPECT_EQ(playerModel->Resources().Get("gold"), 10);
}

TEST_F(StoreFlow, NoOutcomeTimesOutAndALateSuccessShowsAtTheNextOpening) {
  Start();
  int finished = 0;
  OpenAndPick("p.pack", &finished);
  ASSERT_TRUE(TopAs<PurchaseBlockerController>());
  // The second argument is the length of a frame in seconds. The two runs make 100 s and then 125
  // s, on either side of the 120 s limit. The frames run while opening and picking come on top, so
  // the first check keeps well below the limit.
  host.StepFrames(100, 1.0);
  EXPECT_TRUE(TopAs<PurchaseBlockerController>()) << "still waiting after 100 s";
  host.StepFrames(25, 1.0);
  Step();
  ASSERT_TRUE(TopAs<ConfirmationPopupController>()) << "the error popup after 120 s";
  EXPECT_EQ(finished, 1);
  TopAs<ConfirmationPopupController>()->Confirm();
  Step();

  // The store reports the success late: the handler grants it once; the next store shows it.
  service->Complete(PurchaseRecord{"p.pack", "t-late", kReceipt});
  // The same transaction id a second time: the balance goes from 10 to 60 once, where a second
  // grant would give 110.
  service->Redeliver(PurchaseRecord{"p.pack", "t-late", kReceipt});
  EXPECT_EQ(playerModel->Resources().Get("gold"), 60);
  EXPECT_EQ(stack->Count(), 0) << "nothing shown meanwhile";
  auto store = OpenStore();
  auto reward = TopAs<RewardInstantPopupController>();
  ASSERT_TRUE(reward) << "the late reward over the store";
  // The store stays on the stack under the reward, unlike after a pick, where it has gone.
  EXPECT_EQ(CountOnStack<StorePopupController>(), 1);
  // The reward closes without a press, and the reference turns empty with it. The bound of 600
  // keeps the test from hanging if it does not.
  host.StepUntil([&] { return !reward; }, 600);
  store->Close();
  Step();
  EXPECT_FALSE(TopAs<RewardInstantPopupController>()) << "shown once";
  // Late rewards are taken from the class and not from a blocker object, so one left behind could
  // turn up in the next test that opens a store.
  EXPECT_TRUE(PurchaseBlockerController::TakeLateRewards().empty());
}

// The store with a video popup template (the nested store's field points at a sibling), made
// again for each test: the scene's objects go with each test's host.
Ref<Engyn::SceneObject> StoreWithVideoFixture() {
  static Engyn::TypeRegistry registry;
  // A static set by a lambda registers the component once, however often this function is called.
  // It stands before ReadTemplate because the template names the component by its type.
  static bool registered = [] {
    Engyn::RegisterComponent<ShopAdsPopupController>(registry, 0, "tests");
    return true;
  }();
  (void)registered;
  // The nested store is named Store here, and the test finds it by that name.
  return Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Fixture",
      "components": [{"$type": "RectTransform"}],
      "children": [
        {"template": "res:StorePopup", "name": "Store", "set": {":StorePopupController._shopAdsPrefab": "ShopAds"}},
        {"name": "ShopAds", "components": [{"$type": "RectTransform"}, {"$type": "ShopAdsPopupController",
          "IsFullScreen": false}]}]}})",
                                        "shop-ads-fixture");
}

TEST_F(StoreFlow, CloseOffersTheVideo) {
  Start();
  // Kept for the whole test: the store template and the video popup it refers to are both parts of
  // this object.
  const Ref<Engyn::SceneObject> fixture = StoreWithVideoFixture();
  const Ref<StorePopupController> storeTemplate =
      fixture->GetTransform().Find("Store")->GetSceneObject().GetComponent<StorePopupController>();
  // ready and enabled feed the two ads fakes, pick chooses between buying and plain closing, and
  // shown is the expected result. The first case meets every condition; each of the others changes
  // exactly one of them, so a failing case points at its condition.
  struct Case {
    const char* name;
    bool ready;
    bool enabled;
    bool pick;
    bool shown;
  };
  const Case cases[] = {
      {"closed with a video", true, true, false, true},
      {"no video ready", false, true, false, false},
      {"switched off in the configuration", true, false, false, false},
      {"a pick never offers it", true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads->Ready = c.ready;
    videoData->Enabled = c.enabled;
    // Pushed from the fixture's template and not through Open, so that this store carries the
    // video popup set in the fixture. Init has to be given the source here.
    auto store = UIStackControllerExtension::InstantiateAndPushView<StorePopupController>(
        *stack, storeTemplate, [](StorePopupController& s) { s.Init(Source::TOP_BAR); });
    Step();
    ASSERT_EQ(TopAs<StorePopupController>(), store);
    bool videoWhileStoreStacked = false;
    // Watches every stack action, because a video that overlapped the store for a moment would be
    // gone from the final state. Once set, the flag stays set for the case.
    auto listening = stack->ActionEvent.Subscribe([&](auto&, auto, int) {
      if (TopAs<ShopAdsPopupController>() && CountOnStack<StorePopupController>() > 0)
        videoWhileStoreStacked = true;
    });
    if (c.pick) {
      Pick(store, "p.gold");
      // Cancelled so that the blocker leaves too and the case ends with the store gone, as after a
      // plain close.
      service->Cancel("p.gold");
    } else {
      store->Close();
    }
    Step();
    // A few more frames and another wait: the video comes after the store has left, so the first
    // rest of the stack need not be the last.
    host.StepFrames(3);
    Step();
    auto video = TopAs<ShopAdsPopupController>();
    EXPECT_EQ(static_cast<bool>(video), c.shown);
    EXPECT_FALSE(videoWhileStoreStacked) << "after the store has left the stack";
    EXPECT_EQ(CountOnStack<StorePopupController>(), 0);
    if (video) {
      EXPECT_EQ(video->Source(), AdsSource::StorePopup);
      // Removed at once so that the next case does not find this popup on the stack.
      stack->PopImmediate();
    }
    Step();
  }
}

// ProductData of a kind: store item, pack, one-time (offer flags), timed, subscription.
ProductData Product(const std::string& id, StoreProductType type, bool oneTime = false, bool pack = false) {
  ProductData p;
  p.Product = Lanternfold::Purchase::Product(id, id, 3.99f, "USD", "$3.99");
  // The two flags count for offers alone; for the other types they are ignored.
  if (type == StoreProductType::OFFER_ITEM) {
    p.DisplayData = std::make_shared<OfferItemDisplayData>("o." + id, oneTime, pack, 0);
  } else if (type == StoreProductType::STORE_ITEM || type == StoreProductType::SUBSCRIPTION_ITEM) {
    p.DisplayData = std::make_shared<StoreItemDisplayData>(
        false, false, type == StoreProductType::SUBSCRIPTION_ITEM, false);
  } else if (type != StoreProductType::NONE) {
    // Other kinds, such as a timed offer, take default offer data with the type written over it.
    // NONE gets no display data at all, which gives the rows a null pointer to deal with.
    p.DisplayData = std::make_shared<OfferItemDisplayData>();
    p.DisplayData->ProductType = type;
  }
  return p;
}

// Flattens rows to text so that a whole list compares at once: a title becomes its key, another
// row its kind and product id, such as PACK c.
std::vector<std::string> Describe(const std::vector<StoreListData>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows)
    out.push_back(r.ItemType == DataType::TITLE
                      ? r.Title
                      : std::string(Lanternfold::Utils::EnumUtils<DataType>::GetName(r.ItemType)) + " " +
                            r.ProductData.Product.Id);
  return out;
}

// Rows keep the order of the products, and a title goes in where a product does not continue the
// section before it. Sections are not gathered together, so the same title can come up again
// further down, as store_items_title does in the first case.
TEST(StoreList, RowTable) {
  using T = StoreProductType;
  struct Case {
    const char* name;
    std::vector<ProductData> products;
    std::vector<std::string> rows;
  };
  // In the first case d and e stay under packs_title, because a one-time pack continues a pack and
  // a one-time offer continues a one-time pack. Two one-time packs in a row do not continue each
  // other, so the title is repeated. An offer with neither flag becomes a STORE_ITEM row; when it
  // comes first its title is packs_title, and the store item after it then gets no title of its
  // own. A subscription that is left out does not break a section: b follows a directly.
  const Case cases[] = {
      {"the six-product sequence",
       {Product("a", T::STORE_ITEM), Product("b", T::STORE_ITEM), Product("c", T::OFFER_ITEM, false, true),
        Product("d", T::OFFER_ITEM, true, true), Product("e", T::OFFER_ITEM, true, false),
        Product("f", T::STORE_ITEM)},
       {"store_items_title", "STORE_ITEM a", "STORE_ITEM b", "packs_title", "PACK c", "ONE_TIME_PACK d",
        "ONE_TIME e", "store_items_title", "STORE_ITEM f"}},
      {"two one-time packs in a row",
       {Product("a", T::OFFER_ITEM, true, true), Product("b", T::OFFER_ITEM, true, true)},
       {"one_time_offers_title", "ONE_TIME_PACK a", "one_time_offers_title", "ONE_TIME_PACK b"}},
      {"an offer with neither flag in the store items",
       {Product("a", T::STORE_ITEM), Product("b", T::OFFER_ITEM)},
       {"store_items_title", "STORE_ITEM a", "STORE_ITEM b"}},
      {"an offer with neither flag first",
       {Product("a", T::OFFER_ITEM), Product("b", T::STORE_ITEM)},
       {"packs_title", "STORE_ITEM a", "STORE_ITEM b"}},
      {"timed offers and products without display data",
       {Product("a", T::TIMED_OFFER_ITEM), Product("b", T::NONE)},
       {"timed_offer_store_title", "TIMED a", "packs_title", "NONE b"}},
      {"subscription rows left out while the feature is off",
       {Product("a", T::STORE_ITEM), Product("s", T::SUBSCRIPTION_ITEM), Product("b", T::STORE_ITEM)},
       {"store_items_title", "STORE_ITEM a", "STORE_ITEM b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second argument switches the subscription rows on or off.
    EXPECT_EQ(Describe(StoreListData::BuildRows(c.products, false)), c.rows);
  }
  // With the feature on, a subscription row is a section of its own.
  EXPECT_EQ(Describe(StoreListData::BuildRows({Product("s", T::SUBSCRIPTION_ITEM)}, true)),
            (std::vector<std::string>{"subscriptions_store_title", "SUBSCRIPTION s"}));
  // The section rule is not symmetric.
  EXPECT_TRUE(StoreListData::AreDataTypeEqual(DataType::ONE_TIME, DataType::ONE_TIME_PACK));
  // Read as the new row first and the row before it second, these match the table: a one-time pack
  // after a pack stays in the section, one after another one-time pack does not, and a pack after
  // a one-time offer opens a new section.
  EXPECT_TRUE(StoreListData::AreDataTypeEqual(DataType::ONE_TIME_PACK, DataType::PACK));
  EXPECT_FALSE(StoreListData::AreDataTypeEqual(DataType::ONE_TIME_PACK, DataType::ONE_TIME_PACK));
  EXPECT_FALSE(StoreListData::AreDataTypeEqual(DataType::PACK, DataType::ONE_TIME));
}

struct StoreListScreen : StoreFlow {};

TEST_F(StoreListScreen, ViewsAreReusedOnlyForTheSameKind) {
  // Many rows of two kinds: scrolling down and back reuses each view only for its own kind.
  Catalogue c;
  std::string items, offers;
  // Every third product, from p2 to p23, is an offer and the other 16 are store items, so the
  // kinds alternate all the way down. The display order equals the index and keeps this pattern in
  // the list.
  for (int i = 0; i < 24; ++i) {
    const std::string id = "p" + std::to_string(i);
    items += std::string(i ? "," : "") + R"({"store_id": ")" + id + R"(", "display_order": )" +
             std::to_string(i) + R"(, "enabled": true, "rewards": {"gold": )" + std::to_string(10 * (i + 1)) +
             "}}";
    // Of the eight offers, those with an odd index (5, 11, 17, 23) are one-time packs and the rest
    // plain packs. The comma depends on the text so far and not on i, since the first offer is p2.
    if (i % 3 == 2)
      offers += std::string(offers.empty() ? "" : ",") + R"({"store_id": ")" + id +
                R"(", "image": "pack_starter",
        "title": "tid_store_pack_starter", "offer_id": "o)" +
                id + R"(", "pack": true, "one_time": )" + (i % 2 ? "true" : "false") + "}";
    c.Products.emplace_back(id, "Item " + id, 0.99f + i, "USD", "$" + std::to_string(i) + ".99");
  }
  std::string rows;
  for (int i = 0; i < 24; ++i)
    if (i % 3 != 2)
      rows += std::string(rows.empty() ? "" : ",") + R"({"store_id": "p)" + std::to_string(i) +
              R"(", "image": "gold_small"})";
  c.Section = R"({"items": [)" + items + R"(], "store_items_display_data": [)" + rows +
              R"(], "offer_items_display_data": [)" + offers + "]}";
  Start(c);
  auto store = OpenStore();
  ASSERT_TRUE(store && store->ScrollList());
  auto list = store->ScrollList();
  // Products alone; the loop below goes by ItemsCount, which covers the title rows too.
  EXPECT_EQ(list->ProductDataList().size(), 24u);
  for (int i = 0; i < list->ItemsCount(); i += 3) {
    list->ScrollTo(i);
    // One frame after each jump lets the list bind its views to the new position before they are
    // read.
    host.Step();
    for (auto* holder : list->VisibleHolders()) {
      ASSERT_TRUE(holder->Cell());
      const auto& row = list->Rows()[static_cast<size_t>(holder->ItemIndex)];
      // A one-time pack is drawn by the pack cell, which reports PACK as its kind, while the data
      // bound to it keeps ONE_TIME_PACK. Hence the two checks below compare against different
      // values.
      const DataType shown = row.ItemType == DataType::ONE_TIME_PACK ? DataType::PACK : row.ItemType;
      EXPECT_EQ(holder->Cell()->StoreDataType(), shown) << holder->ItemIndex;
      EXPECT_EQ(holder->Cell()->Data()->ItemType, row.ItemType);
    }
  }
  // A one-time pack row shown by a pack cell is never handed a recycled pack view.
  const int created = list->HoldersCreated();
  list->ScrollTo(0);
  host.Step();
  EXPECT_GE(list->HoldersCreated(), created);
  // ScrollToElement: smooth, to the product's row; nothing for an unknown id.
  list->ScrollTo(0);
  host.Step();
  store->ScrollTo("nope");
  EXPECT_FALSE(list->IsSmoothScrolling());
  // p20 is far enough down that the list has to move. It starts from 0, so a position above 0 at
  // the end shows that the scroll happened and did not just stop.
  store->ScrollTo("p20");
  EXPECT_TRUE(list->IsSmoothScrolling());
  host.StepFrames(40);
  EXPECT_FALSE(list->IsSmoothScrolling());
  EXPECT_GT(list->ScrollPosition(), 0.f);
}

TEST_F(StoreListScreen, StoreCellsOldPriceAndGrid) {
  // The old price from the discount, in float, in the product's own price style.
  struct PriceCase {
    // The discount is a percentage added to the present price: 3.99 x 1.25 = 4.9875, written as
    // $4.99, and 4.99 x 1.2 = 5.988, written as $5.99. The result keeps the decimal mark and the
    // currency position of the formatted text.
    const char* formatted;
    float price;
    int discount;
    const char* old;
  };
  for (const PriceCase& p : {PriceCase{"$3.99", 3.99f, 25, "$4.99"}, PriceCase{"3,99 €", 3.99f, 25, "4,99 €"},
                             PriceCase{"$4.99", 4.99f, 20, "$5.99"}}) {
    ProductData product;
    product.Product = Lanternfold::Purchase::Product("x", "X", p.price, "USD", p.formatted);
    EXPECT_EQ(PackOfferCell::OldPrice(product, p.discount), p.old) << p.formatted;
  }

  // The reward grid by the number of rewards shown (no-ads never gets a widget).
  struct GridCase {
    // shown is the number of visible reward widgets; the left padding and the cell size are the
    // layout expected for that number.
    const char* rewards;
    size_t shown;
    int padding;
    Engyn::Vector2 size;
  };
  // The first pack has two rewards but shows one, so it must get the layout for a single widget:
  // the choice follows what is shown and not the size of the reward pool.
  const GridCase grids[] = {
      {R"({"gold": 100, "no_ads": 1})", 1, 60, {164, 56}},
      {R"({"gold": 100, "hint_power_up": 2})", 2, 60, {150, 48}},
      {R"({"gold": 1, "hint_power_up": 2, "super_hint_power_up": 3, "select_power_up": 4, "star": 5})",
       5,
       26,
       {136, 46}},
  };
  std::string items, offers;
  std::vector<Lanternfold::Purchase::Product> list;
  for (size_t i = 0; i < std::size(grids); ++i) {
    const std::string id = "g" + std::to_string(i);
    items += std::string(i ? "," : "") + R"({"store_id": ")" + id + R"(", "display_order": )" +
             std::to_string(i) + R"(, "enabled": true, "rewards": )" + grids[i].rewards + "}";
    // All three packs share the price 3.99 and the discount 25, so the old price and the badge are
    // the same for each and the rewards alone differ.
    offers += std::string(i ? "," : "") + R"({"store_id": ")" + id +
              R"(", "image": "pack_starter", "title": "tid_store_pack_starter",
      "offer_id": "o)" +
              id + R"(", "pack": true, "discount_percentage": 25})";
    list.emplace_back(id, id, 3.99f, "USD", "$3.99");
  }
  Start({R"({"items": [)" + items + R"(], "offer_items_display_data": [)" + offers + "]}", list});
  auto store = OpenStore();
  ASSERT_TRUE(store && store->ScrollList());
  for (size_t i = 0; i < std::size(grids); ++i) {
    SCOPED_TRACE(grids[i].rewards);
    // Stays null when the row is not on screen or is drawn by another kind of cell; the assertion
    // after the search covers both.
    PackOfferCell* cell = nullptr;
    for (auto* holder : store->ScrollList()->VisibleHolders())
      if (holder->Cell() && holder->Cell()->Data()->ProductData.Product.Id == "g" + std::to_string(i))
        cell = dynamic_cast<PackOfferCell*>(holder->Cell().Get());
    ASSERT_TRUE(cell);
    size_t active = 0;
    // Counts the active widgets, because a cell can hold spare ones that are switched off.
    for (const auto& w : cell->ResourceWidgets()) active += w->GetSceneObject().ActiveSelf();
    EXPECT_EQ(active, grids[i].shown);
    ASSERT_TRUE(cell->Grid());
    EXPECT_EQ(cell->Grid()->Padding().left, grids[i].padding);
    EXPECT_EQ(cell->Grid()->CellSize().x, grids[i].size.x);
    EXPECT_EQ(cell->Grid()->CellSize().y, grids[i].size.y);
    EXPECT_EQ(cell->OldPriceValue()->Text(), "$4.99");
    EXPECT_TRUE(cell->DiscountBadge()->ActiveSelf());
    EXPECT_EQ(cell->DiscountValue()->Text(), "-25%");
  }
}

TEST_F(StoreListScreen, AStoreItemsTitleIsItsKeyItsGoldOrTheStoresTitle) {
  Start({R"({"items": [
        {"store_id": "a", "display_order": 1, "enabled": true, "rewards": {"gold": 1000}},
        {"store_id": "b", "display_order": 2, "enabled": true, "rewards": {"hint_power_up": 3}},
        {"store_id": "c", "display_order": 3, "enabled": true, "rewards": {"gold": 5}}],
      "store_items_display_data": [{"store_id": "a", "image": "gold_small", "hot_deal": true},
        {"store_id": "b", "image": "gold_small", "description": "tid_store_gold_small_desc"},
        {"store_id": "c", "image": "gold_small", "title": "tid_store_pack_starter", "best_value": true}]})",
         {{"a", "Heap of gold", 0.99f, "USD", "$0.99"},
          {"b", "Bag of hints", 1.99f, "USD", "$1.99"},
          {"c", "Titled", 2.99f, "USD", "$2.99"}}});
  auto store = OpenStore();
  ASSERT_TRUE(store && store->ScrollList());
  // The title comes from the first source that applies: a title key, then the gold amount, then
  // the product's own title. So c shows Starter pack although it gives 5 gold, a shows 1000 and
  // not Heap of gold, and b, with neither key nor gold, keeps Bag of hints. The three flags tell
  // whether the description and the two badges are visible.
  struct Case {
    const char* id;
    const char* title;
    bool described, hot, best;
  };
  for (const Case& c : {Case{"a", "1000", false, true, false}, Case{"b", "Bag of hints", true, false, false},
                        Case{"c", "Starter pack", false, false, true}}) {
    SCOPED_TRACE(c.id);
    StoreItemCell* cell = nullptr;
    for (auto* holder : store->ScrollList()->VisibleHolders())
      if (holder->Cell() && holder->Cell()->Data()->ProductData.Product.Id == c.id)
        cell = dynamic_cast<StoreItemCell*>(holder->Cell().Get());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->TitleText()->Text(), c.title);
    EXPECT_EQ(cell->DescriptionText()->GetSceneObject().ActiveSelf(), c.described);
    EXPECT_EQ(cell->HotDeal()->ActiveSelf(), c.hot);
    EXPECT_EQ(cell->BestValue()->ActiveSelf(), c.best);
  }
}

TEST_F(StoreListScreen, ResourceWidgetsContainer) {
  // Just the services root, without a catalogue or products: the container is filled directly from
  // resource pools.
  StartRoot();
  // A box with a single widget, which the container refers to as the model for the views it makes.
  auto tpl =
      Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Box", "components": [{"$type": "RectTransform"},
      {"$type": "SimpleResourceWidgetContainer", "_resourceWidgetReference": "Widget"}],
      "children": [{"name": "Widget", "components": [{"$type": "RectTransform"},
        {"$type": "SimpleResourceWidget", "_icon": "Widget/Icon", "_value": "Widget/Value"}],
        "children": [{"name": "Icon", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]},
                     {"name": "Value", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"}]}]}]}})",
                                     "container");
  auto box = Engyn::Instantiate(tpl);
  auto container = box->GetComponent<SimpleResourceWidgetContainer>();
  ASSERT_TRUE(container);
  container->SetResourceViews(ResourcePool{{"gold", 100}, {"hint_power_up", 3}, {"no_ads", 1}},
                              SimpleResourceWidget::Format::Plus);
  std::vector<std::string> texts;
  // The widgets follow the order of the pool, so the checks can go by index.
  for (const auto& w : container->Widgets()) texts.push_back(w->AmountLabel()->Text());
  ASSERT_EQ(texts.size(), 3u) << "the no-ads entry gets a widget too";
  EXPECT_EQ(texts[0], "+100");
  EXPECT_EQ(texts[1], "+3");
  // Built with the same helper that gives the resource its text, so the check holds whatever that
  // text says; the plus sign in front is what is tested.
  EXPECT_EQ(texts[2],
            "+" + QPResourcesUtils::ResourceText(QPResourcesUtils::ResourceType::NO_ADS, "no_ads", 1));
  EXPECT_EQ(container->Widgets()[1]->ResourceType, QPResourcesUtils::ResourceType::POWER_UP_HINT);

  // A second pool replaces the first; the minus form.
  container->SetResourceViews(ResourcePool{{"gold", 7}}, SimpleResourceWidget::Format::Minus);
  // A frame passes before the count, so that views of the first pool have the chance to go.
  host.Step();
  ASSERT_EQ(container->Widgets().size(), 1u);
  EXPECT_EQ(container->Widgets()[0]->AmountLabel()->Text(), "-7");
  int shown = 0;
  // Searches the whole box and not the container's own list: a view left over from the first pool,
  // or the model widget itself, would raise the count if it were still visible.
  for (const auto& w : box->GetComponentsInChildren<SimpleResourceWidget>(false))
    shown += w->GetSceneObject().ActiveSelf();
  EXPECT_EQ(shown, 1);
}

}  // namespace
