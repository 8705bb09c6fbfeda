// The daily puzzle's end popup on its shipped template: the stars, the daily reward's flight on a
// first completion, and the next button.
#include <algorithm>
#include <string>

#include "game/analytics/TrackingManager.hpp"
#include "game/board-screens/tests/BoardScreensTestSupport.hpp"
#include "game/board-screens/ui/EndLevelStarWidgetController.hpp"
#include "game/board-screens/ui/ObtainedStarsWidget.hpp"
#include "game/map/tests/DailyTestSupport.hpp"
#include "game/map/tests/ModeHandlerFakes.hpp"
#include "game/modes/daily/ui/DailyPuzzleEndLevelPopupController.hpp"
#include "game/shell/ui/RewardWidgetAnimationHelper.hpp"
#include "game/shell/ui/RewardsWidget.hpp"
#include "game/shell/ui/StarWidget.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using namespace BoardScreensTest;
using Engyn::Ref;
using Type = QPResourcesUtils::ResourceType;

// Splices the given pools into the config as raw JSON, so the argument has to be a whole JSON
// value, such as `[]`. The other entries stay fixed, which lets a test change the reward pools
// alone.
std::string Section(const std::string& dailyRewards) {
  return R"({"config": [{"words_amount": 1, "reward_data": [1]}],
             "monthly_rewards_v2": [{"month": 0, "rewarded_days": [5], "rewards": [{"gold": 10}]}],
             "daily_rewards": )" +
         dailyRewards + "}";
}

// One daily puzzle, for 29 December 2026, with the tracking and top bar its end popup works on.
// The world's single pool has weight 1 and gives 5 gold, so the drawn reward is known beforehand
// and the tests can check exact amounts.
struct DailyEnd : Fixture {
  DailyTest::DailyWorld world{2026, 12, 29, 12, Section(R"([{"rewards": {"gold": 5}, "weight": 1}])")};
  std::shared_ptr<TrackingManager> tracking = std::make_shared<TrackingManager>();
  std::vector<EconomyTrackData> economy;
  // Adjusted in the constructor, before the first `Open` builds the bundle from them.
  ModeFakes::Parts parts;
  // Borrowed from `parts`. `Open` still writes to it after the bundle is built, so the fake has to
  // outlive that step.
  ModeFakes::FakeEndLevelPopupHandler* handler = nullptr;
  std::shared_ptr<GameModeScreen> bundle;
  Ref<Engyn::SceneObject> boardHolder;
  Ref<TopBarView> topBar;
  Ref<DailyPuzzleEndLevelPopupController> popup;

  // Passes false to the base and calls `StartRoot` itself, once the sounds, the puzzle and the
  // added bindings are in place.
  DailyEnd() : Fixture(false) {
    for (const char* sound : {"stg_victory", "btn_main", "btn_close"})
      audio->Library()->sounds.push_back({sound, {}, "sfx", false});
    tracking->Economy.SetSink([this](const EconomyTrackData& d) { economy.push_back(d); });
    handler = static_cast<ModeFakes::FakeEndLevelPopupHandler*>(parts.endLevelPopup.get());
    // The same name is expected as the wallet event's category in the first test.
    parts.tracking = std::make_unique<ModeFakes::FakeLevelTrackingHandler>(parts.calls, "daily_puzzle");
    world.SetPuzzles(2026, 12, {29});
    // Swapped in before the root starts, so the bound game model is the one that holds the world's
    // daily puzzles.
    game = world.game;
    // Copied by value because the new lambda replaces `extraBindings`; reading the member from
    // inside it would make the lambda call itself without end.
    auto base = extraBindings;
    extraBindings = [this, base](Lanternfold::Dependency::IBindingContainer& c) {
      base(c);
      c.Bind<TrackingManager>().ToInstance(tracking);
      // The wallet tracker comes from the manager whose economy sink fills `economy`, so a credit
      // to the wallet shows up there.
      c.Bind<IEconomyTracker>().ToInstance(tracking->WalletTracker());
      // Resolved by a method, so `stack` is read when someone asks for it and not while binding.
      // The two-argument shared_ptr points at the controller but shares the ownership of the
      // stack's owner.
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
    };
    StartRoot();
    // No gold to begin with, so whatever the wallet holds later is the reward.
    SetPlayer(ResourcePool{{"gold", 0}}, 10);
    // The board screen's top bar (its screen not started), whose gold counter the reward flies to.
    boardHolder = Engyn::SceneObject::Create("BoardHolder");
    // Has to come before the bar is cloned beneath it, or the bar would wake on creation.
    boardHolder->SetActive(false);
    // The board screen clones the shared bar once it wakes: the same template, not woken either.
    auto bar = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("TopBar"),
                                  &boardHolder->GetTransform());
    topBar = bar->GetComponent<TopBarView>();
  }

  // The popup pushed and set up as the daily board does, for a first completion or not.
  void Open(int32_t stars, bool firstCompletion) {
    // Built on the first call and then kept, so a test that opens several popups runs them on the
    // same bundle and fakes.
    if (!bundle) bundle = parts.Build();
    // Set before `Init`, which receives the bundle and prepares the reward from it.
    handler->reward = firstCompletion;
    Ref<Engyn::SceneObject> copy =
        Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("DailyPuzzleEndLevelPopup"));
    popup = copy->GetComponent<DailyPuzzleEndLevelPopupController>();
    ASSERT_TRUE(popup);
    stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(popup));
    popup->Init(world.Puzzle(2026, 12, 29), stars, topBar, nullptr, bundle.get());
  }
  // Steps until the popup has fully appeared and gives false if the frames run out or the popup is
  // gone.
  bool Shown(int frames = 120) {
    return host.StepUntil([&] { return popup && popup->State() == ViewState::Shown; }, frames);
  }
  bool NextShown() const { return popup->NextButton()->GetSceneObject().ActiveSelf(); }
  int FilledStars() const {
    const auto& marks = popup->AchievedStars()->StarWidgets();
    return static_cast<int>(std::count_if(marks.begin(), marks.end(),
                                          [](const Ref<StarWidget>& s) { return s && s->IsStarActive(); }));
  }
  // The null check covers an empty stack, as after the popup has left.
  bool OnTop() const { return stack->Top() && stack->Top()->Controller == popup; }
  int64_t Gold() const { return playerModel->Resources().Get(Type::GOLD); }
  using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;
};

