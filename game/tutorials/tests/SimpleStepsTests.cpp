// The small steps the manager does not reference, started through Init as a scene would.
#include <gtest/gtest.h>

#include "game/tutorials/tests/BoardTutorialsSupport.hpp"
#include "game/tutorials/ui/SimpleTutorialSteps.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"

using namespace BoardTutorialsSupport;

namespace {

// A child of the step, with a rect and whatever `add` puts on it.
template <class Add>
Engyn::Ref<Engyn::SceneObject> Part(Engyn::Component& step, const char* name, Add add) {
  // `add` receives the builder before the spawn, so its components are part of the object from the
  // start. A callback that does nothing leaves a bare rect, as for the blocker.
  auto builder = Engyn::Build(name).Add<Engyn::RectTransform>();
  add(builder);
  return builder.Spawn(&step.GetTransform());
}

// The pieces every fading step has: its background and message groups and the board's blocker,
// bound to the step's fields.
struct FadeParts {
  Engyn::Ref<Engyn::SceneObject> background, message, blocker;
};
template <class Step>
FadeParts AddFadeParts(Step& step) {
  // The braces fill FadeParts in the order of its fields, so the three calls must stay in that
  // order; the members share one type and a swap would still compile. The lambdas write
  // `b.template Add` because the type of `b` depends on the call.
  FadeParts parts{Part(step, "Background", [](auto& b) { b.template Add<Engyn::CanvasGroup>(); }),
                  Part(step, "Message", [](auto& b) { b.template Add<Engyn::CanvasGroup>(); }),
                  Part(step, "GameBlocker", [](auto&) {})};
  // Bound by name, so a step passed here needs these three fields. The tests call this before
  // Init, which expects them.
  SetField(step, "_background", parts.background->GetComponent<Engyn::CanvasGroup>().Owner());
  SetField(step, "_messageGroup", parts.message->GetComponent<Engyn::CanvasGroup>().Owner());
  SetField(step, "_gameBlocker", parts.blocker.Owner());
  return parts;
}

}  // namespace

TEST(RemainingTriesTutorialStep, ThePressFadesOutThenRestoresTheBlockerAndCompletesWithoutTracking) {
  World world;
  // Named as the hint tutorial: its end calls the callback alone, so nothing is tracked.
  auto step = world.AddStep<RemainingTriesTutorialStep>("_unused", "HintTutorial");
  const auto [background, message, blocker] = AddFadeParts(*step);
  auto blocking = Part(*step, "Blocking", [](auto& b) { b.template Add<Engyn::Image>(); });
  auto arrow = Part(*step, "Arrow", [](auto& b) { b.template Add<Engyn::Image>(); });
  SetField(*step, "_blockingImage", blocking->GetComponent<Engyn::Image>().Owner());
  SetField(*step, "_arrow", arrow->GetComponent<Engyn::Image>().Owner());
  auto image = blocking->GetComponent<Engyn::Image>();
  // Switched off beforehand, so that finding it on at the end proves the step restored it and not
  // that it was on all along.
  image->SetRaycastTarget(false);
  int completed = 0;
  step->RegisterOnCompleteAction([&completed] { ++completed; });
  step->Init(world.board.get(), nullptr);
  EXPECT_TRUE(blocker->ActiveSelf());
  EXPECT_TRUE(arrow->ActiveSelf());
  // Pressed twice in a row before a frame has passed: the second press must not lead to a second
  // completion, which the count of 1 after the fade confirms.
  step->OnPress();
  step->OnPress();
  EXPECT_FALSE(arrow->ActiveSelf());
  EXPECT_EQ(completed, 0) << "not before the fade";
  // Thirty frames at 60 a second are half a second, enough for the fade to finish.
  for (int i = 0; i < 30; ++i) world.host.Step(1.0 / 60.0);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(message->ActiveSelf());
  EXPECT_FALSE(blocker->ActiveSelf());
  EXPECT_FALSE(blocking->ActiveSelf());
  // The image's object is hidden by now, yet its colour is put back to an alpha of 100/255, about
  // 0.39, and its raycasts are on again, so it is ready if it is shown another time.
  EXPECT_NEAR(image->GetColor().a, 100.f / 255.f, 1e-6f);
  EXPECT_TRUE(image->RaycastTarget());
  // HintAndShuffleTutorialStep below runs under the same object name and does track a step, so the
  // silence comes from this kind of step and not from the name.
  EXPECT_TRUE(world.tracking->Steps.empty());
}

