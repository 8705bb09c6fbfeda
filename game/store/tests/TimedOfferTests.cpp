// The timed offers on screen: their display tables, the offer popup handler's once-per-start rule,
// the offer popup, the store's timed row and the title's offer button, over a real stack, the
// real offer manager with pinned clocks and a fake purchase service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/map/ui/TimedOfferButtonWidget.hpp"
#include "game/store/TimedOfferItemDisplayData.hpp"
#include "game/store/TimedOfferPopupDisplayData.hpp"
#include "game/store/tests/TimedOfferSupport.hpp"
#include "game/store/ui/PackOfferCell.hpp"
#include "game/store/ui/PurchaseBlockerController.hpp"
#include "game/store/ui/StoreScrollList.hpp"
#include "game/store/ui/TimedOfferCell.hpp"
#include "game/store/ui/TimedOfferPopup.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

using namespace TimedOfferTest;
using Source = StorePopupController::ShopOpeningSource;
using Lanternfold::Purchase::PurchaseRecord;

std::shared_ptr<StoreModel> ParseStore(const std::string& section) {
  auto store = std::make_shared<StoreModel>();
  StoreParser(store).Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(section));
  return store;
}

// The buyer of the popup on top of the stack; none when the top is no offer popup.
Ref<TimedOfferPopup> BuyerOf(const Ref<StorePopupController>& popup) {
  if (!popup) return {};
  return popup->GetSceneObject().GetComponentInChildren<TimedOfferPopup>(true);
}

TEST(TimedOfferData, ParseTable) {
  // Each asset key of a visuals row counts only as a non-empty dictionary.
  struct Case {
    const char* value;
    bool present;
  };
  const Case cases[] = {{R"({"rect": [1, 2, 3, 4], "rotation": [0, 0, 9]})", true},
                        {R"({"texture": "t"})", true},
                        {"{}", false},
                        {"[1, 2, 3, 4]", false},
                        {R"("rect")", false},
                        {"null", false}};
  for (const auto& c : cases) {
    std::string row = R"({"id": "v")";
    for (const char* key : {"image", "title", "subtitle", "decoration_1", "decoration_5"})
      row += std::string(R"(, ")") + key + R"(": )" + c.value;
    row += "}";
    auto store = ParseStore(R"({"timed_offers_popup_display_data": [)" + row + "]}");
    const auto* visuals = store->TimedOfferPopupsDisplayData.Get("v");
    ASSERT_TRUE(visuals && *visuals) << c.value;
    const auto& v = **visuals;
    EXPECT_EQ(v.Image != nullptr, c.present) << c.value;
    EXPECT_EQ(v.Title != nullptr, c.present) << c.value;
    EXPECT_EQ(v.Subtitle != nullptr, c.present) << c.value;
    ASSERT_EQ(v.DecorationList.size(), 5u) << "five slots, absent ones included";
    EXPECT_EQ(v.DecorationList[0] != nullptr, c.present) << c.value;
    EXPECT_EQ(v.DecorationList[1], nullptr) << "decoration_2 is not configured";
    EXPECT_EQ(v.DecorationList[4] != nullptr, c.present) << c.value;
  }

  // The shipped-like rows: every field read, in the decorations' key order.
  auto store = ParseStore(Offers().Section);
  ASSERT_EQ(store->TimedOfferPopupsDisplayData.size(), 2u);
  const auto& fallback = *store->TimedOfferPopupsDisplayData.Get("default");
  EXPECT_EQ(fallback->Id, "default");
  EXPECT_EQ(fallback->Background, "offer_popup_background");
  EXPECT_TRUE(fallback->ShowLight);
  EXPECT_TRUE(fallback->Sparks);
  ASSERT_TRUE(fallback->Image && fallback->Title && fallback->Subtitle);
  EXPECT_EQ(fallback->Image->Rect, Engyn::Rect(0, 120, 420, 420));
  EXPECT_EQ(fallback->Title->Color, Engyn::Color(1, 1, 1, 1));
  ASSERT_TRUE(fallback->DecorationList[0]);
  EXPECT_EQ(fallback->DecorationList[0]->Texture, "offer_decoration_leaf");
  EXPECT_EQ(fallback->DecorationList[0]->Rotation, Engyn::Vector3(0, 0, 15));
  EXPECT_EQ(fallback->DecorationList[1], nullptr) << "an empty dictionary";
  const auto& gold = *store->TimedOfferPopupsDisplayData.Get("gold");
  EXPECT_FALSE(gold->ShowLight);
  EXPECT_EQ(gold->Subtitle, nullptr);

  // The timed rows: their own keys, with the defaults of a row that leaves them out.
  const auto& a = *store->TimedOfferItemsDisplayData.Get("A");
  EXPECT_EQ(a->ProductType, StoreProductType::TIMED_OFFER_ITEM);
  EXPECT_EQ(a->DiscountPercentage, 25);
  EXPECT_EQ(a->MapImageName, "offer_button_gate");
  EXPECT_EQ(a->PopupVisualsId, "gold");
  EXPECT_TRUE(a->Enabled);
  EXPECT_TRUE(a->NoAds);
  auto bare = ParseStore(R"({"items": [{"store_id": "X", "enabled": true, "rewards": {"gold": 1}}],
      "timed_offers_display_data": [{"store_id": "X"}]})");
  const auto& x = *bare->TimedOfferItemsDisplayData.Get("X");
  EXPECT_EQ(x->DiscountPercentage, 0);
  EXPECT_EQ(x->MapImageName, "");
  EXPECT_EQ(x->PopupVisualsId, "");
  x->SetTimes(1000, 250);
  EXPECT_EQ(x->StartTime, 1000);
  EXPECT_EQ(x->EndTimeStamp(), 1250);

  // A repeated id in either list fails the parse; a row without one is skipped with a log.
  EXPECT_THROW(
      ParseStore(R"({"timed_offers_popup_display_data": [{"id": "v"}, {"id": "v", "background": "b"}]})"),
      Engyn::ArgumentError);
  EXPECT_THROW(ParseStore(R"({"timed_offers_display_data": [{"store_id": "X"}, {"store_id": "X"}]})"),
               Engyn::ArgumentError);
  ModelTest::ScopedLogCapture log;
  auto skipped = ParseStore(R"({"timed_offers_popup_display_data": [5, {"background": "b"}, {"id": "v"}],
      "timed_offers_display_data": ["X", {"map_image": "m"}]})");
  EXPECT_EQ(skipped->TimedOfferPopupsDisplayData.size(), 1u);
  EXPECT_TRUE(skipped->TimedOfferItemsDisplayData.empty());
  EXPECT_EQ(log.log->Errors.size(), 4u);
}