// Follows the 5 gold through its stages: drawn when the popup is set up, still missing from the
// wallet when the popup is shown, and credited by the time the popup reports itself complete. The
// next button and the top bar stay blocked until then, so the player can't leave halfway.
TEST_F(DailyEnd, AFirstCompletionFliesItsRewardIntoTheWalletTracksItThenShowsNext) {
  Open(3, true);
  ASSERT_TRUE(popup->DailyReward());
  EXPECT_TRUE(popup->RewardsContainer()->ActiveSelf());
  ASSERT_EQ(popup->Rewards()->Items().size(), 1u);
  // Its icon and its amount beside it, both kept when the icon is drawn.
  const Engyn::Ref<Engyn::RectTransform>& item = popup->Rewards()->Items()[0].View;
  ASSERT_TRUE(item);
  auto amount = item->GetSceneObject().GetComponentInChildren<Engyn::TextLabel>(true);
  ASSERT_TRUE(amount) << "the amount label";
  // Written when the item starts, before it is first drawn.
  EXPECT_TRUE(host.StepUntil([&] { return amount->Text() == "5"; }, 60)) << amount->Text();
  auto icon = item->GetSceneObject().GetComponentInChildren<Engyn::Image>(true);
  ASSERT_TRUE(icon && icon->GetSprite());
  EXPECT_FALSE(NextShown());
  EXPECT_FALSE(topBar->Interactable()) << "inert while the popup plays";
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Played("stg_victory"), 1);
  EXPECT_FALSE(popup->AlreadyComplete()) << "the reward is still flying";
  EXPECT_EQ(Gold(), 0);
  ASSERT_TRUE(host.StepUntil([&] { return popup->AlreadyComplete(); }, 300));
  EXPECT_EQ(Gold(), 5);
  EXPECT_TRUE(NextShown());
  EXPECT_TRUE(topBar->Interactable());
  ASSERT_EQ(economy.size(), 1u);
  EXPECT_EQ(economy[0].Resource, "gold");
  EXPECT_EQ(economy[0].Amount, 5);
  EXPECT_EQ(economy[0].Category, "daily_puzzle");
  EXPECT_EQ(economy[0].Subcategory, "level_complete_reward");
  // More frames after completion would bring out a second credit, for example one made both by the
  // flight and by the popup.
  host.StepFrames(60);
  EXPECT_EQ(Gold(), 5) << "credited once";
}

TEST_F(DailyEnd, ARepeatShowsItsStarsNoRewardAndNextAtOnce) {
  Open(2, false);
  EXPECT_FALSE(popup->RewardsContainer()->ActiveSelf());
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(popup->AlreadyComplete());
  EXPECT_TRUE(NextShown());
  host.StepFrames(120);
  EXPECT_EQ(FilledStars(), 2);
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(economy.empty());
}

