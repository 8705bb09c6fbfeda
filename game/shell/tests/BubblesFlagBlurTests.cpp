// The text bubbles on their shipped templates, the sale flag's rules, the blur settings read from
// the configuration and the quit-level confirmation on a real screen stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/BlurBackgroundDataModel.hpp"
#include "game/shell/tests/ShellPlayerSupport.hpp"
#include "game/shell/ui/ConfirmQuitLevelPopupController.hpp"
#include "game/shell/ui/SaleFlagWidget.hpp"
#include "game/shell/ui/ToastMessageItemController.hpp"
#include "game/shell/ui/ToastMessageManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/OfferItemDisplayData.hpp"
#include "game/store/OfferManager.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

using Engyn::Ref;
using Lanternfold::GUIControl::UIStackController;

// The engine console's warnings while it is installed.
class Warnings : public Engyn::ILogSink {
 public:
  // Entries of other types are dropped, so the size of Lines is the number of warnings.
  void Write(const Engyn::LogEntry& entry) override {
    if (entry.type == Engyn::LogType::Warning) Lines.push_back(entry.message);
  }
  std::vector<std::string> Lines;
};
// The log is declared before the sink because members are initialised in that order and the sink
// is built from it. A test reads the captured lines through log.
struct ScopedWarnings {
  std::shared_ptr<Warnings> log = std::make_shared<Warnings>();
  Engyn::Testing::ScopedLogSink sink{log};
};

// Stands in for the offer manager, with the answer set by the test through Running. The using
// declaration keeps visible whatever base overloads of HasRunningOffer the override would
// otherwise hide.
class FakeOffers : public OfferManager {
 public:
  using OfferManager::HasRunningOffer;
  bool HasRunningOffer() const override { return Running; }
  bool Running = false;
};

// A 1080 by 1920 canvas with an anchor 200 to the right of its middle and 300 above it. The
// bubbles are made as children of the anchor, so its child count is the number of bubbles.
struct BubbleTest : ScreenTest::ScreenFixture {
  Ref<Engyn::SceneObject> screen;
  Ref<Engyn::SceneObject> anchor;

  BubbleTest() {
    StartRoot();
    screen = Engyn::SceneObject::Create("Screen");
    screen->AddComponent<Engyn::RectTransform>()->SetSizeDelta({1080, 1920});
    screen->AddComponent<Engyn::Canvas>();
    anchor = Engyn::SceneObject::Create("Anchor");
    anchor->AddComponent<Engyn::RectTransform>();
    anchor->GetTransform().SetParent(&screen->GetTransform(), false);
    anchor->GetTransform().SetLocalPosition({200, 300, 0});
  }
  int Bubbles() const { return anchor->GetTransform().ChildCount(); }
};

// The first argument chooses the form with an arrow, the last one is createNewOne. The manager
// remembers one current bubble, which the next bubble made without createNewOne replaces.
TEST_F(BubbleTest, WithoutCreateNewOneABubbleReplacesTheLastAndWithItBothStay) {
  ToastMessageManager toasts;
  auto first = toasts.Init(false, &anchor->GetTransform(), "first", 2.f, false, false);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->ArrowTransform()) << "the plain bubble has no arrow";
  auto second = toasts.Init(true, &anchor->GetTransform(), "second", 2.f, false, false);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->ArrowTransform());
  // The replaced bubble is looked for only after a frame has been stepped, when its reference
  // reads as empty.
  host.Step();
  EXPECT_FALSE(first);
  ASSERT_EQ(Bubbles(), 1);
  EXPECT_EQ(second->TextContent()->Text(), "second");
  EXPECT_EQ(toasts.CurrentToast(), second);

  // Made with createNewOne, so the second bubble stays beside it and remains the current one.
  auto extra = toasts.Init(false, &anchor->GetTransform(), "extra", 2.f, false, true);
  host.Step();
  EXPECT_EQ(Bubbles(), 2) << "a bubble made with createNewOne replaces nothing";
  EXPECT_EQ(toasts.CurrentToast(), second) << "and is not the one the next replaces";
  EXPECT_EQ(extra->GetTransform().LocalScale(), Engyn::Vector3::one());
  EXPECT_EQ(extra->GetTransform().LocalPosition(), Engyn::Vector3::zero());
  // Without a parent there is nothing to attach to, and the result is an empty reference.
  EXPECT_FALSE(toasts.Init(false, nullptr, "none", 2.f, false, false));
}