struct OfferPopupHandler : OfferFixture {
  // What a level start does: the handler's popup when it may show one.
  bool LevelStart() {
    auto popup = offerPopups->DisplayPopup(Source::ON_LEVEL_START);
    Frames(30);
    if (!popup) return false;
    EXPECT_EQ(TopAs<StorePopupController>(), popup);
    EXPECT_EQ(*popup->OpeningSource(), Source::ON_LEVEL_START);
    popup->Close();
    Frames(30);
    return true;
  }
  // The running offer ends; the player's level picks the next one, which starts at once.
  void EndAndTrigger(int32_t level) {
    Tick(101);
    EXPECT_FALSE(manager->HasRunningOffer());
    progress->Level = level;
    EXPECT_TRUE(manager->TryTriggerOffer());
  }
};

TEST_F(OfferPopupHandler, Sequence) {
  StartOffers();
  ASSERT_EQ(Presented(), "A");
  EXPECT_EQ(offerPopups->OfferToShow(), "A");
  EXPECT_TRUE(LevelStart()) << "A's popup at the next level start";
  EXPECT_EQ(Played("btn_shop"), 1);
  EXPECT_EQ(Tracked("controller.open"), 1);
  EXPECT_FALSE(LevelStart()) << "once per start";

  // B starts after A's popup: B's popup; then A again, with B's shown in between: A's again.
  EndAndTrigger(5);
  ASSERT_EQ(Presented(), "B");
  EXPECT_TRUE(LevelStart());
  EndAndTrigger(1);
  ASSERT_EQ(Presented(), "A");
  EXPECT_TRUE(LevelStart());
  // A again right after A's own popup: not twice in a row for one product.
  EndAndTrigger(1);
  EXPECT_EQ(offerPopups->OfferToShow(), "A");
  EXPECT_FALSE(LevelStart());

  // B starts and stops before any level start: nothing is due any more.
  EndAndTrigger(5);
  EXPECT_EQ(offerPopups->OfferToShow(), "B");
  Tick(101);
  EXPECT_EQ(offerPopups->OfferToShow(), "");
  progress->Level = 5;
  EXPECT_FALSE(LevelStart());

  // Offline: no popup, although one is due.
  ASSERT_TRUE(manager->TryTriggerOffer());
  session->SetSession(Lanternfold::Connectivity::SessionMode::Offline);
  EXPECT_FALSE(offerPopups->CanDisplayPopup());
  EXPECT_FALSE(LevelStart());
  session->SetSession(Lanternfold::Connectivity::SessionMode::Online);
  EXPECT_TRUE(LevelStart());
  EXPECT_EQ(CountOnStack<StorePopupController>(), 0);
}

