// The piggy bank's screens over a real stack, with the real manager, storage and tracking: the bar
// and the visual state, the bank's popup and its info popup, the free bank's stamps, the side
// button, the level-end widget, the map's automatic popup, the animated bank's skins and the
// tutorial condition.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/board/BoardModel.hpp"
#include "game/map/ui/PiggyBankButtonController.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/model/ui/RewardPopupResourceWidget.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/MainMenuParts.hpp"
#include "game/shell/ui/RewardButtonAnimator.hpp"
#include "game/store/PiggyBankVisualState.hpp"
#include "game/store/tests/PiggyBankUiSupport.hpp"
#include "game/store/ui/IsPiggyBankTutorialComponent.hpp"
#include "game/store/ui/PiggyBankContributionController.hpp"
#include "game/store/ui/PiggyBankPopupInserter.hpp"
#include "game/store/ui/PiggyBankUIParts.hpp"
#include "game/tutorials/TutorialStepDriver.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace PiggyUiTest;
using State = PiggyBankVisualState;
using Bar = PiggyBankProgressComponentController::BarValues;
using Side = PiggyBankFreeProgressComponentController::Side;

// The empty fixtures just name suites. gtest does not allow TEST and TEST_F in one suite, which is
// why the table tests without a fixture use suite names of their own.
struct PiggyBankUI : PiggyFixture {};
struct PiggyBankPopup : PiggyFixture {};
struct PiggyBankButton : PiggyFixture {};
struct PiggyBankContribution : PiggyFixture {};
struct PiggyBankSkin : PiggyFixture {};

// Returns the localization key, not the translated text, so the checks do not depend on the
// language. The two placeholder results tell a missing popup from a popup without a localized
// title.
std::string ConfirmationTitle(const Ref<ConfirmationPopupController>& popup) {
  if (!popup) return "<none>";
  Ref<Engyn::Transform> title = popup->GetTransform().Find("Panel/Title");
  auto text =
      title ? title->GetSceneObject().GetComponent<Lanternfold::Locale::LocalizedTextMesh>() : nullptr;
  return text ? text->GetLocalizedTextKey()->Key() : "<no title>";
}

std::string KeyOf(const Ref<Lanternfold::Locale::LocalizedTextMesh>& text) {
  return text && text->GetLocalizedTextKey() ? text->GetLocalizedTextKey()->Key() : "<none>";
}

