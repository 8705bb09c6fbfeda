// The cat-feeding popup over the shipped template: the main button in every state, claims one
// press at a time, the refreshes on the managers' events and at the schedule's end, the chain and
// bowl widgets, and the cat's idle loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/utils/RandomUtils.hpp"
#include "game/features/WrennaFeatureConstants.hpp"
#include "game/features/tests/WrennaPopupTestSupport.hpp"
#include "game/features/ui/WrennaFeatureAnimalAnimationController.hpp"
#include "game/features/ui/WrennaFeatureUIMilestoneProgressComponentController.hpp"
#include "game/features/ui/WrennaFeatureUIProgressComponentController.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/ProgressBar.hpp"
#include "game/shell/ui/SpineAnimationController.hpp"
#include "game/shell/ui/SpineLoader.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace {

using namespace WrennaPopupTest;
using State = WrennaFeatureVisualState;
using Key = WrennaFeatureLocalizationKey;
using Engyn::Ref;

// Which elements of a container show, as "1" and "0" by position.
template <class T>
std::string Pattern(const Ref<Engyn::SceneObject>& container) {
  // ActiveSelf reads an element's own flag and not that of its parents, so the pattern tells what
  // the widget switched, even under a hidden container. Five elements with the first three on give
  // 11100.
  std::string out;
  for (const auto& e : WrennaContainerElements<T>(container))
    out += e->GetSceneObject().ActiveSelf() ? '1' : '0';
  return out;
}

std::string TextureOf(const Ref<Engyn::Image>& image) {
  // A missing image, sprite or texture all give an empty string, so a test fails on the name
  // comparison and not on a null access.
  return image && image->GetSprite() && image->GetSprite()->Texture() ? image->GetSprite()->Texture()->Name()
                                                                      : "";
}

struct WrennaPopup : WrennaScreen {
  // Until the reward popup on top has gone and the cat's popup is on top again.
  void AwaitRewardPopup() {
    // Settle is asked only once a single popup is left. After 600 frames the wait gives up without
    // failing, and the checks that follow then report the wrong state.
    host.StepUntil([&] { return stack->Stack().size() == 1 && Settle(1); }, 600);
  }
  Ref<RewardInstantPopupController> RewardOnTop() {
    // Calling back() on an empty stack is undefined, so that case returns a null Ref. Callers can
    // use the result directly as a wait condition.
    if (stack->Stack().empty()) return {};
    return Engyn::RefCast<RewardInstantPopupController>(stack->Stack().back()->Controller);
  }
};