// Five stars on three marks must fill three and stop. With three stars, one is filled two frames
// after the popup is shown, so the first fills without the half second's wait and the others
// follow.
TEST_F(DailyEnd, TheStarsFillHalfASecondApartAndNeverPastTheirMarks) {
  struct Case {
    int32_t stars;
    int filledAfterAFrame, filledAtTheEnd;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{3, 1, 3}, Case{5, 1, 3}}) {
    SCOPED_TRACE(c.stars);
    Open(c.stars, false);
    ASSERT_EQ(popup->AchievedStars()->StarWidgets().size(), 3u);
    EXPECT_EQ(FilledStars(), 0) << "every mark empty before the popup appears";
    ASSERT_TRUE(Shown());
    host.StepFrames(2);
    EXPECT_EQ(FilledStars(), c.filledAfterAFrame);
    host.StepFrames(180);
    EXPECT_EQ(FilledStars(), c.filledAtTheEnd);
    // The popup and its stack entry go separately, and the frames let the removal finish before
    // the next case opens its own popup.
    Engyn::Destroy(&popup->GetSceneObject());
    stack->PopImmediate();
    host.StepFrames(2);
  }
}

// Leaving is allowed through the next button alone, and not before the popup is shown. The same
// `OnNextLevel` call is therefore made twice, ignored the first time and obeyed the second.
TEST_F(DailyEnd, NextWhileAppearingAndTheBackKeyDoNothingThenNextLeaves) {
  Open(1, false);
  popup->OnNextLevel();
  popup->Close();
  host.Step();
  EXPECT_TRUE(OnTop());
  ASSERT_TRUE(Shown());
  popup->Close();
  host.StepFrames(10);
  EXPECT_TRUE(OnTop()) << "the back key does nothing";
  popup->OnNextLevel();
  host.StepFrames(2);
  EXPECT_FALSE(OnTop());
  // Checks the bar's own flag, since its holder stays inactive throughout.
  EXPECT_TRUE(topBar->GetSceneObject().ActiveSelf()) << "the top bar is back";
}

// Covers two ways to have nothing to draw: no pools, and two pools whose weights add up to 0
// although they name 5 and 9 gold. Even a first completion then ends like a repeat, without
// waiting for a flight.
TEST_F(DailyEnd, NoDailyPoolToDrawFromGivesNoRewardAndCompletesAtOnce) {
  for (const char* pools :
       {"[]", R"([{"rewards": {"gold": 5}, "weight": 0}, {"rewards": {"gold": 9}, "weight": 0}])"}) {
    SCOPED_TRACE(pools);
    // The bound game model reads the new pools in place.
    auto config = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
    config->Set("daily_puzzles_v2", DailyTest::Json(Section(pools)));
    game->Parse(config);
    // The world keeps its own pointer to the puzzles, so it is refreshed after the parse and
    // before the puzzle is set again.
    world.collection = game->DailyPuzzles();
    world.SetPuzzles(2026, 12, {29});
    Open(3, true);
    EXPECT_FALSE(popup->DailyReward());
    EXPECT_FALSE(popup->RewardsContainer()->ActiveSelf());
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(popup->AlreadyComplete());
    EXPECT_TRUE(NextShown());
    EXPECT_EQ(Gold(), 0);
    Engyn::Destroy(&popup->GetSceneObject());
    stack->PopImmediate();
    host.StepFrames(2);
  }
}

// The credit must not depend on the popup living to the end of the flight. Destroying it at 0 gold
// has to bring the wallet to 5 within a few frames, and nothing more may arrive later.
TEST_F(DailyEnd, APopupDroppedMidFlightStillLeavesTheWholeRewardInTheWallet) {
  Open(3, true);
  ASSERT_TRUE(Shown());
  ASSERT_TRUE(popup->Rewards()->Flight());
  EXPECT_EQ(Gold(), 0) << "still in flight";
  Engyn::Destroy(&popup->GetSceneObject());
  host.StepFrames(3);
  EXPECT_EQ(Gold(), 5);
  host.StepFrames(60);
  EXPECT_EQ(Gold(), 5) << "credited once";
}

// Uses a small template with the container and guide references left blank, so the widget has to
// work with its label alone.
TEST_F(DailyEnd, TheObtainedStarsLabelOfADailyPuzzleHasNoCity) {
  auto tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Obtained", "components": [
      {"$type": "RectTransform", "sizeDelta": [400, 100]},
      {"$type": "ObtainedStarsWidget", "_textLabel": "Label", "_mainContainer": "", "_positionGuide": ""}],
    "children": [{"name": "Label", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"}]}]}})",
                                            "obtained");
  ASSERT_TRUE(tpl);
  auto widget = Engyn::Instantiate(tpl, &canvas->GetTransform())->GetComponent<ObtainedStarsWidget>();
  ASSERT_TRUE(widget);
  auto label = widget->GetSceneObject().GetComponentInChildren<Engyn::TextLabel>(true);
  widget->Init(7, true);
  EXPECT_EQ(widget->City(), "");
  // The text opens with the colon because the city before it is blank. The count starts from 0,
  // and the 7 passed to `Init` does not appear.
  EXPECT_EQ(label->Text(), ": <color=#F83281FF>0</color>");
  widget->StarObtained();
  EXPECT_EQ(label->Text(), ": <color=#F83281FF>1</color>");
}

}  // namespace