// The bar's length stands for twice the minimum until the content passes it; any content shows
// at least 5 % of the capacity (ties to even); both numbers fit the bar's 32 bits.
TEST(PiggyBankUIBar, BarTable) {
  constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
  struct Case {
    int64_t current, max, minimum;
    Bar bar;
  };
  // For 10 of 1000 the 5 % floor is 50, so 50 replaces 10, and the length is 2 x 300 = 600. At 301
  // the minimum is passed and the length becomes the capacity, 1000. The ties: 5 % of 50 is 2.5
  // and gives 2, 5 % of 70 is 3.5 and gives 4. In the last row the content equals the minimum, and
  // doubling that minimum would overflow 64 bits, yet both numbers must end at the 32-bit limit.
  const Case cases[] = {
      {0, 1000, 300, {0, 600}},
      {10, 1000, 300, {50, 600}},
      {300, 1000, 300, {300, 600}},
      {301, 1000, 300, {301, 1000}},
      {1000, 1000, 300, {1000, 1000}},
      {1, 50, 30, {2, 60}},
      {1, 70, 30, {4, 60}},
      {5'000'000'000, 6'000'000'000, 300, {kMax32, kMax32}},
      {10, 1000, 4'000'000'000, {50, kMax32}},
      {std::numeric_limits<int64_t>::max(),
       std::numeric_limits<int64_t>::max(),
       std::numeric_limits<int64_t>::max(),
       {kMax32, kMax32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.max) + ", min " +
                 std::to_string(c.minimum));
    EXPECT_EQ(PiggyBankProgressComponentController::ComputeBar(c.current, c.max, c.minimum), c.bar);
  }
}

TEST_F(PiggyBankUI, BarTable) {
  // Through the bank's popup: the amounts of the pools reach the bar and the labels.
  Begin();
  struct Case {
    int64_t content;
    int32_t value, max;
    State state;
    const char* status;
  };
  // EMPTY covers everything below the minimum, not just a content of zero: 10 gold still counts as
  // EMPTY, and 300 is the first amount that can be collected.
  const Case cases[] = {{0, 0, 600, State::EMPTY, "piggybank_status_no_content"},
                        {10, 50, 600, State::EMPTY, "piggybank_status_no_content"},
                        {300, 300, 600, State::READY_TO_COLLECT, "piggybank_status_ready_to_collect"},
                        {301, 301, 1000, State::READY_TO_COLLECT, "piggybank_status_ready_to_collect"},
                        {1000, 1000, 1000, State::FULL, "piggybank_status_full"}};
  // One popup stays open for all rows, so each row also tests that the open screen follows the
  // bank.
  auto popup = Open();
  ASSERT_TRUE(popup);
  const auto& bar = popup->View().ProgressBar;
  ASSERT_TRUE(bar);
  Ref<Engyn::Transform> current = popup->GetTransform().Find("Panel/Progress/Bar/Current");
  Ref<Engyn::Transform> status = popup->GetTransform().Find("Panel/Status");
  Ref<Engyn::Transform> minimum = popup->GetTransform().Find("Panel/Progress/Min");
  // These nodes are found by their path in the prefab; renaming one there stops the test here,
  // before anything is dereferenced.
  ASSERT_TRUE(current && status && minimum);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    // Adds just the difference to the row's content (0, 10, 290, 1, 699), so the rows must stay in
    // ascending order.
    manager->FillBank(c.content - Content());
    EXPECT_EQ(PiggyBankUIHelper::GetVisualState(*manager), c.state);
    EXPECT_EQ(popup->VisualState(), c.state) << "the popup follows every change of the bank";
    EXPECT_EQ(bar->MaxValue, c.max);
    EXPECT_FLOAT_EQ(bar->CurrentValue, static_cast<float>(c.value));
    // The label shows the true content while the bar shows the raised value: at 10 gold the text
    // is "10" and the bar stands at 50.
    EXPECT_EQ(current->GetSceneObject().GetComponent<Engyn::TextLabel>()->Text(), std::to_string(c.content));
    EXPECT_EQ(popup->View().BuyButton->Interactable(), c.state != State::EMPTY);
    EXPECT_EQ(popup->View().DisabledPurchase->GetSceneObject().ActiveSelf(), c.state == State::EMPTY);
    // The state parts: the description by state with the minimum, a part shown in EMPTY only.
    const auto key = status->GetSceneObject()
                         .GetComponent<Lanternfold::Locale::LocalizedTextMesh>()
                         ->GetLocalizedTextKey();
    EXPECT_EQ(key->Key(), c.status);
    ASSERT_EQ(key->Params().size(), 1u);
    // The minimum travels as a parameter of the key, and it is passed in every state, including
    // FULL.
    EXPECT_EQ(key->Params()[0].Key(), "300");
    EXPECT_EQ(minimum->GetSceneObject().ActiveSelf(), c.state == State::EMPTY);
  }
}

// Full first: a capacity below the minimum purchase amount is still full, and may be emptied.
TEST_F(PiggyBankUI, AFullBankBelowTheMinimumIsFull) {
  // Capacity 50 with a minimum of 300. 49 reaches neither limit; one more fills the bank, and the
  // state goes from EMPTY straight to FULL without READY_TO_COLLECT.
  Begin(Globals(4, 86400, 2, 50, 300));
  EXPECT_EQ(PiggyBankUIHelper::GetVisualState(*manager), State::EMPTY);
  manager->FillBank(49);
  EXPECT_EQ(PiggyBankUIHelper::GetVisualState(*manager), State::EMPTY);
  manager->FillBank(1);
  EXPECT_EQ(PiggyBankUIHelper::GetVisualState(*manager), State::FULL);
}

struct PiggyBankPopupFlow : PiggyFixture {
  Ref<PiggyBankPopupController> popup;
  // Fills the bank before the popup opens, so the popup starts with that content. ASSERT_TRUE
  // needs a void function and returns from this helper alone, not from the test that called it.
  void OpenWith(int64_t content, const std::string& source = "button_saga_map") {
    manager->FillBank(content);
    popup = Open(source);
    ASSERT_TRUE(popup);
  }
  // Goes through the button's click event, so the popup's own wiring of the button is tested along
  // with the purchase.
  void PressBuy() { popup->View().BuyButton->OnClick().Invoke(); }
};