TEST_F(WrennaPopup, TheMainButtonLabelAndActionByState) {
  Configure(Table(-100, 1000));
  Ref<WrennaPopupController> popup = Open();
  ASSERT_TRUE(popup);
  const auto& view = popup->View();
  EXPECT_EQ(popup->VisualState(), State::NOTHING_TO_COLLECT);
  EXPECT_EQ(KeyOf(view._buttonText), Key::BUTTON_GET_MORE_FOOD);
  EXPECT_EQ(KeyOf(view._titleText), "wrenna_event_title");

  // 30 points pass the goals 10 and 25 but not 45, which leaves two milestones pending.
  Points(30);
  EXPECT_EQ(popup->VisualState(), State::READY_TO_COLLECT) << "a points event refreshes at once";
  EXPECT_EQ(KeyOf(view._buttonText), Key::BUTTON_COLLECT_MILESTONE);
  EXPECT_EQ(KeyOf(view._milestoneAcomplishedText), std::string(Key::TXT_MILESTONE_ACOMPLISHED) + "|1");
  EXPECT_EQ(view._rewardText->Text(), "+20");

  // Two pending: each press plays the happy clip first, the button off meanwhile; one claim each.
  const int64_t gold = Gold();
  popup->ButtonClicked();
  EXPECT_FALSE(view._button->Interactable());
  EXPECT_EQ(view._spineAnimationController->Skeleton()->CurrentId(), WrennaEventAnimationKey::HAPPY_ID);
  EXPECT_TRUE(view._particlesSystem->IsPlaying());
  // The call goes straight to the controller, past the disabled button, so the controller itself
  // has to ignore a press while the clip plays. If this press counted as well, the goal below
  // would be 25 and not 10.
  popup->ButtonClicked();
  EXPECT_EQ(Manager().LastClaimedMilestoneGoal, 0) << "nothing is claimed before the clip ends";
  // Waits for any claim and not for 10 in particular, so that a wrong goal shows up in the next
  // check.
  host.StepUntil([&] { return Manager().LastClaimedMilestoneGoal != 0; }, 200);
  EXPECT_EQ(Manager().LastClaimedMilestoneGoal, 10);
  EXPECT_EQ(Gold(), gold + 20);
  EXPECT_TRUE(view._button->Interactable());
  ASSERT_TRUE(RewardOnTop()) << "the reward popup shows the claim";
  EXPECT_EQ(RewardOnTop()->Widgets().size(), 1u);
  EXPECT_EQ(popup->VisualState(), State::READY_TO_COLLECT);
  EXPECT_EQ(KeyOf(view._milestoneAcomplishedText), std::string(Key::TXT_MILESTONE_ACOMPLISHED) + "|2");
  AwaitRewardPopup();
  popup->ButtonClicked();
  host.StepUntil([&] { return Manager().LastClaimedMilestoneGoal == 25; }, 200);
  // The two claims pay 20 and 40.
  EXPECT_EQ(Gold(), gold + 60) << "the second press claims the next goal";
  AwaitRewardPopup();
  EXPECT_EQ(popup->VisualState(), State::NOTHING_TO_COLLECT);

  // Every milestone claimed with restarts left: play again restarts the chain.
  Points(30);
  // The total is now 60, so the goals 45 and 60 are pending and take one press each.
  for (int press = 0; press < 2; ++press) {
    popup->ButtonClicked();
    // The double negation amounts to the button being on. It is on before the press too, so the
    // reward popup must also be showing before the claim counts as done.
    host.StepUntil([&] { return !view._button->Interactable() == false && RewardOnTop(); }, 200);
    AwaitRewardPopup();
  }
  // The table allows two replays and none is used yet, so the finished chain offers a restart.
  EXPECT_EQ(popup->VisualState(), State::ALL_MILESTONES_ACHIEVED_PLAY_AGAIN);
  EXPECT_EQ(KeyOf(view._buttonText), Key::BUTTON_PLAY_AGAIN);
  EXPECT_EQ(KeyOf(view._allMilestonesAcomplishedTitleText), Key::TXT_PLAY_AGAIN_TITLE);
  EXPECT_EQ(TextureOf(view._foodContainer), "wrenna_event_food_container_1") << "the full bowl";
  popup->ButtonClicked();
  EXPECT_EQ(Manager().CurrentAmountOfResetsDone, 1);
  EXPECT_EQ(popup->VisualState(), State::NOTHING_TO_COLLECT) << "the reset event refreshes";

  // Nothing to collect: the popup closes and, with no title on the stack, says so.
  popup->ButtonClicked();
  // The Ref turns false once the popup is destroyed, so it serves as the wait condition itself.
  host.StepUntil([&] { return !popup; }, 120);
  EXPECT_FALSE(popup) << "closed and destroyed";
  // Errors() returns a new vector on each call, so begin and end must come from one saved copy.
  const auto errors = Errors();
  EXPECT_NE(std::find(errors.begin(), errors.end(), WrennaPopupController::kNoMapViewText), errors.end());
}

