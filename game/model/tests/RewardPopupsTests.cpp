// The reward feedback popup and the social-connect reward popup, made from the shipped
// templates and pushed on a real stack.
#include <gtest/gtest.h>

#include "game/model/IResourcesReward.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/model/ui/RewardPopupController.hpp"
#include "game/model/ui/RewardPopupResourceWidget.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/StoreModel.hpp"
#include "platform/engyn/headless/Testkit.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace ScreenTest;
using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;

// A reward with a fixed pool. Obtain grants nothing and returns no error, so the tests that use it
// see only what the popup makes of Resources().
class PoolReward : public Engyn::Object, public IResourcesReward {
 public:
  explicit PoolReward(ResourcePool pool) : _pool(std::move(pool)) {}
  ResourcePool Resources() const override { return _pool; }
  bool IsEnabled() const override { return true; }
  ModelErrorPtr Obtain(PlayerModel&, const std::string&) override { return nullptr; }

 private:
  ResourcePool _pool;
};

// Sets up the two services the popup's lines depend on here: the store, which maps a pack id to
// its reward, and the vanity manager, which knows the cosmetic items. Both are filled through
// shared pointers, so a test can still add a reward to the store after the root has started.
struct FeedbackPopupTest : ScreenFixture {
  std::shared_ptr<StoreModel> store = std::make_shared<StoreModel>();
  std::shared_ptr<VanityManager> vanity = std::make_shared<VanityManager>();
  // Shared: a popup still open when the test ends closes during the engine's teardown.
  std::shared_ptr<int> closed = std::make_shared<int>(0);
  // Refers to the int that closed owns, so it has to be declared after closed: members are
  // initialised in declaration order.
  int& closes = *closed;

  FeedbackPopupTest() {
    auto config = std::make_shared<VanityConfig>();
    // The second argument is the item's name key. It borrows a key that the shipped English table
    // turns into "No", which the cosmetic test expects as the line's text.
    auto item = std::make_shared<CustomWheel>("wheel_moss", "exit_game_popup_no");
    item->Image = "ResourceIcons/star_icon";
    config->AllVanityItems.Add(item);
    config->Wheels.Add(item);
    vanity->SetConfig(config);
    // Has to be set before StartRoot, because the installer made there is what calls it.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<StoreModel>().ToInstance(store);
      c.Bind<VanityManager>().ToInstance(vanity);
    };
    StartRoot();
  }

  template <class Init>
  Ref<RewardInstantPopupController> Push(Init init) {
    auto popupTemplate = RewardInstantPopupController::LoadTemplate();
    EXPECT_TRUE(popupTemplate);
    // The callback holds init by reference, so it is good only for the duration of this call.
    return UIStackControllerExtension::InstantiateAndPushView<RewardInstantPopupController>(
        *stack, popupTemplate, [&](RewardInstantPopupController& p) { init(p); }, false);
  }
  auto OnClose() {
    return [closed = closed] { ++*closed; };
  }
  static std::string Text(const Ref<RewardPopupResourceWidget>& w) { return w->Text()->Label()->Text(); }
  // Gives the sprite's resource path, or an empty string when the icon has no sprite, so a missing
  // picture shows up as a failed comparison and not as a null access.
  static std::string Sprite(const Ref<RewardPopupResourceWidget>& w) {
    auto s = w->Icon()->GetSprite();
    return s ? Engyn::Resources::PathOf(*s) : "";
  }
};