// Buy, the store's success, the opening clip, the reward popup of what was emptied; a close
// pressed meanwhile waits; a success told again grants nothing.
TEST_F(PiggyBankPopupFlow, Flow) {
  Begin();
  OpenWith(400);
  EXPECT_EQ(LastTracked("piggybank.open"), R"({"piggybank":{"source":"button_saga_map"}})");
  // "piggy_bank_buy_btn" with the store's price ("Open for {0}").
  EXPECT_EQ(popup->View().PriceText->Text(), "Open for $2.99");
  // The popup names the bank's content as the reward from the moment it opens, before any
  // purchase.
  EXPECT_EQ(popup->RewardToGive().Get("gold"), 400);
  EXPECT_EQ(popup->View().TimeLeftText->Text(), DateUtils::GetLocalizedTimeWithTypes(3725));
  EXPECT_EQ(storage->LastPopupDisplayTimestamp(), PiggyBankStorageManager::TodayTimestamp())
      << "the showing starts the automatic popup's cooldown";

  // More comes in while the popup shows: the reward is what the bank held when it was emptied.
  manager->FillBank(100);
  PressBuy();
  ASSERT_FALSE(service->Calls.empty());
  EXPECT_EQ(service->Calls.back(), "Purchase piggy");
  // Kept in a variable because the same record, with the same transaction id, is delivered again
  // further down.
  const Lanternfold::Purchase::PurchaseRecord record{"piggy", "t-1", "0123456789abcdef0123456789abcdef"};
  service->Complete(record);
  // 10 at the start, 400 at the opening and 100 added while the popup was showing.
  EXPECT_EQ(Gold(), 510);
  EXPECT_EQ(Content(), 0);
  EXPECT_FALSE(popup->ButtonsEnabled()) << "the opening clip plays";
  // The event carries 400, the content at the opening, although 500 were granted; level and
  // time_left are the fixture's fixed 12 and 3725.
  EXPECT_EQ(
      LastTracked("piggybank.cleared"),
      R"({"piggybank":{"level":12,"time_left":3725,"resources":400,"source":"button_saga_map","is_free":false}})");

  // Tries both ways out, the close button and the direct call, since both must wait while the clip
  // plays.
  popup->View().CloseButton->OnClick().Invoke();
  popup->Close();
  host.StepFrames(3);
  EXPECT_EQ(TopAs<PiggyBankPopupController>(), popup) << "a close during the opening clip waits";

  ASSERT_TRUE(UntilOpened(popup));
  Settle();
  auto reward = TopAs<RewardInstantPopupController>();
  ASSERT_TRUE(reward) << "the reward popup follows the clip";
  EXPECT_EQ(CountOnStack<RewardInstantPopupController>(), 1);
  // One widget for the one resource in the bank. Its text is searched for "500" and not compared
  // whole, so the number's decoration may change.
  ASSERT_EQ(reward->Widgets().size(), 1u) << manager->LastEmptiedContent().ToString();
  EXPECT_NE(reward->Widgets()[0]->Text()->Text().find("500"), std::string::npos)
      << reward->Widgets()[0]->Text()->Text();

  // Repeats both signals that could lead to a second reward: the store's delivery of the same
  // purchase and the manager's Emptied event. Gold, popups, tracked events and the count of
  // emptied banks must all stay as they were.
  service->Redeliver(record);
  manager->Emptied().Raise();
  host.StepFrames(5);
  EXPECT_EQ(Gold(), 510) << "never a second grant";
  EXPECT_EQ(CountOnStack<RewardInstantPopupController>(), 1) << "nor a second reward popup";
  EXPECT_EQ(Tracked("piggybank.cleared"), 1);
  EXPECT_EQ(manager->BanksEmptiedAmount(), 1);
  EXPECT_GE(saver->Saves, 1) << "the handler saves after the grant";
}

TEST_F(PiggyBankPopupFlow, OfflineOrWithoutAProductTheShopErrorShowsAndThePopupStays) {
  Begin();
  OpenWith(400);
  session->SetSession(Lanternfold::Connectivity::SessionMode::Offline);
  PressBuy();
  Settle();
  EXPECT_EQ(ConfirmationTitle(TopAs<ConfirmationPopupController>()), "shop_error_title");
  EXPECT_EQ(CountOnStack<PiggyBankPopupController>(), 1);
  // rfind with position 0 tests whether the text starts with "Purchase". Other calls to the
  // service are allowed; just a purchase is not, because offline the press must end before the
  // store is asked.
  for (const auto& call : service->Calls) EXPECT_EQ(call.rfind("Purchase", 0), std::string::npos) << call;
  EXPECT_EQ(Gold(), 10);
  EXPECT_EQ(Content(), 400);
}