TEST_F(WrennaPopup, GotItClosesAndTheCompletedTextsShow) {
  // A single goal and no replays: one claim finishes the chain and leaves no restart to offer.
  Configure(Table(-100, 1000, 0, R"({"goal": 10, "reward": {"gold": 20}})", kPresentation, 0));
  // Points and claim come before Open, so the popup has to find the finished state on its first
  // drawing, without an event to refresh it.
  Points(10);
  Claims(1);
  Ref<WrennaPopupController> popup = Open();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->VisualState(), State::ALL_MILESTONES_ACHIEVED);
  EXPECT_EQ(KeyOf(popup->View()._buttonText), Key::BUTTON_GOT_IT);
  EXPECT_EQ(KeyOf(popup->View()._allMilestonesAcomplishedDescriptionText),
            Key::TXT_EVENT_COMPLETED_DESCRIPTION);
  // One claim alone maps to stage 0 in WrennaChainMath::GetAnimalIndex, so the adult here comes
  // from the chain being complete and not from the count.
  EXPECT_EQ(popup->View()._spineAnimationController->Skeleton()->GetComponent<SpineLoader>()->Data()->Json,
            "Wrenna/CatAdult_SkeletonData")
      << "the complete chain shows the adult cat";
  popup->ButtonClicked();
  host.StepUntil([&] { return !popup; }, 120);
  EXPECT_FALSE(popup);
}

TEST_F(WrennaPopup, APreviewShowsItsTextsAndCountdownAndTheButtonDoesNothing) {
  // The start is 500 s ahead and the preview lasts 1000 s, so the preview opened 500 s ago.
  Configure(Table(500, 2000, 1000));
  ASSERT_TRUE(Schedule().IsScheduleInPreview());
  Ref<WrennaPopupController> popup = Open();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->VisualState(), State::PREVIEW);
  EXPECT_EQ(KeyOf(popup->View()._allMilestonesAcomplishedTitleText), Key::TXT_EVENT_PREVIEW_TITLE);
  EXPECT_EQ(KeyOf(popup->View()._allMilestonesAcomplishedDescriptionText),
            Key::TXT_EVENT_PREVIEW_DESCRIPTION);
  TickTime();
  // The countdown runs to the start, 500 s away, and not to the end at 2000. The clock stays put
  // while frames are stepped, which makes an exact comparison possible.
  EXPECT_EQ(popup->View()._timeLeftText->Text(), DateUtils::GetLocalizedTimeWithTypes(500));
  popup->ButtonClicked();
  Settle();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->VisualState(), State::PREVIEW);
  EXPECT_EQ(Manager().CurrentAmountOfResetsDone, 0);
}

TEST_F(WrennaPopup, TheScheduleEndingClosesThePopupOrKeepsItForThePendingClaim) {
  for (const bool pending : {false, true}) {
    SCOPED_TRACE(pending ? "a milestone pending" : "nothing pending");
    // The first pass leaves the clock at 1001 s, past the end, so each pass sets it back before
    // configuring.
    clock.Set(kNow);
    Configure(Table(-100, 1000));
    // 12 points reach the goal 10, and 4 reach none. Even with the 4 of the first pass added, 16
    // would stay below 25, so exactly one claim is pending.
    Points(pending ? 12 : 4);
    Ref<WrennaPopupController> popup = Open();
    ASSERT_TRUE(popup);
    TickTime();
    EXPECT_EQ(popup->View()._timeLeftText->Text(), DateUtils::GetLocalizedTimeWithTypes(1000));
    clock.Set(kNow + 1001);
    // Setting the clock alone changes nothing; the schedule notices its end, here one second past,
    // when it is updated.
    Schedule().Update();
    if (!pending) {
      host.StepUntil([&] { return !popup; }, 120);
      EXPECT_FALSE(popup);
      // The restart is announced before the next pass configures and loads again. The listener
      // count at the end of the test covers both passes.
      events->TriggerGameWillRestart();
      continue;
    }
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->VisualState(), State::READY_TO_COLLECT) << "the refresh waits 0.2 s";
    // TimeUntil measures the delay from here, so no frame may be stepped between the schedule's
    // update and this call.
    const float waited =
        TimeUntil([&] { return popup->VisualState() == State::READY_TO_COLLECT_INACTIVE; }, 100);
    EXPECT_NEAR(waited, 0.2f, 0.05f);
    EXPECT_EQ(KeyOf(popup->View()._buttonText), Key::BUTTON_COLLECT_MILESTONE);
    popup->Close();
    host.StepUntil([&] { return !popup; }, 120);
    EXPECT_FALSE(popup);
    // The closed popup must have removed its own listener; one left behind would make this 2.
    EXPECT_EQ(Manager().MilestonesPointsUpdate.Count(), 1u) << "only the map icon still listens";
  }
}