TEST_F(OfferPopupHandler, AnOfferRestoredAtLoadIsNotDueAndASecondOneWaitsToBePresented) {
  // Started in an earlier run: restored at load without a start, so no popup opens by itself.
  playerModel->GetStoreHistory()->AddOfferStart("A", kStart - 10, kStart - 10);
  StartOffers();
  ASSERT_EQ(Presented(), "A");
  EXPECT_EQ(offerPopups->OfferToShow(), "");
  EXPECT_FALSE(LevelStart());
}

struct TimedOfferPopupStates : OfferFixture {};

TEST_F(TimedOfferPopupStates, States) {
  // No running offer: the buyer hides at once.
  StartOffers(Offers(), false);
  auto empty = PushOfferPopup();
  ASSERT_TRUE(BuyerOf(empty));
  EXPECT_FALSE(BuyerOf(empty)->GetSceneObject().ActiveSelf());
  EXPECT_EQ(BuyerOf(empty)->TimedOffer(), nullptr);
  empty->Close();
  Frames(30);

  // A: its own visuals, its title key, price, rewards without the no-ads one, two decorations.
  Load();
  ASSERT_EQ(Presented(), "A");
  auto popup = PushOfferPopup();
  auto buyer = BuyerOf(popup);
  ASSERT_TRUE(buyer && buyer->TimedOffer());
  EXPECT_TRUE(buyer->GetSceneObject().ActiveSelf());
  EXPECT_EQ(buyer->PopupDisplayData()->Id, "gold");
  EXPECT_EQ(buyer->TitleText()->GetLocalizedTextKey()->Key(), "tid_store_timed_gate");
  EXPECT_EQ(buyer->PriceText()->Text(), "$3.99");
  int shownRewards = 0;
  for (const auto& widget : buyer->ResourceWidgets())
    shownRewards += widget->GetSceneObject().ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shownRewards, 2) << "gold and hints; the no-ads resource is left out";
  ASSERT_GE(buyer->Decorations().size(), 3u);
  EXPECT_TRUE(buyer->Decorations()[0]->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(buyer->Decorations()[1]->GetSceneObject().ActiveSelf());
  for (size_t i = 2; i < buyer->Decorations().size(); ++i)
    EXPECT_FALSE(buyer->Decorations()[i]->GetSceneObject().ActiveSelf()) << i;
  EXPECT_EQ(buyer->TimeLeftCounter()->EndTimestamp(), static_cast<double>(kStart + 100));
  EXPECT_EQ(buyer->TimeLeftCounter()->Text()->Text(), "00:01:40");

  // Bought from the popup: through the blocker, granted once, and the offer stops.
  buyer->OnBuy();
  Frames(30);
  ASSERT_TRUE(TopAs<PurchaseBlockerController>());
  EXPECT_EQ(service->Calls.back(), "Purchase A");
  service->Complete(PurchaseRecord{"A", "t-1", "0123456789abcdef0123456789abcdef"});
  Frames(30);
  service->Complete(PurchaseRecord{"A", "t-1", "0123456789abcdef0123456789abcdef"});
  Frames(30);
  EXPECT_EQ(playerModel->Resources().Get("gold"), 510);
  EXPECT_FALSE(manager->HasRunningOffer("A"));
}

// B names visuals that no row has: "default", else an empty visuals object and one log.
struct VisualsFallback : OfferFixture, testing::WithParamInterface<bool> {};

TEST_P(VisualsFallback, UnknownVisualsTakeTheDefaultAndWithoutItAnEmptyOneAndOneLog) {
  const bool withDefault = GetParam();
  ModelTest::ScopedLogCapture log;
  progress->Level = 5;
  StartOffers(Offers("", withDefault ? DefaultVisuals() : GoldVisuals()));
  ASSERT_EQ(Presented(), "B");
  auto popup = PushOfferPopup();
  auto buyer = BuyerOf(popup);
  ASSERT_TRUE(buyer && buyer->PopupDisplayData());
  EXPECT_EQ(buyer->PopupDisplayData()->Id, withDefault ? "default" : "");
  int logs = 0;
  for (const auto& e : log.log->Errors) logs += e.find("popup visuals") != std::string::npos ? 1 : 0;
  EXPECT_EQ(logs, withDefault ? 0 : 1);
  // No title key: the reward's gold as plain text. Empty visuals hide their decorations.
  EXPECT_EQ(buyer->TitleText()->GetLocalizedTextKey()->Key(), "200");
  EXPECT_EQ(buyer->Decorations()[0]->GetSceneObject().ActiveSelf(), withDefault);
  EXPECT_TRUE(buyer->OfferIcon()->GetSceneObject().ActiveSelf()) << "the icon keeps a place";
  EXPECT_EQ(CountOnStack<StorePopupController>(), 1) << "still shown";
}

