// The reward row and its flights, the amount widget, the price button and the gift-box popup, over
// the shipped templates, a fixed frame time and a small top bar of two counters.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/analytics/TrackingManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/CostWidget.hpp"
#include "game/shell/ui/GenericRewardPopupController.hpp"
#include "game/shell/ui/ResourceWidget.hpp"
#include "game/shell/ui/RewardWidgetAnimationHelper.hpp"
#include "game/shell/ui/RewardsWidget.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

using namespace ScreenTest;
using Type = QPResourcesUtils::ResourceType;

// The container entries refer to the children by path, such as "Gold/Icon", so a renamed child
// needs its entry changed too. Gold and travel points have a counter here and no other resource
// does, which the test of whole rewards relies on.
constexpr const char* kTopBar = R"({"root": {"name": "TopBar", "components": [
    {"$type": "RectTransform", "sizeDelta": [1080, 160], "anchoredPosition": [0, 880]},
    {"$type": "TopBarView", "_resourceContainers": [
      {"Type": "GOLD", "Icon": "Gold/Icon", "Container": "Gold", "Amount": "Gold/Amount"},
      {"Type": "TRAVEL_POINTS", "Icon": "Points/Icon", "Container": "Points", "Amount": "Points/Amount"}]}],
  "children": [
    {"name": "Gold", "components": [{"$type": "RectTransform", "sizeDelta": [200, 100], "anchoredPosition": [-300, 0]}],
     "children": [{"name": "Icon", "components": [{"$type": "RectTransform", "sizeDelta": [80, 80]}, {"$type": "Image"}]},
                  {"name": "Amount", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"}]}]},
    {"name": "Points", "components": [{"$type": "RectTransform", "sizeDelta": [200, 100], "anchoredPosition": [300, 0]}],
     "children": [{"name": "Icon", "components": [{"$type": "RectTransform", "sizeDelta": [80, 80]}, {"$type": "Image"}]},
                  {"name": "Amount", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"}]}]}]}})";

// Leaves the items to the shipped RewardItem template, so the rows in these tests show real
// resource widgets.
constexpr const char* kRow = R"({"root": {"name": "Rewards", "components": [
    {"$type": "RectTransform", "sizeDelta": [400, 120]},
    {"$type": "RewardsWidget", "_itemTemplate": "res:Shell/RewardItem"}]}})";

// Binds one player model and one tracking manager, then builds a canvas for the tests to put
// widgets on. Wallet() reads the model itself and `economy` collects what was tracked, so tests
// compare effects and not what the widgets claim.
struct RewardWidgets : ScreenFixture {
  std::shared_ptr<PlayerModel> playerModel = std::make_shared<PlayerModel>();
  std::shared_ptr<TrackingManager> tracking = std::make_shared<TrackingManager>();
  std::vector<EconomyTrackData> economy;
  Ref<Engyn::SceneObject> canvas;
  Ref<TopBarView> topBar;
  Ref<Engyn::Transform> fakeTopBar;

  RewardWidgets() {
    // Tests below count btn_close and btn_main by name, so keep this list in step with them.
    auto library = Engyn::ScriptableObject::Create<Engyn::AudioLibrary>();
    for (const char* s :
         {"btn_close", "btn_main", "btn_shop", "sfx_coin_collected_01", "sfx_daily_reward_select",
          "sfx_daily_reward_collect", "sfx_stinger_positive_achievement_02"})
      library->sounds.push_back({s, {}, "ui", false});
    audio->SetLibrary(library);
    tracking->Economy.SetSink([this](const EconomyTrackData& d) { economy.push_back(d); });
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<TrackingManager>().ToInstance(tracking);
      // The wallet's tracker comes from the same tracking manager whose sink fills `economy`,
      // which is how a change of the wallet ends up in that list.
      c.Bind<IEconomyTracker>().ToInstance(tracking->WalletTracker());
    };
    // Comes after the bindings are assigned, since the root is built with them. Tests on this
    // fixture need no StartRoot of their own.
    StartRoot();
    canvas = Engyn::SceneObject::Create("Canvas");
    canvas->AddComponent<Engyn::RectTransform>()->SetSizeDelta({1080, 1920});
    canvas->AddComponent<Engyn::Canvas>();
  }

  // Each call reads the template again and gives an independent row under the canvas. The caller
  // destroys it when a later round must start without it.
  Ref<RewardsWidget> Row() {
    auto tpl = Engyn::DataFiles::ReadTemplate(kRow, "row");
    return Engyn::Instantiate(tpl, &canvas->GetTransform())->GetComponent<RewardsWidget>();
  }
  void WithTopBar() {
    auto tpl = Engyn::DataFiles::ReadTemplate(kTopBar, "topbar");
    topBar = Engyn::Instantiate(tpl, &canvas->GetTransform())->GetComponent<TopBarView>();
    auto fake = Engyn::SceneObject::Create("FakeTopBar", canvas->GetTransform());
    fake->AddComponent<Engyn::RectTransform>()->SetSizeDelta({1080, 160});
    fakeTopBar = Ref<Engyn::Transform>(&fake->GetTransform());
  }
  static std::shared_ptr<ResourcePool> Pool(std::initializer_list<ResourcePool::Entry> entries) {
    return std::make_shared<ResourcePool>(entries);
  }
  int64_t Wallet(Type t) const { return playerModel->Resources().Get(t); }
  // Finds the copies by name anywhere below the canvas, since a test need not know which parent
  // they fly under. Those already marked destroyed are left out.
  int Flying() const {
    int n = 0;
    // Has to be a std::function with a written type, because the lambda calls itself by that name.
    std::function<void(const Engyn::Transform&)> walk = [&](const Engyn::Transform& t) {
      if (t.GetSceneObject().Name() == "FlyingIcon" && !t.GetSceneObject().IsDestroyed()) ++n;
      for (int i = 0; i < t.ChildCount(); ++i) walk(t.GetChild(i));
    };
    walk(canvas->GetTransform());
    return n;
  }
};

TEST_F(RewardWidgets, EachIconCarriesItsShareAndTheWalletGetsTheTotalOnce) {
  struct Case {
    int64_t total;
    std::vector<int64_t> shares;
  };
  // At most ten icons fly. For 25 each gets 25 / 10 = 2 and the last takes the remainder: 9 * 2 =
  // 18, so 7. A total below ten sends one icon per unit, and 0 sends none.
  const Case cases[] = {
      {25, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}}, {3, {1, 1, 1}}, {0, {}}, {10, std::vector<int64_t>(10, 1)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    EXPECT_EQ(RewardsWidget::Shares(c.total), c.shares);
    playerModel->Resources().Set("gold", 0);
    auto row = Row();
    row->Init(Pool({{"gold", c.total}}));
    host.Step();
    auto dest = Engyn::SceneObject::Create("Destination", canvas->GetTransform());
    dest->AddComponent<Engyn::RectTransform>()->SetAnchoredPosition({0, 800});
    // The count of played sounds runs on through the cases, so each takes the difference.
    const int before = Played(RewardsWidget::CoinSound);
    int finished = 0;
    Ref<ResourceWidget> finishedWith;
    std::vector<int64_t> seen;
    // Notes the wallet after each change, so `seen` holds running totals and not the single
    // credits. The subscription is kept in `watch` for the length of the case.
    auto watch = playerModel->Resources().Modified().Subscribe([&] { seen.push_back(Wallet(Type::GOLD)); });
    row->AnimateReward(Type::GOLD, Ref<Engyn::Transform>(&dest->GetTransform()),
                       [&](const Ref<ResourceWidget>& item) {
                         ++finished;
                         finishedWith = item;
                       });
    if (c.total == 0) {
      // The routine's first step sees nothing to fly.
      host.Step();
      EXPECT_EQ(finished, 1);
      EXPECT_EQ(Flying(), 0);
    }
    // Sampled once a frame. Early icons may land before the last ones start, so the share count is
    // an upper bound and not the number expected in the air.
    int most = 0;
    ASSERT_TRUE(host.StepUntil(
        [&] {
          most = std::max(most, Flying());
          return finished > 0;
        },
        300));
    // For the empty reward the finish ran in the step above, so the wait ended at once; the count
    // must be 1 for that case too.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(finishedWith, row->GetResourceWidget(Type::GOLD));
    EXPECT_EQ(Wallet(Type::GOLD), c.total);
    EXPECT_EQ(Played(RewardsWidget::CoinSound) - before, static_cast<int>(c.shares.size()));
    std::vector<int64_t> expected;
    // Turns the shares into running totals: for 25 that is 2, 4, 6 and so on to 18, then 25.
    // Equality with `seen` proves both the size of each credit and that there was no extra one.
    int64_t sum = 0;
    for (int64_t s : c.shares) expected.push_back(sum += s);
    EXPECT_EQ(seen, expected) << "one credit per landing icon";
    EXPECT_LE(most, static_cast<int>(c.shares.size()));
    host.StepFrames(2);
    EXPECT_EQ(Flying(), 0) << "every copy gone once landed";
    // Row and destination go before the next case, and the step lets the destruction take effect.
    Engyn::Destroy(&row->GetSceneObject());
    Engyn::Destroy(dest.Get());
    host.Step();
  }
}

TEST_F(RewardWidgets, ARowDestroyedOrResetMidFlightCreditsTheRestOnce) {
  for (bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "reset" : "destroyed");
    playerModel->Resources().Set("gold", 0);
    auto row = Row();
    row->Init(Pool({{"gold", 25}}));
    host.Step();
    auto dest = Engyn::SceneObject::Create("Destination", canvas->GetTransform());
    dest->AddComponent<Engyn::RectTransform>()->SetAnchoredPosition({0, 800});
    bool finished = false;
    row->AnimateReward(Type::GOLD, Ref<Engyn::Transform>(&dest->GetTransform()),
                       [&](const Ref<ResourceWidget>&) { finished = true; });
    // Waits for the first landing, so the reward is partly paid when the row is cut short. With 2
    // in the wallet, for instance, 23 are still owed.
    ASSERT_TRUE(host.StepUntil([&] { return Wallet(Type::GOLD) > 0; }, 120));
    EXPECT_LT(Wallet(Type::GOLD), 25);
    if (reset)
      row->Reset();
    else
      Engyn::Destroy(&row->GetSceneObject());
    host.Step();
    // One frame after the cut the outstanding part has been added in full, whichever way the
    // flight ended.
    EXPECT_EQ(Wallet(Type::GOLD), 25);
    // Long enough for leftover icons to land if they were still flying; one that did would push
    // the wallet past 25.
    host.StepFrames(90);
    EXPECT_EQ(Wallet(Type::GOLD), 25) << "credited once";
    EXPECT_EQ(Flying(), 0);
    EXPECT_FALSE(finished) << "an early end runs no finish";
    // The reference tests false once its object is destroyed, so this runs in the reset round and
    // skips the other.
    if (row) Engyn::Destroy(&row->GetSceneObject());
    Engyn::Destroy(dest.Get());
    host.Step();
  }
}

TEST_F(RewardWidgets, TheRowSkipsWeightAndNoAdsWhenAskedAndPutsTheBonusLast) {
  struct Case {
    bool skipNoAds;
    std::vector<std::pair<Type, bool>> shown;
  };
  // Weight is absent from both lists, so it is hidden whatever the flag says; the flag decides
  // about no_ads alone. The star comes from the separate bonus pool, which sets IsBonus and places
  // it after the main reward.
  const Case cases[] = {
      {false, {{Type::GOLD, false}, {Type::NO_ADS, false}, {Type::STAR, true}}},
      {true, {{Type::GOLD, false}, {Type::STAR, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skipNoAds);
    auto row = Row();
    row->Init(Pool({{"gold", 5}, {"weight", 3}, {"no_ads", 1}}), 1, c.skipNoAds, Pool({{"star", 2}}));
    std::vector<std::pair<Type, bool>> shown;
    for (const auto& w : row->Widgets()) shown.emplace_back(w->ResourceType, w->IsBonus);
    EXPECT_EQ(shown, c.shown);
    // Counts the children as well as the widgets, so a skipped resource may not leave an unused
    // item behind.
    EXPECT_EQ(row->GetSceneObject().GetTransform().ChildCount(), static_cast<int>(c.shown.size()));
    EXPECT_FALSE(row->GetResourceWidget(Type::LIVE));
    host.Step();
    EXPECT_EQ(row->Widgets()[0]->ValueLabel->Text(), "5");
    row->Init(nullptr);
    EXPECT_EQ(row->Widgets().size(), c.shown.size()) << "no reward changes nothing";
    // The children are gone when the call returns; no frame is stepped before the check.
    row->RemoveRewards();
    EXPECT_EQ(row->GetSceneObject().GetTransform().ChildCount(), 0);
    EXPECT_TRUE(row->Widgets().empty());
    Engyn::Destroy(&row->GetSceneObject());
  }
}

TEST_F(RewardWidgets, TwoItemsAreCentredWithTheSeparationAndOneIsLeftAlone) {
  // This row names no item template, so its items can be given round sizes by hand and the layout
  // worked out on paper.
  auto tpl = Engyn::DataFiles::ReadTemplate(
      R"({"root": {"name": "Rewards", "components": [{"$type": "RectTransform", "sizeDelta": [400, 120]},
          {"$type": "RewardsWidget"}]}})",
      "bare");
  auto row = Engyn::Instantiate(tpl, &canvas->GetTransform())->GetComponent<RewardsWidget>();
  row->Init(Pool({{"gold", 5}}));
  row->Items()[0].View->SetSizeDelta({100, 50});
  // An odd offset that a layout pass would overwrite. It must survive the frame, because a single
  // item is not laid out.
  row->Items()[0].View->SetLocalPosition({33, 0, 0});
  host.Step();
  EXPECT_FLOAT_EQ(row->Items()[0].View->LocalPosition().x, 33.f) << "one item: no layout";

  // Moves the row off centre on purpose: the layout of two items is expected to bring its x back
  // to 0.
  row->GetSceneObject().GetTransform().SetLocalPosition({80, 0, 0});
  row->Init(Pool({{"gold", 5}, {"star", 3}}));
  row->Items()[0].View->SetSizeDelta({100, 50});
  row->Items()[1].View->SetSizeDelta({60, 50});
  host.Step();
  auto rect = row->GetSceneObject().GetComponent<Engyn::RectTransform>();
  // The two widths plus a separation of 10: 100 + 10 + 60 = 170. The height is not touched.
  EXPECT_FLOAT_EQ(rect->SizeDelta().x, 170.f);
  EXPECT_FLOAT_EQ(rect->SizeDelta().y, 120.f);
  // The content runs from -85 to 85. The first item's centre is at -85 + 50 = -35, the second's at
  // -85 + 100 + 10 + 30 = 55.
  EXPECT_FLOAT_EQ(row->Items()[0].View->LocalPosition().x, -35.f);
  EXPECT_FLOAT_EQ(row->Items()[1].View->LocalPosition().x, 55.f);
  EXPECT_FLOAT_EQ(row->GetSceneObject().GetTransform().LocalPosition().x, 0.f);

  host.Step();
  row->Reset();
  EXPECT_FLOAT_EQ(rect->SizeDelta().x, 400.f) << "back to its first size";
}