TEST_F(WrennaPopup, TheChainWidgetOfTheFourGoalFixtureOffline) {
  std::string row = kPresentation;
  // 17 is the length of the quoted name, quotes included. Searching with the quotes matches the
  // whole value only. The new name differs from the built-in default, so the background check
  // below can tell which of the two was used.
  row.replace(row.find("\"wrenna_event_bg\""), 17, "\"row_background\"");
  // Local time: offline a server-time occurrence is unknown, so not running.
  row += R"(, "time_mode": "local")";
  Configure(Table(-100, 1000, 0, kGoals, row));
  // 26 points reach 10 and 25 but not 45, so two claims take all that is pending.
  Points(26);
  Claims(2);
  // Offline from here: the schedule keeps its last status, the pictures take their defaults.
  session->SetSession(Lanternfold::Connectivity::SessionMode::Offline);
  Ref<WrennaPopupController> popup = Open();
  ASSERT_TRUE(popup);
  const auto& view = popup->View();
  // There are five positions for four goals: position 0 lies before the first goal, and the goals
  // 10 and 25 are positions 1 and 2.
  EXPECT_EQ(Pattern<Engyn::Image>(view._milestonesOvalsContainer), "11100") << "the points reach 10 and 25";
  EXPECT_EQ(Pattern<Engyn::Image>(view._milestonesCheckmarksContainer), "01100");
  // Positions 1 and 2 are both claimed, but only position 1 is hidden. In the table's
  // progress_decos that is the place of shop_icon_gold03, while position 2 is that of
  // wrenna_event_stage_2, which stays.
  EXPECT_EQ(Pattern<Engyn::Image>(view._milestonesImagesContainer), "10111") << "the claimed reward goes";
  // The amounts have one element per goal and no leading one, so the two claimed goals are
  // positions 0 and 1 here.
  EXPECT_EQ(Pattern<Engyn::TextLabel>(view._milestonesValuesTextContiner), "0011");
  const auto values = WrennaContainerElements<Engyn::TextLabel>(view._milestonesValuesTextContiner);
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[3]->Text(), "+100");
  // The search goes through the chain component first, so that the bar found is the chain's own
  // and not another ProgressBar in the popup.
  Ref<ProgressBar> bar = popup->GetSceneObject()
                             .GetComponentInChildren<WrennaFeatureUIProgressComponentController>()
                             ->GetComponentInChildren<ProgressBar>();
  ASSERT_TRUE(bar);
  // Each goal spans 100 units whatever its size. Two goals give 200, and 26 is 1 of the 20 points
  // from 25 to 45, which adds 5.
  EXPECT_EQ(bar->CurrentValue, 205.f);
  EXPECT_EQ(bar->MaxValue, 400);
  auto loader = view._spineAnimationController->Skeleton()->GetComponent<SpineLoader>();
  EXPECT_EQ(loader->Data()->Json, "Wrenna/CatTeen_SkeletonData") << "two claims: the teen";
  EXPECT_EQ(TextureOf(view._milestoneProgressBarCurrencyImage), "wrenna_event_icon_fish_128");
  EXPECT_EQ(TextureOf(view._background), "wrenna_event_bg") << "offline: the built-in default";
  EXPECT_EQ(TextureOf(view._milestoneProgressBarImage), "button") << "offline the fill keeps the template's";
}