INSTANTIATE_TEST_SUITE_P(TimedOfferPopup, VisualsFallback, testing::Bool());

TEST_F(TimedOfferPopupStates, TheCountdownEndsAtTheScheduledStartPlusTheDurationAndClosesThePopup) {
  // Scheduled 30 s before it is triggered: it ends at that start + 100.
  StartOffers(Offers(R"(, {"start_time": {"timestamp": )" + std::to_string(kStart - 30) + "}}"));
  ASSERT_EQ(Presented(), "A");
  auto popup = PushOfferPopup();
  auto buyer = BuyerOf(popup);
  ASSERT_TRUE(buyer);
  EXPECT_EQ(buyer->TimeLeftCounter()->EndTimestamp(), static_cast<double>(kStart + 70));
  Advance(69);
  Frames();
  EXPECT_EQ(CountOnStack<StorePopupController>(), 1);
  const int closes = Played("btn_close");
  Advance(2);
  Frames();
  EXPECT_EQ(CountOnStack<StorePopupController>(), 0) << "closed by its countdown";
  EXPECT_EQ(Played("btn_close"), closes + 1) << "once";

  // Shown when its end has passed already (the manager has not ticked yet): zero, never below,
  // and closed once, on the next frame.
  auto late = UIStackControllerExtension::InstantiateAndPushView<StorePopupController>(
      *stack, StorePopupController::LoadOfferPrefab(), {});
  auto lateBuyer = BuyerOf(late);
  ASSERT_TRUE(lateBuyer);
  ASSERT_TRUE(host.StepUntil([&] { return !lateBuyer || lateBuyer->TimedOffer(); }, 60));
  ASSERT_TRUE(lateBuyer);
  EXPECT_EQ(lateBuyer->TimeLeftCounter()->Text()->Text(), "00:00:00");
  Frames();
  EXPECT_EQ(CountOnStack<StorePopupController>(), 0);
  EXPECT_EQ(Played("btn_close"), closes + 2);
}

TEST_F(TimedOfferPopupStates, AClosedPopupsCountdownEndsWithIt) {
  StartOffers();
  auto popup = PushOfferPopup();
  ASSERT_TRUE(BuyerOf(popup));
  popup->Close();
  Frames(30);
  ASSERT_FALSE(popup) << "destroyed once hidden";
  const int closes = Played("btn_close");
  Advance(200);
  Frames(120);
  EXPECT_EQ(Played("btn_close"), closes) << "nothing of the popup runs past it";
}

struct TimedOfferCellFlow : OfferFixture {
  Ref<TimedOfferCell> TimedCell(const Ref<StorePopupController>& store) {
    if (!store || !store->ScrollList()) return {};
    for (auto* holder : store->ScrollList()->VisibleHolders())
      if (auto cell = Ref<TimedOfferCell>(dynamic_cast<TimedOfferCell*>(holder->Cell().Get())))
        if (cell->GetSceneObject().ActiveSelf()) return cell;
    return {};
  }
};