// Three lines start at 0.25, 0.75 and 1.25 s after the push. The popup hides 1.0 s after the last
// start, at 2.25 s.
TEST_F(FeedbackPopupTest, LinesStartHalfASecondApartAndThePopupHidesOneSecondAfterTheLast) {
  ResourcePool pool{{"gold", 50}, {"hint_power_up", 2}, {"star", 3}};
  auto popup = Push([&](RewardInstantPopupController& p) { p.Init(pool, OnClose()); });
  const auto widgets = popup->Widgets();
  ASSERT_EQ(widgets.size(), 3u);
  const float start = Engyn::Time::time();
  // One frame at 60 frames a second plus a little for float rounding, since a change can only be
  // seen at a frame boundary.
  const float frame = 1.f / 60.f + 1e-4f;
  for (size_t i = 0; i < widgets.size(); ++i) {
    // The first alpha above zero marks the start of a line's fade, not its end.
    host.StepUntil([&] { return widgets[i]->Group->Alpha() > 0.f; }, 400);
    EXPECT_NEAR(Engyn::Time::time() - start, 0.25f + 0.5f * static_cast<float>(i), frame) << "line " << i;
  }
  host.StepUntil([&] { return popup->State() == ViewState::Disappearing; }, 400);
  EXPECT_NEAR(Engyn::Time::time() - start, 2.25f, frame) << "1.0 s after the last line starts";
  // Disappearing is only the start of the hide, so the counter has to be still at zero here and
  // reach one after the popup is destroyed.
  EXPECT_EQ(closes, 0) << "the close action waits for the popup to have gone";
  EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 120)) << "the stack destroys the hidden top";
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(stack->Count(), 0);
}

// With no lines, only the initial 0.25 s wait remains; the 1.0 s hold after the last line does not
// apply.
TEST_F(FeedbackPopupTest, AnEmptyRewardStillClosesAfterAQuarterSecond) {
  auto popup = Push([&](RewardInstantPopupController& p) { p.Init(ResourcePool{}, OnClose()); });
  const float waited = TimeUntil([&] { return popup->State() == ViewState::Disappearing; });
  EXPECT_NEAR(waited, 0.25f, 1.f / 60.f + 1e-4f);
  host.StepUntil([&] { return !popup; }, 120);
  EXPECT_EQ(closes, 1);
}

TEST_F(FeedbackPopupTest, AStoreIdWithoutAConfiguredRewardClosesAtOnce) {
  // Only pack_small is configured. The string form of Init looks the id up here, so the first push
  // below finds no reward and the second finds 100 gold.
  store->PurchaseRewards["pack_small"] = std::make_shared<PoolReward>(ResourcePool{{"gold", 100}});
  auto unknown =
      Push([&](RewardInstantPopupController& p) { p.Init(std::string("pack_unknown"), OnClose()); });
  EXPECT_TRUE(unknown->Widgets().empty());
  // It hides as soon as it has appeared (the 0.2 s fade).
  const float waited = TimeUntil([&] { return unknown->State() == ViewState::Disappearing; });
  // The bound is the wait of an empty pool. Staying under it shows that an unknown id skips even
  // that wait.
  EXPECT_LT(waited, 0.25f);
  // The first popup has to be gone before its close is counted and before the second one is
  // pushed.
  host.StepUntil([&] { return !unknown; }, 120);
  EXPECT_EQ(closes, 1);

  auto known = Push([&](RewardInstantPopupController& p) { p.Init(std::string("pack_small"), OnClose()); });
  ASSERT_EQ(known->Widgets().size(), 1u);
  EXPECT_EQ(Text(known->Widgets()[0]), "+100");
}

// Gold is a quantity and reads "+50"; no_ads is a one-off and reads as its title, without the
// amount 1 from the pool.
TEST_F(FeedbackPopupTest, GoldShowsItsAmountThenNoAdsItsLocalisedTitleInPoolOrder) {
  auto popup = Push([&](RewardInstantPopupController& p) {
    p.Init(ResourcePool{{"gold", 50}, {"no_ads", 1}}, OnClose());
  });
  host.StepFrames(3);
  const auto widgets = popup->Widgets();
  ASSERT_EQ(widgets.size(), 2u);
  EXPECT_EQ(Text(widgets[0]), "+50");
  EXPECT_EQ(Sprite(widgets[0]), "ResourceIcons/coin_icon");
  EXPECT_EQ(Text(widgets[1]), "No Ads");
  EXPECT_EQ(Sprite(widgets[1]), "ResourceIcons/no_ads_icon");
  // The order in Widgets() does not prove the order on screen, so the scene's own sibling order is
  // compared too.
  EXPECT_LT(widgets[0]->GetSceneObject().GetTransform().GetSiblingIndex(),
            widgets[1]->GetSceneObject().GetTransform().GetSiblingIndex());
  EXPECT_FALSE(popup->GetSceneObject().GetTransform().Find("Lines/Line")->GetSceneObject().ActiveSelf())
      << "the template line is put away";
}