TEST_F(PiggyBankPopupFlow, AFailedPurchaseHidesThePopupAndShowsTheShopError) {
  Begin();
  OpenWith(400);
  int closed = 0;
  popup->OnClose += Engyn::Action<>([&closed] { ++closed; });
  PressBuy();
  // The purchase has already reached the service here, unlike the offline case, so the popup
  // leaves and the error takes its place. The bank keeps its 400 for another try.
  service->Cancel("piggy");
  Settle();
  EXPECT_EQ(ConfirmationTitle(TopAs<ConfirmationPopupController>()), "shop_error_title");
  EXPECT_EQ(CountOnStack<PiggyBankPopupController>(), 0);
  EXPECT_EQ(closed, 0) << "OnClose is not run on this road";
  EXPECT_EQ(Content(), 400);
  EXPECT_EQ(Tracked("piggybank.cleared"), 0);
}

// The window ends with the info popup above the bank's: both leave, then the time-out popup.
TEST_F(PiggyBankPopupFlow, TheWindowsEndClosesBothAndShowsTheTimeOut) {
  Begin();
  // 100 is below the minimum of 300, so there is nothing to buy yet; the end of the window must
  // close the popup all the same.
  OpenWith(100);
  int closed = 0;
  popup->OnClose += Engyn::Action<>([&closed] { ++closed; });
  popup->View().InfoButton->OnClick().Invoke();
  Settle();
  auto info = TopAs<PiggyBankPopupTutorialController>();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->GetOpenSource(), PiggyBankPopupTutorialController::OpenSource::MainPopup);
  schedule->Finish();
  // Closing two popups takes several frames, so this waits up to 120 steps for the time-out popup.
  // The result is not used: the counts below fail if it never came.
  host.StepUntil([&] { return CountOnStack<ConfirmationPopupController>() == 1; }, 120);
  Settle();
  // Extra frames give a second time-out popup the chance to appear, which the count of exactly one
  // would then catch.
  host.StepFrames(30);
  EXPECT_EQ(CountOnStack<PiggyBankPopupTutorialController>(), 0);
  EXPECT_EQ(CountOnStack<PiggyBankPopupController>(), 0);
  // OnClose runs once on this way out, in contrast to the failed purchase, where it does not run
  // at all.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ConfirmationTitle(TopAs<ConfirmationPopupController>()), "piggybank_finished_popup_title");
  EXPECT_EQ(CountOnStack<ConfirmationPopupController>(), 1);
}

// Four slots (first, middle, middle, last); stamped up to the banks emptied; the free one.
TEST(PiggyBankFree, Table) {
  struct Case {
    int32_t emptied;
    std::vector<bool> stamped;
    bool free;
  };
  // With every fourth bank free, two emptied banks make the next one the third, a paid one; three
  // emptied make the next one the fourth, which is free.
  for (const Case& c :
       {Case{2, {true, true, false, false}, false}, Case{3, {true, true, true, false}, true}}) {
    SCOPED_TRACE(c.emptied);
    // Each row needs its own save, player and stack. Begin reads the save once, so the number of
    // emptied banks could not simply be changed on a shared fixture.
    FreshPiggy f;
    f.Begin(Globals(4),
            R"({"piggy_bank": {"last_banks_emptied_amount": )" + std::to_string(c.emptied) + "}}");
    f.manager->FillBank(400);
    auto popup = f.Open();
    ASSERT_TRUE(popup);
    const auto& free = popup->View().FreeController;
    ASSERT_TRUE(free);
    const auto& slots = free->Components();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0]->GetSide(), Side::First);
    EXPECT_EQ(slots[1]->GetSide(), Side::Middle);
    EXPECT_EQ(slots[2]->GetSide(), Side::Middle);
    EXPECT_EQ(slots[3]->GetSide(), Side::Last);
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i]->Completed(), c.stamped[i]) << i;
    EXPECT_EQ(free->IsCurrentFree, c.free);
    EXPECT_EQ(free->FreeBadge()->ActiveSelf(), c.free);
    EXPECT_EQ(free->Description()->GetSceneObject().ActiveSelf(), !c.free);
    // The two cases are read differently: the free label is checked by its key, the paid one by
    // its final text, because that contains the store's price.
    if (c.free)
      EXPECT_EQ(KeyOf(popup->View().PriceText), "piggybank_free_button");
    else
      EXPECT_EQ(popup->View().PriceText->Text(), "Open for $2.99") << "the price text as it was";
    // The pulse may be missing altogether for a paid bank, so a null pointer counts as not active.
    EXPECT_EQ(static_cast<bool>(free->ButtonPulse() && free->ButtonPulse()->IsActive()), c.free);
    if (!c.free) {
      const auto desc = free->Description()->GetLocalizedTextKey();
      EXPECT_EQ(desc->Key(), "piggybank_free_bank_description");
      ASSERT_EQ(desc->Params().size(), 1u);
      // Paid banks still to come before the free one, not counting the current: with two emptied,
      // 4 - 2 - 1 = 1.
      EXPECT_EQ(desc->Params()[0].Key(), "1");
      continue;
    }
    // The free bank empties at once, without the store, and stamps the last slot.
    popup->View().BuyButton->OnClick().Invoke();
    // The service may have been called for other things, so the list need not be empty; its last
    // call must not be a purchase.
    EXPECT_TRUE(f.service->Calls.empty() || f.service->Calls.back().rfind("Purchase", 0) != 0);
    EXPECT_EQ(f.Gold(), 410);
    EXPECT_EQ(
        f.LastTracked("piggybank.cleared"),
        R"({"piggybank":{"level":12,"time_left":3725,"resources":400,"source":"button_saga_map","is_free":true}})");
    // Three slots were stamped from the save, so this opening stamps the fourth, index 3.
    ASSERT_TRUE(slots[3]->StampSequence());
    EXPECT_TRUE(slots[3]->StampSequence()->IsActive());
    EXPECT_FALSE(free->ButtonPulse()->IsPlaying()) << "the pulse stops for the stamp";
    ASSERT_TRUE(f.UntilOpened(popup));
    // The fourth emptied bank completes the row of four, so the normalized count goes back to 0
    // and not on to 4.
    EXPECT_EQ(f.manager->BanksEmptiedAmountNormalized(), 0);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(slots[i]->Completed()) << "a new row after the free bank";
  }
}