TEST_F(RewardWidgets, TheAmountsBoxGrowsWithItsCharacters) {
  struct Case {
    int64_t amount;
    int minimum;
    float growth;
    const char* text;
  };
  // The growth is 20 for each character from the minimum on, with at least one step: "12345" with
  // a minimum of 3 gives (5 - 3 + 1) * 20 = 60, while "7" is below the minimum and still gets 20.
  // The minus sign counts as a character, so "-5" gives 40.
  const Case cases[] = {{7, 3, 20, "7"}, {12345, 3, 60, "12345"}, {1500, 1, 80, "1500"}, {-5, 1, 40, "-5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    auto item = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("Shell/RewardItem"),
                                   &canvas->GetTransform());
    auto widget = item->GetComponent<ResourceWidget>();
    ASSERT_TRUE(widget);
    // Taken before the first update, since the growth is measured from the template's own size.
    const Engyn::Vector2 initial = widget->InitialContainerSize();
    widget->CurrentValue = c.amount;
    widget->SetMinimumCharactersForSeparation(c.minimum);
    int updates = 0;
    widget->OnResourceUpdated = [&](ResourceWidget&) { ++updates; };
    // Value and minimum were both changed, yet the frame makes one update of them.
    host.Step();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(widget->ValueLabel->Text(), c.text) << "plain digits";
    EXPECT_FLOAT_EQ(widget->ContainerTransform->SizeDelta().x, initial.x + c.growth);
    EXPECT_FLOAT_EQ(widget->ContainerTransform->SizeDelta().y, initial.y);
    Engyn::Destroy(item.Get());
  }

  // Live: follows the wallet until it is destroyed.
  playerModel->Resources().Set("gold", 40);
  auto item = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("Shell/RewardItem"),
                                 &canvas->GetTransform());
  auto widget = item->GetComponent<ResourceWidget>();
  // Set before the widget's first frame, so the step below shows the wallet's 40 and not a value
  // given by hand.
  widget->Autoupdate = true;
  host.Step();
  EXPECT_EQ(widget->ValueLabel->Text(), "40");
  playerModel->Resources().Add("gold", 2);
  // No frame lies between the change and this check: the label follows the wallet's own
  // notification.
  EXPECT_EQ(widget->ValueLabel->Text(), "42");
  int updates = 0;
  // Attached just before the destruction, so the earlier updates are not counted and any call at
  // all is one too many.
  widget->OnResourceUpdated = [&](ResourceWidget&) { ++updates; };
  Engyn::Destroy(item.Get());
  host.Step();
  playerModel->Resources().Add("gold", 1);
  EXPECT_EQ(updates, 0) << "unsubscribed when destroyed";
}