TEST_F(WrennaPopup, OnlineTheMilestoneFillIsSlicedFromTheRowsPicture) {
  Configure(Table(-100, 1000));
  Ref<WrennaPopupController> popup = Open();
  ASSERT_TRUE(popup);
  host.StepFrames(3);
  const auto& sprite = popup->View()._milestoneProgressBarImage->GetSprite();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Texture()->Name(), "wrenna_event_milestone_progress_bar_fill");
  EXPECT_EQ(sprite->PixelsPerUnit(), 100.f);
  // The texture name alone would also match an unsliced sprite; the border shows that the slicing
  // was applied.
  EXPECT_EQ(sprite->Border(), Engyn::Vector4(17.f, 16.f, 17.f, 16.f));
}

TEST_F(WrennaPopup, ACatWithoutAHappyClipStillClaims) {
  // This replaces the whole presentation, so the kid, teen and adult entries are absent and the
  // default skeleton is the one left to load. It has no happy clip.
  const std::string squirrel = R"("animation_default": {"json": "Board/Squirrel/Squirrel_SkeletonData",
      "atlas": "Board/Squirrel/Squirrel_Atlas", "textures": ["Board/Squirrel/Squirrel_Atlas"]},
      "sounds_kid": ["cat_a", "cat_b", "cat_happy"])";
  Configure(Table(-100, 1000, 0, kGoals, squirrel));
  Points(10);
  Ref<WrennaPopupController> popup = Open();
  ASSERT_TRUE(popup);
  popup->ButtonClicked();
  // No frame is stepped after the press, so the claim has to happen inside ButtonClicked. Waiting
  // for a clip's end would leave the button off.
  EXPECT_EQ(Manager().LastClaimedMilestoneGoal, 10) << "no end would come: claimed at once";
  EXPECT_TRUE(popup->View()._button->Interactable());
}

TEST(WrennaChainMath, TheBarTheReachedCountAndTheStage) {
  const std::vector<WrennaMilestone> goals = {{10, {}}, {25, {}}, {45, {}}, {60, {}}};
  struct Case {
    int32_t points;
    int32_t bar;
    int32_t reached;
  };
  // 17 points give 100 for the first goal plus 7 of the 15 points to 25, or 46.67, rounded to 147.
  // 200 points lie past the last goal and stop at 400.
  for (const Case& c :
       std::vector<Case>{{0, 0, 0}, {26, 205, 2}, {17, 147, 1}, {60, 400, 4}, {200, 400, 4}}) {
    SCOPED_TRACE(c.points);
    EXPECT_EQ(WrennaChainMath::CalculateProgressBarVisualProgressValue(c.points, goals), c.bar);
    // Despite its name the count takes no account of claims: it is given only the points and the
    // goals, and returns how many goals are reached.
    EXPECT_EQ(WrennaChainMath::GetCompletedNotClaimedMilestonesNum(c.points, goals), c.reached);
  }
  const std::vector<WrennaMilestone> three = {{10, {}}, {25, {}}, {45, {}}};
  EXPECT_EQ(WrennaChainMath::CalculateProgressBarVisualProgressValue(17, three), 147) << "146.67 rounds up";
  const std::vector<WrennaMilestone> halves = {{4, {}}, {12, {}}};
  // 5 is 1 of the 8 points from 4 to 12, or 12.5 units on top of 100. Rounding halves up would
  // give 113.
  EXPECT_EQ(WrennaChainMath::CalculateProgressBarVisualProgressValue(5, halves), 112) << "112.5 to even";
  // The argument is the next milestone to claim, and the result is the number of those before it:
  // two for the entry at index 2.
  EXPECT_EQ(WrennaChainMath::GetClaimedMilestonesNum(goals, goals[2]), 2);
  // It equals the first entry in goal and reward, and still counts as absent. The lookup must go
  // by the object itself, and an absent one means that all four are claimed.
  const WrennaMilestone other(10, {});
  EXPECT_EQ(WrennaChainMath::GetClaimedMilestonesNum(goals, other), 4) << "not in the list";
  // The stage stops at 2, the last of the three cats, however many claims follow.
  for (auto [claimed, stage] :
       std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}, {5, 2}, {6, 2}, {7, 2}})
    EXPECT_EQ(WrennaChainMath::GetAnimalIndex(claimed), stage) << claimed << " claimed";
}