TEST_F(TimedOfferCellFlow, Countdown) {
  // A (no ads, 25 % off) and B (neither) in the store list.
  struct Case {
    int32_t level;
    const char* id;
    bool noAds;
    int padding;
    bool discounted;
  };
  const Case cases[] = {{1, "A", true, BaseStoreCellView::_kLeftPaddingTwoReward + 40, true},
                        {5, "B", false, BaseStoreCellView::_kLeftPaddingOneReward, false}};
  StartOffers();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    if (Presented() != c.id) {
      Tick(101);
      progress->Level = c.level;
      ASSERT_TRUE(manager->TryTriggerOffer());
    }
    auto store = StorePopupController::Open(Source::TOP_BAR);
    Frames(30);
    auto cell = TimedCell(store);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Data()->ProductData.Product.Id, c.id);
    EXPECT_EQ(cell->NoAds()->ActiveSelf(), c.noAds);
    EXPECT_EQ(cell->Grid()->Padding().left, c.padding);
    EXPECT_EQ(cell->DiscountBadge()->ActiveSelf(), c.discounted);
    EXPECT_EQ(cell->OldPriceContainer()->ActiveSelf(), c.discounted);
    EXPECT_EQ(cell->EndTimeStamp(), Now() + 100);
    EXPECT_TRUE(cell->PurchaseButton()->Interactable());
    if (c.discounted) {
      EXPECT_EQ(cell->OldPriceValue()->Text(), "$4.99") << "3.99 x 1.25";
      EXPECT_EQ(cell->OldPriceValue()->Text(), PackOfferCell::OldPrice(cell->Data()->ProductData, 25));
      const auto& params = cell->DiscountValue()->GetLocalizedTextKey()->Params();
      ASSERT_EQ(params.size(), 1u);
      EXPECT_EQ(params[0].Key(), "25");
    }
    store->Close();
    Frames(30);
  }

  // B's end: the purchase off and one rebuild of the list, which leaves B out once stopped.
  auto store = StorePopupController::Open(Source::TOP_BAR);
  Frames(30);
  auto cell = TimedCell(store);
  ASSERT_TRUE(cell);
  const int reads = counting->Reads;
  Tick(101);
  Frames();
  EXPECT_EQ(counting->Reads, reads + 1) << "one rebuild";
  EXPECT_FALSE(TimedCell(store)) << "the stopped offer's row is gone";
  Frames();
  EXPECT_EQ(counting->Reads, reads + 1) << "the end runs once";
}

TEST_F(TimedOfferCellFlow, ARowPastItsEndShowsZeroAndIsNotForSale) {
  StartOffers();
  // The counters see the clock past the end before the manager's tick has stopped the offer.
  Advance(150);
  auto store = StorePopupController::Open(Source::TOP_BAR);
  Frames(30);
  auto cell = TimedCell(store);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->TimeLeftCounter()->Text()->Text(), "00:00:00");
  EXPECT_FALSE(cell->PurchaseButton()->Interactable());
  const int reads = counting->Reads;
  Frames();
  EXPECT_EQ(counting->Reads, reads) << "no rebuild loop";
}

struct TimedOfferButton : OfferFixture {
  Ref<TimedOfferButtonWidget> MakeButton() {
    auto tpl = Engyn::Resources::Load<TimedOfferButtonWidget>("Shell/TimedOfferButton");
    EXPECT_TRUE(tpl);
    if (!tpl) return {};
    auto canvas = Engyn::SceneObject::Create("Title");
    canvas->AddComponent<Engyn::RectTransform>();
    return Engyn::Instantiate(tpl, &canvas->GetTransform(), false);
  }
};

TEST_F(TimedOfferButton, Visibility) {
  StartOffers(Offers(), false);
  auto button = MakeButton();
  ASSERT_TRUE(button);
  Frames(5);
  EXPECT_FALSE(button->GetSceneObject().ActiveSelf()) << "no offer runs";
  EXPECT_FALSE(button->IsDisplaying());
  EXPECT_FALSE(button->HasNotification());

  Load();
  ASSERT_EQ(Presented(), "A");
  button->OnAppeared();
  Frames(5);
  EXPECT_TRUE(button->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(button->IsDisplaying());
  EXPECT_EQ(button->TimeLeftCounter()->EndTimestamp(), static_cast<double>(kStart + 100));
  EXPECT_TRUE(button->CurrentFx());
  const auto fx = button->CurrentFx();
  button->OnAppeared();
  EXPECT_EQ(button->CurrentFx(), fx) << "one effect per button";

  // Each tap: the offer popup with the button's source, the two sounds and one "offer.open".
  for (int tap = 1; tap <= 2; ++tap) {
    button->OnClick();
    Frames(30);
    auto popup = TopAs<StorePopupController>();
    ASSERT_TRUE(popup && BuyerOf(popup));
    EXPECT_EQ(*popup->OpeningSource(), Source::TIMED_OFFER_BUTTON);
    EXPECT_EQ(Tracked("offer.open"), tap);
    EXPECT_EQ(Played("btn_shop"), tap);
    popup->Close();
    Frames(30);
  }
  EXPECT_EQ(Played("btn_close"), 2 + 2) << "one per tap, one per close";

  // Its countdown's end hides it; stopped, it stays hidden when the title appears again.
  Advance(101);
  Frames();
  EXPECT_FALSE(button->GetSceneObject().ActiveSelf());
  scheduler->Tick();
  button->OnAppeared();
  EXPECT_FALSE(button->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(button->IsDisplaying());
}

}  // namespace