// The id wheel_moss is found among the vanity items, so the line takes the Image and name key set
// in the fixture's constructor in place of an amount and a resource icon.
TEST_F(FeedbackPopupTest, ACosmeticItemShowsItsOwnPictureAndName) {
  auto popup = Push([&](RewardInstantPopupController& p) {
    p.Init(ResourcePool{{"wheel_moss", 1}}, OnClose());
  });
  host.StepFrames(3);
  ASSERT_EQ(popup->Widgets().size(), 1u);
  EXPECT_EQ(Text(popup->Widgets()[0]), "No") << "the item's name key, localised";
  EXPECT_EQ(Sprite(popup->Widgets()[0]), "ResourceIcons/star_icon");
}

TEST_F(FeedbackPopupTest, TheTemplateLoaderGivesNoneForAMissingTemplate) {
  EXPECT_TRUE(RewardInstantPopupController::LoadTemplate());
  EXPECT_TRUE(RewardPopupController::LoadTemplate());
  // Load gives an empty reference both when no template has the name and when the template's
  // controller is of another type, so callers have to test the result before pushing it.
  EXPECT_FALSE(Engyn::Resources::Load<RewardInstantPopupController>("NoSuchPopup"));
  EXPECT_FALSE(Engyn::Resources::Load<RewardInstantPopupController>("FacebookRewardPopup"))
      << "a template of another controller";
}

struct SocialRewardPopupTest : ScreenFixture {
  // The base constructor leaves the root unstarted so that derived fixtures can add bindings
  // first; this one has none to add and starts it directly.
  SocialRewardPopupTest() { StartRoot(); }
};

// The popup's state is noted inside the OnComplete handler. Reading it after the tap would be too
// late to tell whether the event came before the hide.
TEST_F(SocialRewardPopupTest, ClaimRaisesOnCompleteBeforeHidingAndTheBackKeyDoesNotClose) {
  std::vector<std::string> journal;
  auto popup = UIStackControllerExtension::InstantiateAndPushView<RewardPopupController>(
      *stack, RewardPopupController::LoadTemplate(),
      [](RewardPopupController& p) {
        p.Init(ResourcePool{{"star", 3}});
      },
      true);
  popup->OnComplete.Add([&] {
    journal.push_back(std::string("complete, state ") +
                      (popup->State() == ViewState::Shown ? "shown" : "other"));
  });
  // The push has to finish first, as the popup counts as Shown only after its appearance.
  Settle();
  EXPECT_EQ(popup->CoinAmountText()->Label()->Text(), "+0") << "no gold in the reward";
  popup->Close();
  // About half a second, enough for a hide to begin if Close had started one.
  host.StepFrames(30);
  EXPECT_EQ(popup->State(), ViewState::Shown) << "Close does nothing";

  Tap(*popup, "Panel/Claim");
  // Stops the test when nothing was raised, as the next line indexes the first entry.
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0], "complete, state shown");
  EXPECT_TRUE(host.StepUntil([&] { return !popup; }, 120));
  EXPECT_EQ(stack->Count(), 0);
}

TEST_F(SocialRewardPopupTest, TheAmountIsTheRewardsGold) {
  auto popup = UIStackControllerExtension::InstantiateAndPushView<RewardPopupController>(
      *stack, RewardPopupController::LoadTemplate(),
      [](RewardPopupController& p) {
        // Gold comes second here, so the amount is taken by resource and not by position; the
        // three stars do not count towards "+250".
        p.Init(ResourcePool{{"star", 3}, {"gold", 250}});
      },
      true);
  host.StepFrames(2);
  EXPECT_EQ(popup->CoinAmountText()->Label()->Text(), "+250");
}

}  // namespace