// Both bubbles are made with createNewOne, otherwise the second would replace the first and the
// timed closing could not be told from the replacement.
TEST_F(BubbleTest, ABubbleClosesAfterItsTimeOrStaysWhenNegativeAndGoesWhenHidden) {
  ToastMessageManager toasts;
  auto timed = toasts.Init(false, &anchor->GetTransform(), "timed", 2.f, false, true);
  auto kept = toasts.Init(false, &anchor->GetTransform(), "kept", -1.f, false, true);
  ASSERT_TRUE(timed && kept);
  EXPECT_FLOAT_EQ(timed->AutoCloseAfter(), 2.f);
  EXPECT_NEAR(TimeUntil([&] { return !timed; }), 2.f, 0.05f);
  // Sixty frames make about a second, so this waits some ten seconds, far beyond the other
  // bubble's two.
  host.StepFrames(600);
  ASSERT_TRUE(kept) << "a negative time never closes";
  // Hiding the anchor hides the bubble as its child, which ends even a bubble without a time
  // limit.
  anchor->SetActive(false);
  host.Step();
  EXPECT_FALSE(kept) << "hidden with its parent, it goes";
}

// With an animator the closing takes four steps: Init sets "Appear", the end of that animation
// starts the countdown, the end of the countdown sets "Disappear", and the end of that animation
// removes the bubble. The test calls the two animation callbacks itself.
TEST_F(BubbleTest, WithAnAnimatorTheBubbleClosesThroughItsTriggers) {
  // The shipped bubbles have no animator: this one has one holding the two triggers.
  auto tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Bubble", "components": [
      {"$type": "RectTransform"}, {"$type": "Animator"},
      {"$type": "ToastMessageItemController", "_animator": ""}]}})",
                                            "Bubble.tpl.json");
  auto bubble = Engyn::Instantiate(tpl, &anchor->GetTransform())->GetComponent<ToastMessageItemController>();
  ASSERT_TRUE(bubble);
  auto states = Engyn::ScriptableObject::Create<Engyn::AnimatorStates>();
  // The controller holds both triggers before Init runs, since Init already sets the first.
  for (const char* trigger : {"Appear", "Disappear"}) {
    Engyn::AnimatorParameter parameter;
    parameter.name = trigger;
    states->parameters.push_back(parameter);
  }
  states->states.emplace_back().name = "Idle";
  auto animator = bubble->GetComponent<Engyn::Animator>();
  animator->SetController(states);
  bubble->Init("animated", 2.f, true);
  EXPECT_TRUE(animator->IsTriggerSet("Appear"));
  // Five seconds pass, more than the bubble's two, which shows that the countdown has not started
  // yet.
  host.StepFrames(300);
  ASSERT_TRUE(bubble) << "nothing closes before the appear animation has ended";
  // The two seconds count from here: after 60 frames one second has gone, so the trigger is
  // expected about one second later.
  bubble->OnAnimationAppearFinished();
  host.StepFrames(60);
  EXPECT_FALSE(animator->IsTriggerSet("Disappear"));
  EXPECT_NEAR(TimeUntil([&] { return animator->IsTriggerSet("Disappear"); }), 1.f, 0.05f);
  ASSERT_TRUE(bubble) << "the disappear animation ends it";
  // Setting the trigger alone leaves the bubble alive; this callback removes it, and the next
  // frame shows it gone.
  bubble->OnAnimationDisappearFinished();
  host.Step();
  EXPECT_FALSE(bubble);
}

// The offset given to Init moves the body only, while the arrow takes its x from the anchor. The
// negative time keeps the bubble open throughout.
TEST_F(BubbleTest, ACanvasBubbleDrawsAtOrder100AndTheArrowFormMovesBodyAndArrow) {
  ToastMessageManager toasts;
  auto bubble = toasts.Init(&anchor->GetTransform(), "hint", {10, -40, 0}, true, -1.f, true, false);
  ASSERT_TRUE(bubble);
  auto canvas = bubble->GetComponent<Engyn::Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_TRUE(canvas->OverrideSorting());
  EXPECT_EQ(canvas->SortingOrder(), 100);
  EXPECT_EQ(bubble->RectBackground()->LocalPosition(), (Engyn::Vector3{10, -40, 0}));
  const Engyn::Vector3 arrow = bubble->ArrowTransform()->Position();
  EXPECT_FLOAT_EQ(arrow.x, anchor->GetTransform().Position().x);
  // Only the x of the given point is taken for the arrow, so the 999 passed as y must not show up.
  bubble->UpdateArrowPosition({-55, 999, 999});
  EXPECT_FLOAT_EQ(bubble->ArrowTransform()->Position().x, -55.f);
  EXPECT_FLOAT_EQ(bubble->ArrowTransform()->Position().y, arrow.y) << "its own y is kept";
}