TEST(WrennaBowlMath, ThePercentAndItsPicture) {
  struct Case {
    int32_t current, goal, percent, entry;
  };
  // 29 of 40 is 72.5 and must give 73, where the bar's rounding to even would give 72, so the two
  // rules are not interchangeable. A goal of 0 counts as full, which avoids a division by zero.
  for (const Case& c : std::vector<Case>{{0, 10, 0, 0},
                                         {4, 40, 10, 0},
                                         {10, 40, 25, 1},
                                         {29, 40, 73, 2},
                                         {28, 40, 70, 1},
                                         {40, 40, 100, 2},
                                         {0, 0, 100, 2}}) {
    SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.goal));
    EXPECT_EQ(WrennaBowlMath::FoodPercentage(c.current, c.goal), c.percent);
    EXPECT_EQ(WrennaBowlMath::FoodContainerIndex(c.percent), c.entry);
  }
}

TEST_F(WrennaPopup, TheBowlFollowsTheNextSegment) {
  Configure(Table(-100, 1000));
  struct Case {
    int points;
    int claims;
    const char* bowl;
  };
  // Next segments: 10 (0 to 10), 15 (10 to 25), 20 (25 to 45).
  for (const Case& c : std::vector<Case>{{0, 0, "wrenna_event_food_container_3"},
                                         {13, 1, "wrenna_event_food_container_2"},
                                         {11, 0, "wrenna_event_food_container_1"}}) {
    // Points add up over the cases to 0, 13 and 24. The bowl then holds 0 of 10, 3 of 15 (20
    // percent) and 14 of 15 (93 percent), since the claim in the second case moves the segment on
    // to 10 to 25.
    Points(c.points);
    Claims(c.claims);
    Ref<WrennaPopupController> popup = Open();
    ASSERT_TRUE(popup);
    Ref<WrennaFeatureUIMilestoneProgressComponentController> widget =
        popup->GetSceneObject().GetComponentInChildren<WrennaFeatureUIMilestoneProgressComponentController>(
            true);
    host.StepFrames(2);
    EXPECT_EQ(TextureOf(widget->FoodContainerImage), c.bowl) << Manager().MilestonePoints << " points";
    popup->Close();
    Settle();
  }
}

// The cat on hand-made scene objects, with no popup and no table, so a test can step its clips and
// count its sounds undisturbed.
struct WrennaCat : WrennaScreen {
  Ref<WrennaFeatureAnimalAnimationController> cat;
  Ref<SpineAnimationController> skeleton;
  Ref<Engyn::SkeletonGraphic> graphic;

  WrennaCat() {
    auto root = Engyn::SceneObject::Create("CatArea");
    root->AddComponent<Engyn::RectTransform>();
    auto body = Engyn::SceneObject::Create("Cat");
    body->GetTransform().SetParent(&root->GetTransform());
    auto rect = body->AddComponent<Engyn::RectTransform>();
    graphic = body->AddComponent<Engyn::SkeletonGraphic>();
    body->AddComponent<SpineLoader>();
    skeleton = body->AddComponent<SpineAnimationController>();
    skeleton->SetSkeleton(graphic);
    cat = root->AddComponent<WrennaFeatureAnimalAnimationController>();
    cat->SetParts(skeleton, {}, rect);
  }
  void Load(const char* stage = "Kid") {
    const std::string name = std::string("Wrenna/Cat") + stage;
    // The stage is part of the asset name: Kid gives Wrenna/CatKid_SkeletonData and
    // Wrenna/CatKid_Atlas, the names used in the table.
    const SpineAssetData data(name + "_SkeletonData", name + "_Atlas", {name + "_Atlas"});
    cat->LoadSkeletonAndSounds(data, data, FeatureTest::Json(R"(["cat_a", "cat_b", "cat_happy"])")->AsList(),
                               0.9f);
  }
};