TEST(EmptyTutorialStep, HidesTheBackButtonAndCompletesAtTheLevelsEnd) {
  World world;
  auto step = world.AddStep<EmptyTutorialStep>("_unused", "ShuffleTutorial");
  int completed = 0;
  step->RegisterOnCompleteAction([&completed] { ++completed; });
  step->Init(world.board.get(), nullptr);
  // A word found in the board does not end this step; it stays open until LevelCompleted.
  step->OnWordValidated(WordValidationResult::InBoard);
  EXPECT_EQ(completed, 0);
  step->LevelCompleted();
  EXPECT_EQ(completed, 1);
  // The list is compared whole, so the end of the level must track exactly one funnel step.
  EXPECT_EQ(world.tracking->Steps, (std::vector<FunnelStep>{FunnelStep::TAP_SHUFFLE_LEVEL_3}));
}

TEST(HintAndShuffleTutorialStep, ThePressFadesOutThenGivesBothButtonsBackAndCompletesOnce) {
  World world;
  auto step = world.AddStep<HintAndShuffleTutorialStep>("_unused", "HintTutorial");
  const auto [background, message, blocker] = AddFadeParts(*step);
  auto left = Part(*step, "LeftArrow", [](auto& b) { b.template Add<Engyn::Image>(); });
  auto right = Part(*step, "RightArrow", [](auto& b) { b.template Add<Engyn::Image>(); });
  // The board's two buttons, hidden before the step (the shuffle one below its level).
  auto hint = Engyn::Build("HintButton").Add<Engyn::RectTransform>().Add<Engyn::Button>().Spawn();
  auto shuffle = Engyn::Build("ShuffleButton").Add<Engyn::RectTransform>().Add<Engyn::Button>().Spawn();
  // The hint button stays active, so the check after Init shows that the step leaves that one up
  // and brings this one back.
  shuffle->SetActive(false);
  // The field is found by this exact spelling, as the step declares it.
  SetField(*step, "_lefArrow", left->GetComponent<Engyn::Image>().Owner());
  SetField(*step, "_rightArrow", right->GetComponent<Engyn::Image>().Owner());
  SetField(*step, "_hintButton", hint->GetComponent<Engyn::Button>().Owner());
  SetField(*step, "_shuffleButton", shuffle->GetComponent<Engyn::Button>().Owner());
  int completed = 0;
  step->RegisterOnCompleteAction([&completed] { ++completed; });

  step->Init(world.board.get(), nullptr);
  // During the step both buttons can be seen but not pressed, which is why the loop checks
  // activity and interactability separately.
  for (const auto& button : {hint, shuffle}) {
    EXPECT_TRUE(button->ActiveSelf()) << button->Name();
    EXPECT_FALSE(button->GetComponent<Engyn::Button>()->Interactable()) << button->Name();
  }
  EXPECT_TRUE(blocker->ActiveSelf());
  EXPECT_TRUE(left->ActiveSelf() && right->ActiveSelf());

  // Two presses before the fade has run, to show that the second neither completes the step again
  // nor tracks it twice.
  step->OnButtonPressed();
  step->OnButtonPressed();
  EXPECT_FALSE(left->ActiveSelf() || right->ActiveSelf());
  EXPECT_EQ(completed, 0) << "not before the message's fade";
  for (int i = 0; i < 30; ++i) world.host.Step(1.0 / 60.0);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(message->ActiveSelf());
  EXPECT_FALSE(blocker->ActiveSelf());
  for (const auto& button : {hint, shuffle})
    EXPECT_TRUE(button->GetComponent<Engyn::Button>()->Interactable()) << button->Name();
  // One entry in all for the two presses, tracked by the time the fade is over.
  EXPECT_EQ(world.tracking->Steps, (std::vector<FunnelStep>{FunnelStep::HINT_BUTTON}));
}