// A bubble by the screen's edge slides inside it, its arrow still on the element it points at.
TEST_F(BubbleTest, ABubbleByTheEdgeSlidesInsideTheScreenAndItsArrowStaysOnTheElement) {
  struct Case {
    float anchorX;
    bool withOffset;
    float left, right;  // the body's edges expected, from the screen's middle
  };
  // The body is 560 wide and stops 16 short of the screen's edge, which lies 540 from the middle.
  // At 200 it spans -80 to 480 and fits. At 500 it would reach 780, so its right edge is held at
  // 524 and its left one lands at 524 - 560 = -36. The negative anchors mirror this.
  const Case cases[] = {
      {0.f, false, -280.f, 280.f},  {-500.f, false, -524.f, 36.f}, {500.f, false, -36.f, 524.f},
      {-530.f, true, -524.f, 36.f}, {530.f, true, -36.f, 524.f},   {200.f, false, -80.f, 480.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anchorX);
    anchor->GetTransform().SetLocalPosition({c.anchorX, 300, 0});
    // A new manager for each case, so no bubble of an earlier case is its current one.
    ToastMessageManager toasts;
    auto bubble = c.withOffset
                      ? toasts.Init(&anchor->GetTransform(), "hint", {0, 110, 0}, false, -1.f, false, false)
                      : toasts.Init(true, &anchor->GetTransform(), "hint", -1.f, false, false);
    ASSERT_TRUE(bubble);
    // Corners 0 and 2 are opposite ones, so the mean of their x is the screen's middle, from which
    // the table's edges are measured.
    const auto edges = dynamic_cast<Engyn::RectTransform&>(screen->GetTransform()).GetWorldCorners();
    const float middle = (edges[0].x + edges[2].x) / 2.f;
    const auto body = bubble->RectBackground()->GetWorldCorners();
    EXPECT_NEAR(body[0].x - middle, c.left, 0.01f);
    EXPECT_NEAR(body[2].x - middle, c.right, 0.01f);
    // The body may have slid, but the arrow must still stand at the anchor's x; this holds the two
    // movements apart.
    EXPECT_NEAR(bubble->ArrowTransform()->Position().x, anchor->GetTransform().Position().x, 0.01f);
    // The bubble has no time limit, so it is removed by hand before the next case.
    Engyn::Destroy(&bubble->GetSceneObject());
    host.Step();
  }
}

// The flag's surroundings: a switchable offer manager, a product list the test fills and a player
// whose store remembers whether it was opened.
struct SaleFlagTest : ScreenTest::ScreenFixture {
  std::shared_ptr<FakeOffers> offers = std::make_shared<FakeOffers>();
  std::shared_ptr<ModelTest::FakeProductProvider> products =
      std::make_shared<ModelTest::FakeProductProvider>();
  std::shared_ptr<PlayerModel> player;

  SaleFlagTest() {
    // Set before StartRoot, so that the bindings are there when the root is built.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<OfferManager>().ToInstance(offers);
      c.Bind<IGameProductProvider>().ToInstance(products);
      // Returns the player held at the moment of resolving, not the one held when the binding is
      // made.
      c.Bind<PlayerModel>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) { return player; });
    };
    player = ShellTest::MakePlayer();
    StartRoot();
    // Comes after StartRoot, because the store takes its services from the bindings made there.
    player->Store.ResolveServices();
  }
  Ref<SaleFlagWidget> MakeFlag() {
    auto o = Engyn::SceneObject::Create("SaleFlag");
    o->AddComponent<Engyn::RectTransform>();
    return o->AddComponent<SaleFlagWidget>();
  }
};