TEST_F(WrennaCat, TheIdleLoopActsOneTimeInThreeAndNeverOverlapsItsActs) {
  // The fixed seed comes before Load, which already starts the idle loop, so the acts fall the
  // same way on each run.
  Lanternfold::Utils::RandomUtils::InitState(7);
  Load();
  ASSERT_TRUE(skeleton->IsSpineAnimationReady());
  EXPECT_EQ(skeleton->CurrentId(), WrennaEventAnimationKey::IDLE_ID) << "ready: idle";
  // Each pass of a clip is a new track entry: count them by clip.
  int idle = 0, acting = 0;
  // Holding the entry keeps it alive. With a raw pointer, a new entry could land on a freed one's
  // address and go uncounted.
  std::shared_ptr<Engyn::TrackEntry> seen;
  std::string previous;
  for (int frame = 0; frame < 9000; ++frame) {
    host.Step();
    std::shared_ptr<Engyn::TrackEntry> now = graphic->Current(0);
    if (now && now != seen) {
      if (now->animationName == WrennaEventAnimationKey::IDLE) ++idle;
      if (now->animationName == WrennaEventAnimationKey::ACTING_ONE ||
          now->animationName == WrennaEventAnimationKey::ACTING_TWO) {
        ++acting;
        EXPECT_EQ(previous, WrennaEventAnimationKey::IDLE) << "an act follows idle only";
      }
      previous = now->animationName;
      seen = now;
    }
    // Asks for another act on each frame of a running one, so an overlap would show at whatever
    // point of the clip it happened.
    if (cat->ActingPlays()) {
      const std::string playing = skeleton->CurrentId();
      cat->PlayRandomAnimation();
      EXPECT_EQ(skeleton->CurrentId(), playing) << "no act starts while one plays";
    }
  }
  // A sample too small would make the share below meaningless.
  ASSERT_GT(acting + idle, 60);
  // One idle end in three starts an act; every act ends in idle again.
  const double share = static_cast<double>(acting) / idle;
  // Acts are divided by idle passes and not by all clips: one idle end in three starting an act
  // gives about 0.33, and the bounds leave room for chance.
  EXPECT_GT(share, 0.2);
  EXPECT_LT(share, 0.45);
  EXPECT_EQ(Played("cat_a") + Played("cat_b"), acting) << "each act plays its own sound";
  EXPECT_GT(Played("cat_a"), 0);
  EXPECT_GT(Played("cat_b"), 0);
  EXPECT_EQ(Played("cat_happy"), 0);
}

TEST_F(WrennaCat, SoundsByIndexHappyAndKill) {
  Load("Teen");
  EXPECT_EQ(cat->GetSoundId(WrennaEventAnimationKey::HAPPY_SOUND_INDX), "cat_happy");
  // The list has three sounds, so index 3 is the first one past its end. It yields an empty id and
  // logs an error.
  EXPECT_EQ(cat->GetSoundId(3), "");
  EXPECT_EQ(Errors().back(), WrennaFeatureAnimalAnimationController::kSoundNotFoundText);
  int finished = 0;
  cat->AnimationFinished.Add(Engyn::Action<>::Keyed("count", [&] { ++finished; }));
  EXPECT_TRUE(cat->PlayHappy());
  EXPECT_EQ(Played("cat_happy"), 1);
  host.StepUntil([&] { return finished == 1; }, 200);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(skeleton->CurrentId(), WrennaEventAnimationKey::IDLE_ID) << "back to idle";
  cat->KillAnimations();
  // Idle acts may already have sounded during the wait above, so the later check compares with
  // this count and not with zero.
  const int sounds = Played("cat_a") + Played("cat_b");
  host.StepFrames(600);
  EXPECT_EQ(Played("cat_a") + Played("cat_b"), sounds) << "nothing plays once killed";
  EXPECT_FALSE(cat->PlayHappy());
  EXPECT_FALSE(cat->Skeleton());
}

}  // namespace