TEST_F(RewardWidgets, AWholeRewardFliesToTheCountersWhichAreBackBeforeTheAction) {
  WithTopBar();
  host.Step();
  auto row = Row();
  // Gold and travel points have counters to fly to. The hint power-up has none, so it must take
  // the direct way into the wallet.
  auto reward = Pool({{"gold", 25}, {"travel_points", 4}, {"hint_power_up", 2}});
  row->Init(reward);
  host.Step();
  auto gold = topBar->GetResourceContainer(Type::GOLD)->Container;
  Engyn::Transform* home = gold->Parent();
  bool homeAtFinish = false;
  int finished = 0;
  RewardWidgetAnimationHelper::Animate(*row, reward, topBar, fakeTopBar, [&] {
    ++finished;
    // Looked up inside the action, because the order is what matters: checked after the wait, a
    // counter put back too late would pass unnoticed.
    homeAtFinish = gold->Parent() == home;
  });
  // This and the next two checks run before any frame: the hint is paid and the counter moved
  // within the call, while the gold waits for its icons.
  EXPECT_EQ(Wallet(Type::POWER_UP_HINT), 2) << "no counter: credited at once";
  EXPECT_EQ(gold->Parent(), fakeTopBar.Get()) << "the counter over the popup while it flies";
  EXPECT_EQ(Wallet(Type::GOLD), 0);
  ASSERT_TRUE(host.StepUntil([&] { return finished > 0; }, 300));
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(homeAtFinish);
  EXPECT_EQ(Wallet(Type::GOLD), 25);
  EXPECT_EQ(Wallet(Type::TRAVEL_POINTS), 4);
  EXPECT_EQ(topBar->GetResourceContainer(Type::GOLD)->Amount->Text(), "25")
      << "the counter matches the wallet";
  // Gives a second finish or a late credit time to show up.
  host.StepFrames(60);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Wallet(Type::GOLD), 25);

  // Destroyed mid-flight: the rest credited at once, the counters back a frame later, no finish.
  row->Init(reward);
  host.Step();
  RewardWidgetAnimationHelper::Animate(*row, reward, topBar, fakeTopBar, [&] { ++finished; });
  host.StepFrames(10);
  Engyn::Destroy(&row->GetSceneObject());
  host.StepFrames(2);
  EXPECT_EQ(Wallet(Type::GOLD), 50);
  EXPECT_EQ(Wallet(Type::TRAVEL_POINTS), 8);
  EXPECT_EQ(Wallet(Type::POWER_UP_HINT), 4);
  EXPECT_EQ(gold->Parent(), home);
  host.StepFrames(60);
  EXPECT_EQ(Wallet(Type::GOLD), 50);
  EXPECT_EQ(finished, 1);

  // Nothing to fly: the counters back and the action at once.
  auto other = Row();
  // Puts the counter where a flight would have left it, so its return below is the helper's doing.
  // With an empty pool no frame is needed: the action has run when the call returns.
  gold->SetParent(fakeTopBar, false);
  RewardWidgetAnimationHelper::Animate(*other, Pool({}), topBar, fakeTopBar, [&] { ++finished; });
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(gold->Parent(), home);
}