// A running offer shows the flag whatever else holds. Without one, an offer left in the product
// list shows it only as long as the store has not been opened.
TEST_F(SaleFlagTest, TheFlagShowsForARunningOfferOrOffersLeftUntilTheStoreIsOpened) {
  struct Case {
    const char* name;
    bool running;
    bool storeSeen;
    bool oneTimeOfferLeft;
    bool shown;
  };
  const Case cases[] = {
      {"a running offer", true, false, false, true},
      {"a running offer after the store was opened", true, true, true, true},
      {"offers left, store not opened", false, false, true, true},
      {"offers left, store opened", false, true, true, false},
      {"nothing", false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    offers->Running = c.running;
    player->Store.StoreSown = c.storeSeen;
    // The provider is shared by all the cases, so the offer of the case before is taken out first.
    products->Products.clear();
    if (c.oneTimeOfferLeft) {
      auto offer = std::make_shared<OfferItemDisplayData>();
      offer->OfferId = "starter_offer";
      offer->OneTime = true;
      products->Products.push_back({{"starter"}, offer});
    }
    // The flag is made after the case's state is set, because its first look at that state decides
    // whether it shows.
    auto flag = MakeFlag();
    EXPECT_EQ(flag->GetSceneObject().ActiveSelf(), c.shown);
    // A flag that starts hidden has no shake at all, so the animation's presence follows the same
    // column as the visibility.
    EXPECT_EQ(static_cast<bool>(flag->ShakeAnimation()), c.shown) << "built on the first showing only";
    Engyn::Destroy(&flag->GetSceneObject());
    host.Step();
  }
}

// One animation serves the flag for its whole life: hiding pauses it, showing resumes it and
// destroying the flag kills it.
TEST_F(SaleFlagTest, TheShakeIsBuiltOncePausedWhileHiddenAndKilledWithTheFlag) {
  offers->Running = true;
  auto flag = MakeFlag();
  auto shake = flag->ShakeAnimation();
  ASSERT_TRUE(shake);
  // A loop count of -1 repeats without end, so the shake stops only by being paused or killed.
  EXPECT_EQ(shake->Loops(), -1);
  EXPECT_EQ(shake->Id(), Engyn::tween::TweenId("SaleFlag"));
  EXPECT_FLOAT_EQ(shake->Duration(), 1.3f) << "0.3 s of shake and 1 s of pause";
  host.StepFrames(10);
  EXPECT_TRUE(shake->IsPlaying());
  offers->Running = false;
  flag->Refresh();
  EXPECT_FALSE(flag->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(shake->IsPlaying());
  offers->Running = true;
  // Activating the object is enough here: the shake plays again without a call to Refresh.
  flag->GetSceneObject().SetActive(true);
  EXPECT_EQ(flag->ShakeAnimation(), shake) << "reused";
  EXPECT_TRUE(shake->IsPlaying());
  Engyn::Destroy(&flag->GetSceneObject());
  host.Step();
  // The test still holds its own reference, so it can see that the animation was ended and not
  // merely dropped.
  EXPECT_FALSE(shake->IsActive());
}

// Builds the blur settings from a JSON text used as the first configuration dictionary, with the
// others left empty. The game model is local, so the result has to stand without it.
std::shared_ptr<BlurBackgroundDataModel> Blur(const std::string& globals) {
  GameModel game;
  using namespace Lanternfold::Attributes;
  game.Config()->Init(JsonAttrParser().ParseString(globals)->AsDic(), MakeAttr<AttrDic>(),
                      MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {},
                      {}, nullptr, nullptr, nullptr, nullptr, nullptr);
  return BlurBackgroundDataModel::FromConfig(game);
}

TEST(BlurBackgroundDataModel, TheSixKeysAreReadAndClampedAndAMissingValueLeavesTheBlurOff) {
  using K = BlurBackgroundDataModel::BlurKernelSize;
  struct Case {
    const char* globals;
    bool enable;
    K kernel;
    float interpolation;
    int downsample;
    int iterations;
    bool gamma;
    int warnings;
  };
  // Kernel sizes run from 0 to 2: 5 becomes Big and -1 Small, both without a warning. Iterations
  // 1000 becomes 8 and Downsample -3 becomes 0, with one warning each, hence the 2. The row with
  // only a kernel size shows that the other keys are read even when the blur is off.
  const Case cases[] = {
      {R"({"blur_background": {"Enable": true, "KernelSize": 1, "Interpolation": 0.5, "Downsample": 2,
           "Iterations": 3, "GammaCorrection": true}})",
       true, K::Medium, 0.5f, 2, 3, true, 0},
      {R"({"blur_background": {"Enable": true, "KernelSize": 5}})", true, K::Big, 0.f, 0, 0, false, 0},
      {R"({"blur_background": {"Enable": true, "KernelSize": -1}})", true, K::Small, 0.f, 0, 0, false, 0},
      {R"({"blur_background": {"Enable": true, "Iterations": 1000, "Downsample": -3}})", true, K::Small, 0.f,
       0, 8, false, 2},
      {R"({"blur_background": {}})", false, K::Small, 0.f, 0, 0, false, 0},
      {R"({"blur_background": {"KernelSize": 2}})", false, K::Big, 0.f, 0, 0, false, 0},
      {R"({})", false, K::Small, 0.f, 0, 0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.globals);
    // A fresh capture for each case, so its count starts at zero.
    ScopedWarnings capture;
    auto blur = Blur(c.globals);
    ASSERT_TRUE(blur);
    EXPECT_EQ(blur->Enable, c.enable);
    EXPECT_EQ(blur->KernelSize, c.kernel);
    EXPECT_FLOAT_EQ(blur->Interpolation, c.interpolation);
    EXPECT_EQ(blur->Downsample, c.downsample);
    EXPECT_EQ(blur->Iterations, c.iterations);
    EXPECT_EQ(blur->GammaCorrection, c.gamma);
    EXPECT_EQ(capture.log->Lines.size(), static_cast<size_t>(c.warnings));
  }
  // The message names the key, the refused value, the range and the value used instead.
  ScopedWarnings capture;
  Blur(R"({"blur_background": {"Iterations": 1000}})");
  ASSERT_EQ(capture.log->Lines.size(), 1u);
  EXPECT_EQ(capture.log->Lines[0], "blur_background \"Iterations\" 1000 is out of 0..8: 8 is used");
}