TEST_F(PiggyBankButton, Opening) {
  Begin();
  auto tpl = Engyn::Resources::Load<PiggyBankButtonController>("Shell/PiggyBankButton");
  ASSERT_TRUE(tpl);
  auto button = Engyn::Instantiate(tpl);
  ASSERT_TRUE(button);
  // Called by hand, because the button is instantiated on its own here and not shown by the map.
  button->OnAppeared();
  EXPECT_TRUE(button->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(button->IsDisplaying());
  // No bank has been emptied yet, so the next one is the first of four and not free.
  EXPECT_FALSE(button->FreeIcon()->ActiveSelf());

  int closes = 0;
  // First opening: the info popup, recorded; its close brings the bank's popup with "tutorial_popup".
  PiggyBankButtonController::OpenMainScreen("button_saga_map", [&closes] { ++closes; });
  Settle();
  auto info = TopAs<PiggyBankPopupTutorialController>();
  ASSERT_TRUE(info);
  EXPECT_TRUE(history->HasAlreadyVisitedPopup("id_piggy_bank_tutorial_popup"));
  // Showing the info popup does not count as opening the bank; the event comes with the bank's own
  // popup.
  EXPECT_EQ(Tracked("piggybank.open"), 0);
  info->Close();
  // The bank's popup arrives some frames after the info popup has closed, so the test steps until
  // it is on top, for at most 120 steps.
  host.StepUntil([&] { return static_cast<bool>(TopAs<PiggyBankPopupController>()); }, 120);
  Settle();
  auto first = TopAs<PiggyBankPopupController>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->OpeningSource(), "tutorial_popup");
  EXPECT_EQ(LastTracked("piggybank.open"), R"({"piggybank":{"source":"tutorial_popup"}})");
  first->Close();
  Settle();
  EXPECT_EQ(closes, 1) << "the caller's close action runs when the bank's popup closes";

  // Later presses open the bank at once.
  button->OnClick();
  Settle();
  auto later = TopAs<PiggyBankPopupController>();
  ASSERT_TRUE(later);
  EXPECT_EQ(later->OpeningSource(), "button_saga_map");
  EXPECT_EQ(CountOnStack<PiggyBankPopupTutorialController>(), 0);
  later->Close();
  Settle();

  // The free icon follows the bank; the button goes with the window.
  manager->FillBank(300);
  EXPECT_FALSE(button->FreeIcon()->ActiveSelf());
  schedule->Finish();
  EXPECT_FALSE(button->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(button->IsDisplaying());
  // FakeSchedule has no method for a start, so the test does by hand what Finish does: first the
  // flag, then the event, because a listener may ask for the flag in its handler.
  schedule->Running = true;
  schedule->Started.Raise();
  EXPECT_TRUE(button->GetSceneObject().ActiveSelf());
  // The window is running again at this point, so the last Finish is a real change. A subscription
  // left behind by the destroyed button would be called by it.
  Engyn::Destroy(&button->GetSceneObject());
  host.Step();
  schedule->Finish();  // no longer heard
}

TEST_F(PiggyBankButton, TheFreeIconPulsesWhenTheNextBankIsFree) {
  // Three of four banks emptied, so the next one is free from the first moment and the icon needs
  // no further event.
  Begin(Globals(4), R"({"piggy_bank": {"last_banks_emptied_amount": 3}})");
  auto button =
      Engyn::Instantiate(Engyn::Resources::Load<PiggyBankButtonController>("Shell/PiggyBankButton"));
  ASSERT_TRUE(button);
  button->OnAppeared();
  EXPECT_TRUE(button->HasNotification());
  EXPECT_TRUE(button->FreeIcon()->ActiveSelf());
  ASSERT_TRUE(button->FreeBadgePulse());
  // The pulse carries the sequence id of RewardButtonAnimator, so looking it up or stopping it by
  // that id keeps working.
  EXPECT_EQ(button->FreeBadgePulse()->Id(), Engyn::tween::TweenId(RewardButtonAnimator::kSequenceId));
  host.StepFrames(30);
  // Samples a single moment of the pulse. If its timing changes, frame 30 may fall where the scale
  // is back at 1, and the number of frames has to change with it.
  EXPECT_GT(button->FreeIcon()->GetTransform().LocalScale().x, 1.f);
}

struct PiggyBankContributionFlow : PiggyFixture {
  Ref<PiggyBankContributionController> widget;
  // Copies just the piggy part out of the level-end popup's prefab, so the widget runs without the
  // rest of that popup. The copy is switched on explicitly, whatever its state in the prefab.
  void MakeWidget() {
    auto endLevel = Engyn::Resources::Load<Engyn::SceneObject>("EndLevelPopup");
    ASSERT_TRUE(endLevel);
    Ref<Engyn::Transform> piggy = endLevel->GetTransform().Find("Panel/Piggy");
    ASSERT_TRUE(piggy);
    auto copy = Engyn::Instantiate(Ref<Engyn::SceneObject>(&piggy->GetSceneObject()));
    ASSERT_TRUE(copy);
    copy->SetActive(true);
    widget = copy->GetComponent<PiggyBankContributionController>();
    ASSERT_TRUE(widget);
  }
  // Reports a won level on an empty board; the amount comes from the word count alone. It stays
  // pending in the manager until the widget plays: 27 words x 1.5 = 40.5, kept as 40.
  void Pending(int32_t words) {
    BoardModel board;
    manager->OnBoardResult(board, BoardResult::Success, Words(words));
  }
};

// Pending 40, content 980, capacity 1000: "+40" counts down to "+0", the total from 980 to
// 1000; once finished the bank holds 1000 and the contribution is tracked once.
TEST_F(PiggyBankContributionFlow, Phases) {
  Begin();
  manager->FillBank(980);
  Pending(27);
  ASSERT_EQ(manager->LevelBankFillAmount(), 40);
  MakeWidget();
  int finished = 0;
  Engyn::Subscription done = widget->ContributionAnimationFinished.Subscribe([&finished] { ++finished; });
  // The icon is off while the amounts count and is switched on again further down, before it is
  // pressed.
  widget->ToggleButton(false);
  widget->Play(manager.get());
  EXPECT_EQ(widget->CollectedText()->Text(), "+40");
  EXPECT_EQ(widget->TotalText()->Text(), "980");
  // Both lists start with the first text shown, so back() is valid at once, and they grow only
  // when a text changes. Each entry is therefore a distinct step of the count.
  std::vector<std::string> amounts{"+40"}, totals{"980"};
  host.StepUntil(
      [&] {
        if (amounts.back() != widget->CollectedText()->Text())
          amounts.push_back(widget->CollectedText()->Text());
        if (totals.back() != widget->TotalText()->Text()) totals.push_back(widget->TotalText()->Text());
        return finished > 0;
      },
      600);
  ASSERT_EQ(finished, 1);
  EXPECT_EQ(amounts.back(), "+0");
  // More than two entries means at least one value was seen between the first and the last.
  EXPECT_GT(amounts.size(), 2u) << "counted down, not jumped";
  EXPECT_EQ(totals.back(), "1000");
  EXPECT_GT(totals.size(), 2u) << "counted up, not jumped";
  // 980 + 40 would be 1020; the capacity keeps 1000.
  EXPECT_EQ(Content(), 1000);
  EXPECT_EQ(manager->LevelBankFillAmount(), 0);
  EXPECT_EQ(Tracked("piggybank.contribution"), 1);
  // The event reports the level's full 40, not the 20 that fitted, and level 11, the one just
  // finished, as 12 is the highest not completed.
  EXPECT_EQ(LastTracked("piggybank.contribution"), R"({"piggybank":{"level":11,"resources":40}})");
  // The bank is full by now, yet the total stays visible: the full text is for a bank that was
  // full before the level.
  EXPECT_TRUE(widget->TotalText()->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(widget->FullText()->GetSceneObject().ActiveSelf());

  // The icon opens the bank from the level end once it is enabled again.
  history->VisitPopup("id_piggy_bank_tutorial_popup");
  widget->ToggleButton(true);
  widget->IconButton()->OnClick().Invoke();
  Settle();
  auto popup = TopAs<PiggyBankPopupController>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->OpeningSource(), "end_level");
  host.StepFrames(5);
  // Opening the bank and stepping on must not report the contribution again.
  EXPECT_EQ(Tracked("piggybank.contribution"), 1);
}

// A bank full before the level: the full clip, no count, the full text; still credited and tracked.
TEST_F(PiggyBankContributionFlow, AFullBankShowsTheFullText) {
  Begin();
  manager->FillBank(1000);
  // 10 words x 1.5 = 15, none of which fits into the full bank.
  Pending(10);
  MakeWidget();
  int finished = 0;
  Engyn::Subscription done = widget->ContributionAnimationFinished.Subscribe([&finished] { ++finished; });
  widget->Play(manager.get());
  ASSERT_TRUE(host.StepUntil([&] { return finished > 0; }, 600));
  EXPECT_EQ(widget->CollectedText()->Text(), "+15") << "no count-down";
  EXPECT_FALSE(widget->TotalText()->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(widget->FullText()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(Content(), 1000);
  // The 15 are tracked although the content stayed at 1000: the event describes what the level
  // earned, not what the bank took.
  EXPECT_EQ(LastTracked("piggybank.contribution"), R"({"piggybank":{"level":11,"resources":15}})");
}

// Decided once when the map makes it: the cooldown strictly passed, enough game loads today,
// the feature on, a bank that may be emptied, a window running.
TEST(PiggyBankInserter, Gates) {
  struct Case {
    const char* name;
    int64_t shownAgo;
    int32_t loads;
    bool running;
    int64_t content;
    bool ready;
  };
  // Each refused row breaks one condition and keeps the others met, so a failure points to one
  // gate. 86400 seconds equals the cooldown and is refused, 86401 is accepted; 299 is one below
  // the minimum.
  const Case cases[] = {
      {"cooldown not passed", 86400, 2, true, 400, false}, {"cooldown passed", 86401, 2, true, 400, true},
      {"first load today", 86401, 1, true, 400, false},    {"outside a window", 86401, 2, false, 400, false},
      {"below the minimum", 86401, 2, true, 299, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes before TodayId is called: the fixture pins the clock, so the date written into the
    // save is the same day the load sees.
    FreshPiggy f;
    // The save's count of today's loads, one less than after this load.
    f.Begin(Globals(4, 86400, 2), R"({"piggy_bank": {"last_session_date": ")" +
                                      PiggyBankStorageManager::TodayId() + R"(", "last_session_number": )" +
                                      std::to_string(c.loads - 1) + "}}");
    // Confirms that the load in Begin added one to the saved number; without that the row would
    // test another number of loads than it names.
    ASSERT_EQ(f.storage->CurrentDaySession(), c.loads);
    f.storage->SetLastPopupDisplayTimestamp(PiggyBankStorageManager::TodayTimestamp() - c.shownAgo);
    f.schedule->Running = c.running;
    f.manager->FillBank(c.content);
    // Created after the timestamp, window and content are set, since its constructor takes the
    // decision.
    PiggyBankPopupInserter inserter(PiggyBankPopupController::LoadPrefab());
    EXPECT_EQ(inserter.State() == PopupInserter::InternalState::WAITING, c.ready);
    // Decided once: a window opening later changes nothing.
    f.schedule->Running = true;
    EXPECT_EQ(inserter.State() == PopupInserter::InternalState::WAITING, c.ready);
    if (!c.ready) continue;
    inserter.Start();
    f.Settle();
    auto popup = f.TopAs<PiggyBankPopupController>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->OpeningSource(), "auto_open");
    EXPECT_EQ(inserter.GetDisplayState(), PiggyBankPopupInserter::DisplayState::Showing);
    popup->Close();
    // The inserter becomes Done some time after the popup is told to close, so the test steps
    // until then.
    f.host.StepUntil([&] { return inserter.GetDisplayState() == PiggyBankPopupInserter::DisplayState::Done; },
                     120);
    EXPECT_EQ(inserter.GetDisplayState(), PiggyBankPopupInserter::DisplayState::Done);
    EXPECT_EQ(inserter.State(), PopupInserter::InternalState::DONE);
  }
}

// A skin set before the skeleton is ready is applied when it is; a state change later changes it.
TEST_F(PiggyBankSkin, Late) {
  Begin();
  // The popup is set up but not pushed on the stack, so its skeleton is still unloaded and the
  // order of state and loading is in the test's hands.
  auto popup = UIStackControllerExtension::InstantiateAndSetup<PiggyBankPopupController>(
      PiggyBankPopupController::LoadPrefab(), [](PiggyBankPopupController& p) { p.Init("button_saga_map"); });
  ASSERT_TRUE(popup);
  const auto& bank = popup->View().PiggyBankAnimation;
  ASSERT_TRUE(bank && bank->Skeleton());
  bank->UpdateState(State::FULL);
  EXPECT_FALSE(bank->IsReady());
  // The state is remembered although there is no skin to apply yet; LoadSkeleton below reads it
  // from there.
  EXPECT_EQ(bank->State(), State::FULL);
  bank->LoadSkeleton();
  ASSERT_TRUE(bank->IsReady()) << "the shipped bank";
  EXPECT_EQ(bank->Skeleton()->Skin(), "skin3");
  EXPECT_EQ(bank->Animation()->CurrentId(), "PiggyBank::Idle");
  bank->UpdateState(State::READY_TO_COLLECT);
  EXPECT_EQ(bank->Skeleton()->Skin(), "skin2");
  // A new skin does not disturb the running clip: the bank is still idling.
  EXPECT_EQ(bank->Animation()->CurrentId(), "PiggyBank::Idle");

  // A clip the skeleton lacks still ends: the listeners go on.
  int ended = 0;
  Engyn::Subscription s = bank->AnimationFinished.Subscribe([&ended] { ++ended; });
  // Emptying the skeleton takes the opening clip away. AnimationFinished must come even so, and
  // just once, because whoever waits for the end of the clip would otherwise wait forever.
  bank->Skeleton()->Clear();
  bank->PlayOpenBank();
  host.StepFrames(3);
  EXPECT_EQ(ended, 1);
  // The popup never went on the stack, so the test that created it has to destroy it.
  Engyn::Destroy(&popup->GetSceneObject());
}

TEST(PiggyBankTutorial, MetOnlyWhenTheSideButtonsAreReadyDuringAWindow) {
  ModelTest::ScopedLogCapture log;
  // Level and purchase checks are fixed to true, which leaves Active as the one answer of the
  // feature the test switches.
  struct Status : Engyn::Object, IPiggyBankFeatureStatus {
    bool Active() const override { return On; }
    bool PlayerIsEnoughLevel() const override { return true; }
    bool IsPurchaseValid() const override { return true; }
    bool On = false;
  };
  auto status = std::make_shared<Status>();
  auto schedule = std::make_shared<FakeSchedule>();
  auto component = std::make_shared<IsPiggyBankTutorialComponent>(status, schedule);
  TutorialStepDriver driver({component});
  driver.Start();
  component->Start();  // started again: still heard once
  // The event is static and belongs to no button, so the test can raise it without building the
  // title screen.
  TitleSideButtons::OnSideButtonReadyStatic().Raise();
  EXPECT_FALSE(component->Completed()) << "feature off";
  status->On = true;
  schedule->Running = false;
  TitleSideButtons::OnSideButtonReadyStatic().Raise();
  EXPECT_FALSE(component->Completed()) << "no window";
  schedule->Running = true;
  // Switching the window on is not enough: the conditions are looked at when the event comes, not
  // when they change.
  EXPECT_FALSE(component->Completed()) << "only at a readiness of the side buttons";
  TitleSideButtons::OnSideButtonReadyStatic().Raise();
  EXPECT_TRUE(component->Completed());
  status->On = false;
  TitleSideButtons::OnSideButtonReadyStatic().Raise();
  EXPECT_TRUE(component->Completed()) << "stays met until reset";
  // The component is already met; the driver takes that over in its own Update, so it must run
  // before Completed is asked.
  driver.Update();
  EXPECT_TRUE(driver.Completed());
  component->Reset();
  EXPECT_FALSE(component->Completed());
}

}  // namespace