TEST_F(RewardWidgets, APriceRunsItsSuccessBeforeThePaymentAndAFailureOnly) {
  auto tpl = Engyn::DataFiles::ReadTemplate(
      R"({"root": {"name": "Price", "components": [{"$type": "RectTransform", "sizeDelta": [200, 100]},
          {"$type": "CostWidget", "_costLabel": "Label", "_costIcon": "Icon", "_containerTransform": ""}],
        "children": [{"name": "Label", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"}]},
                     {"name": "Icon", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]}]}})",
      "price");
  auto widget = Engyn::Instantiate(tpl, &canvas->GetTransform())->GetComponent<CostWidget>();
  struct Case {
    int64_t gold;
    bool succeeds;
  };
  // Exactly the price is enough and one less is not. The stars cover their part of the price in
  // both cases, so the gold alone decides.
  for (const Case& c : {Case{120, true}, Case{119, false}}) {
    SCOPED_TRACE(c.gold);
    playerModel->Resources().Set("gold", c.gold);
    playerModel->Resources().Set("star", 3);
    economy.clear();
    std::vector<std::string> calls;
    // Both callbacks write down the wallet at the time they run. "success gold=120" therefore
    // proves that the success came before the payment, when the full amount was still there.
    widget->Init(
        std::make_shared<ResourcesCost>(ResourcePool{{"gold", 120}, {"star", 1}}),
        [&] { calls.push_back("success gold=" + std::to_string(Wallet(Type::GOLD))); },
        [&] { calls.push_back("fail gold=" + std::to_string(Wallet(Type::GOLD))); }, "calendar", "repeat",
        "day_5");
    EXPECT_EQ(widget->CostLabel()->Text(), "120");
    // The same widget serves both cases and must be 260 wide each time, so the growth counts from
    // the original 200 and does not add up over repeated Init calls.
    EXPECT_FLOAT_EQ(widget->ContainerTransform()->SizeDelta().x, 200.f + 60.f) << "20 per character";
    const int closes = Played("btn_close");
    // The press makes its sound whether or not the price can be paid, so the check after it stands
    // outside the branch.
    widget->OnButtonPressed();
    EXPECT_EQ(Played("btn_close") - closes, 1);
    if (c.succeeds) {
      EXPECT_EQ(calls, std::vector<std::string>{"success gold=120"}) << "before the wallet changes";
      EXPECT_EQ(Wallet(Type::GOLD), 0);
      EXPECT_EQ(Wallet(Type::STAR), 2);
      // One record for each resource paid, in the order of the price, all carrying the three
      // tracking names given to Init. Spending is recorded as a negative amount.
      ASSERT_EQ(economy.size(), 2u);
      for (const auto& e : economy) {
        EXPECT_EQ(e.Category, "calendar");
        EXPECT_EQ(e.Subcategory, "repeat");
        EXPECT_EQ(e.ItemReference, "day_5");
      }
      EXPECT_EQ(economy[0].Amount, -120);
      EXPECT_EQ(economy[1].Resource, "star");
    } else {
      EXPECT_EQ(calls, std::vector<std::string>{"fail gold=119"});
      EXPECT_EQ(Wallet(Type::GOLD), 119) << "nothing paid";
      EXPECT_TRUE(economy.empty());
    }
  }

  // No entry: logged once, nothing shown; a price kept without resizing.
  host.Log().Clear();
  widget->Init(std::make_shared<ResourcesCost>(ResourcePool{}), nullptr, nullptr, "", "", "");
  EXPECT_EQ(host.Log().Messages(Engyn::LogType::Error), std::vector<std::string>{CostWidget::NoCostText});
  EXPECT_EQ(widget->CostLabel()->Text(), "120") << "shows nothing new";
  widget->Init(std::make_shared<ResourcesCost>(ResourcePool{{"gold", 5}}), nullptr, nullptr, "", "", "",
               false);
  // "5" is one character and would have made the width 200 + 20 = 220; the last argument keeps the
  // 260 of the earlier price.
  EXPECT_FLOAT_EQ(widget->ContainerTransform()->SizeDelta().x, 260.f) << "not resized";
}