// Binds the fixture's own screen stack, so that the popup and the test work on the same one.
struct QuitPopupTest : ScreenTest::ScreenFixture {
  QuitPopupTest() {
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      // This shared_ptr constructor shares the ownership held by stack.Owner() while pointing at
      // the controller; building one from the raw pointer alone would add a second owner and
      // delete the stack twice.
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
    // Registers the button sound that the test below counts through Played.
    audio->Library()->sounds.push_back({"btn_main", {}, "ui", false});
  }
};

// The first action records whether the popup is still the top of the stack, which proves that the
// actions run before it closes.
TEST_F(QuitPopupTest, ConfirmRunsTheQuitBeforeClosingAndTheCloseButtonRunsNothing) {
  auto tpl = ConfirmQuitLevelPopupController::LoadTemplate();
  ASSERT_TRUE(tpl);
  std::vector<std::string> ran;
  for (const char* way : {"Panel/OneButton/Confirm", "Panel/Close"}) {
    SCOPED_TRACE(way);
    ran.clear();
    auto popup = UIStackControllerExtension::InstantiateAndPushView<ConfirmQuitLevelPopupController>(
        *stack, tpl, [&](ConfirmQuitLevelPopupController& p) {
          // Keeping the popup by reference works because the action runs while the popup is still
          // open.
          p.AddConfirmAction([&ran, &p, this] {
            ran.push_back(std::string("quit, popup on top: ") + (stack->IsTop(p) ? "yes" : "no"));
          });
          p.AddConfirmAction([&ran] { ran.push_back("remove a life"); });
        });
    // The push has to finish before the tap, and the closing below before the stack is counted.
    ASSERT_TRUE(Settle());
    // Taken anew in each round, so that only this tap's sound is counted.
    const int mains = Played("btn_main");
    Tap(*popup, way);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(stack->Count(), 0);
    if (std::string(way) == "Panel/Close") {
      EXPECT_TRUE(ran.empty());
    } else {
      // Both actions ran, in the order they were added.
      EXPECT_EQ(ran, (std::vector<std::string>{"quit, popup on top: yes", "remove a life"}));
      EXPECT_EQ(Played("btn_main"), mains + 1);
    }
  }
}

}  // namespace