TEST_F(RewardWidgets, TheGiftBoxOpensByItselfAndGrantsOnCollectBeforeItsActionAndClose) {
  auto tpl = Engyn::Resources::Load<GenericRewardPopupController>("GenericRewardPopup");
  ASSERT_TRUE(tpl);
  // Starts at 1 so that a grant of 20 reads 21, which tells adding to the wallet from setting it.
  playerModel->Resources().Set("gold", 1);
  std::vector<std::string> calls;
  auto popup = UIStackControllerExtension::InstantiateAndPushView<GenericRewardPopupController>(
      *stack, tpl, [&](GenericRewardPopupController& p) {
        GenericRewardPopupController::Data data;
        data.Pool = Pool({{"gold", 20}});
        data.BadgeText = "Day 5";
        // Records the wallet and whether the popup still exists when the action runs, which fixes
        // its place between the grant and the close. `calls` is held by reference and has to
        // outlive the popup.
        data.OnClaimed = [&] {
          calls.push_back("claimed gold=" + std::to_string(Wallet(Type::GOLD)) +
                          (p.IsDestroyed() ? " gone" : " shown"));
        };
        data.TrackingCategory = "daily_puzzle";
        data.TrackingSubcategory = "month_milestone";
        p.SetData(std::move(data));
        p.ChangeBoxVisual(RewardPackAnimator::GiftSkin::YellowBox);
      });
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->ChoiceButton());
  host.Step();
  EXPECT_FALSE(popup->CollectButton()->GetSceneObject().ActiveSelf()) << "hidden until the box opens";
  // Nobody presses the choice button, so the box has to choose itself. The delay is a lower bound,
  // as the choice falls on a frame and not on the exact moment.
  const float chosenAfter = TimeUntil([&] { return popup->BoxChosen(); }, 120);
  EXPECT_GE(chosenAfter, GenericRewardPopupController::kBoxChoiceDelay);
  EXPECT_EQ(Played(GenericRewardPopupController::SelectSound), 1);
  ASSERT_TRUE(host.StepUntil([&] { return popup->CollectButton()->GetSceneObject().ActiveSelf(); }, 600));
  EXPECT_EQ(Played(GenericRewardPopupController::CollectShownSound), 1);
  // Opening the box grants nothing; the reward waits for the collect button.
  EXPECT_EQ(Wallet(Type::GOLD), 1);

  const int mains = Played("btn_main");
  popup->OnCollect();
  // A second press in the same frame must change nothing: one grant, 1 + 20 = 21, one economy
  // record, and below one button sound and one call of the action.
  popup->OnCollect();
  EXPECT_EQ(Wallet(Type::GOLD), 21) << "granted at once";
  ASSERT_EQ(economy.size(), 1u);
  EXPECT_EQ(economy[0].Category, "daily_puzzle");
  EXPECT_TRUE(calls.empty()) << "the button shrinks first";
  // Time for the button to shrink. The action then finds the gold already granted and the popup
  // still there, so it may use the popup.
  host.StepFrames(30);
  EXPECT_EQ(calls, std::vector<std::string>{"claimed gold=21 shown"});
  EXPECT_EQ(Played("btn_main") - mains, 1);
  Settle();
  // Extra frames past the close, so a repeated grant or action would be caught by the last two
  // checks.
  host.StepFrames(30);
  EXPECT_EQ(stack->Count(), 0);
  EXPECT_EQ(Wallet(Type::GOLD), 21) << "given once";
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
