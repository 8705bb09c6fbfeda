/*
 * Checks the guided first level, where the step names one target word at a time, lifts its tiles
 * and the wheel, and limits the board to that word until it is found. Start wires the step, loads
 * the level, which also starts it, and then listens to the validation results. Either word may be
 * the first target, so the tests ask the step for it and take the rest from Other(). The last two
 * tests cover the path and the dots that the guide is drawn from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/tutorials/tests/GuidedLevelSupport.hpp"
#include "game/tutorials/ui/FirstLevelTutorialStep.hpp"
#include "game/tutorials/ui/WordGuide.hpp"

namespace {

using namespace GuidedLevelSupport;
using Words = std::vector<std::string>;

struct FirstLevel : ::testing::Test {
  GuidedLevel f;
  Engyn::Ref<FirstLevelTutorialStep> step;
  std::vector<Result> results;
  // Declared after results, so it is destroyed before the vector its callback writes to.
  Engyn::Subscription heard;

  void Start(const std::string& letters, const Words& words, int32_t number = 1) {
    // The step comes before the load, because loading starts the level and the manager must
    // already have it. The subscription follows, so results holds only what the test validates.
    step = f.AddStep<FirstLevelTutorialStep>("_firstLevelHandTutorial", "FirstLevelTutorial");
    f.Load(letters, words, number);
    heard = f.board->Reveal.WordValidationManager()->OnWordValidated().Subscribe(
        [this](Result r, bool, const std::string&) { results.push_back(r); });
  }
  // The first word of the level that is not the target, or an empty string when there is none.
  std::string Other() const {
    for (const WordData& w : f.level->Words())
      if (w.Word != step->Target()) return w.Word;
    return {};
  }
  const Lanternfold::Locale::LocalizeTextKey& Message() { return *f.overlay.text->GetLocalizedTextKey(); }
  Engyn::Transform* Elements() { return &f.overlay.elements->GetTransform(); }
  Engyn::Transform* Home() { return &f.backBoard->GetTransform(); }
  const std::vector<std::string>& Completed() { return f.player->Profile.TriggeredTutorialsCompleted(); }
};

TEST_F(FirstLevel, GuidesEachTargetAndCountsOnlyIt) {
  Engyn::Transform* wheelHome = f.selector->GetTransform().Parent();
  Start("tac", {"cat", "act"});
  ASSERT_EQ(f.manager->CurrentStep().Get(), step.Get()) << "level 1 starts the guided tutorial";
  const std::string first = step->Target();
  ASSERT_TRUE(first == "cat" || first == "act") << first;
  const std::string second = Other();
  EXPECT_EQ(Message().Key(), "tutorial_first_word_step");
  ASSERT_EQ(Message().Params().size(), 1u);
  EXPECT_EQ(Message().Params()[0].Key(), first == "cat" ? "CAT" : "ACT");
  EXPECT_EQ(f.board->Model().BoardWordsOverride(), std::optional<Words>(Words{first}));
  EXPECT_EQ(f.selector->GetTransform().Parent(), Elements()) << "the wheel is lifted";
  EXPECT_EQ(f.TileParent(first), Elements()) << "the target's tiles are lifted";
  EXPECT_EQ(f.TileParent(second), Home());
  EXPECT_FALSE(step->Lines().empty()) << "the guide is drawn";

  // Another board word does not count while it is not the target.
  f.board->Validate(second);
  // The word is on the board, yet it is judged invalid because the override holds just the target;
  // nothing is found or tracked.
  EXPECT_EQ(results.back(), Result::Invalid);
  EXPECT_FALSE(f.board->Model().IsWordAlreadyFound(second));
  EXPECT_TRUE(f.tracking->Steps.empty());

  f.board->Validate(first);
  EXPECT_EQ(results.back(), Result::InBoard);
  EXPECT_EQ(f.tracking->Steps, std::vector<FunnelStep>{FunnelStep::FIRST_WORD});
  EXPECT_EQ(step->Target(), second);
  EXPECT_EQ(Message().Key(), "tutorial_second_word_step");
  EXPECT_EQ(f.TileParent(first), Home()) << "the found word goes back";
  EXPECT_EQ(f.TileParent(second), Elements());
  EXPECT_EQ(f.board->Model().BoardWordsOverride(), std::optional<Words>(Words{second}));

  f.board->Validate(second);
  EXPECT_EQ(f.tracking->Steps, (std::vector<FunnelStep>{FunnelStep::FIRST_WORD, FunnelStep::SECOND_WORD}));
  // The step may stay current after its last word until the level ends, so the level is finished
  // here if needed. The checks below hold either way.
  if (f.manager->CurrentStep()) f.Succeed();
  EXPECT_FALSE(f.manager->CurrentStep());
  EXPECT_FALSE(f.board->Model().BoardWordsOverride());
  EXPECT_EQ(f.selector->GetTransform().Parent(), wheelHome) << "the wheel is back";
  EXPECT_EQ(f.TileParent(second), Home());
  EXPECT_EQ(std::count(Completed().begin(), Completed().end(), "FIRST_HAND_TUTORIAL"), 1);
  EXPECT_FALSE(f.overlay.root->ActiveSelf()) << "no darkening left over the next level";
}

TEST_F(FirstLevel, AFailedLevelPutsEverythingBackAndRecordsIt) {
  Engyn::Transform* wheelHome = f.selector->GetTransform().Parent();
  Start("tac", {"cat", "act"});
  const std::string first = step->Target();
  // Two seconds is past the wait and the fade-in, so the level fails while the hand is moving.
  f.StepFor(2.0);
  f.Fail();
  EXPECT_FALSE(f.manager->CurrentStep());
  EXPECT_FALSE(f.board->Model().BoardWordsOverride());
  EXPECT_EQ(f.selector->GetTransform().Parent(), wheelHome);
  EXPECT_EQ(f.TileParent(first), Home());
  EXPECT_EQ(Completed(), std::vector<std::string>{"FIRST_HAND_TUTORIAL"});
  EXPECT_FALSE(f.overlay.root->ActiveSelf()) << "no darkening left over the next level";
  // Runs on after the failure, so that an animation left behind would still get its chance to act
  // on the restored widgets.
  f.StepFor(1.0);
}

TEST_F(FirstLevel, OnlyOnTheConfiguredLevel) {
  Start("tac", {"cat", "act"}, 2);
  EXPECT_FALSE(f.manager->CurrentStep());
  EXPECT_FALSE(f.board->Model().BoardWordsOverride());
  EXPECT_FALSE(step->Running());
}

// A duel's board (a campaign board's kind) numbers its levels too: its level 1 is not guided.
TEST_F(FirstLevel, NotOnAnotherGameTypesLevelOne) {
  // A copy, so it must be set back on the model, and before Start, which starts the level. The
  // number stays 1, leaving the trait as the one reason for no guide.
  GameModeTraits duel = f.board->Model().ModeTraits();
  duel.GuidesTheFirstLevel = false;
  f.board->Model().SetModeTraits(duel);
  Start("tac", {"cat", "act"}, 1);
  EXPECT_FALSE(f.manager->CurrentStep());
  EXPECT_FALSE(f.board->Model().BoardWordsOverride());
  EXPECT_TRUE(Completed().empty());
}

// The words left may all be found another way (a power-up revealing a whole word): the target
// found then is the last, not a draw from an empty list.
TEST_F(FirstLevel, TheTargetFoundAfterTheRestWasRevealedIsTheLast) {
  Start("tac", {"cat", "act"});
  const std::string first = step->Target();
  // Marks the other word as found without a validation, so no funnel step is tracked for it. The
  // target is then the second word found, which is why SECOND_WORD is reported with no FIRST_WORD
  // before it.
  f.board->Model().AddWordFound(Other());
  f.board->Validate(first);
  EXPECT_EQ(f.tracking->Steps, std::vector<FunnelStep>{FunnelStep::SECOND_WORD});
  EXPECT_EQ(step->Target(), first);
  EXPECT_TRUE(step->Running()) << "the level's end completes it";
}

TEST_F(FirstLevel, TracingHidesTheGuideAndAWrongWordShowsItAgain) {
  Start("tac", {"cat", "act"});
  // The hand waits 1 s and fades in for 0.5 s, so at 1.6 s it is visible and on its way.
  f.StepFor(1.6);
  ASSERT_TRUE(step->HandSequence());
  EXPECT_TRUE(step->HandSequence()->IsPlaying());
  EXPECT_GT(f.overlay.hand->GetColor().a, 0.9f) << "the hand has faded in";
  // Stands for the player touching the wheel. The guide fades out within the 0.4 s that follow,
  // and the wrong word below brings it back.
  f.selector->OnInputStart().Raise();
  f.StepFor(0.4);
  EXPECT_FLOAT_EQ(f.overlay.background->Alpha(), 0.f);
  EXPECT_FLOAT_EQ(f.overlay.lines->Alpha(), 0.f);
  EXPECT_FALSE(step->HandSequence()->IsPlaying()) << "rewound while the player traces";
  EXPECT_FLOAT_EQ(f.overlay.hand->GetColor().a, 0.f);
  f.board->Validate("tca");
  f.StepFor(0.4);
  EXPECT_FLOAT_EQ(f.overlay.background->Alpha(), 1.f);
  EXPECT_FLOAT_EQ(f.overlay.message->Alpha(), 1.f);
  EXPECT_TRUE(step->HandSequence()->IsPlaying()) << "played again from its start";
}

TEST_F(FirstLevel, TheHandTakesOneSecondALetterAfterItsWaitAndFades) {
  Start("tac", {"cat", "act"});
  // 1 s wait, 0.5 s fade in, two moves of 1 s with their 0.2 s pauses, 0.5 s fade out.
  EXPECT_NEAR(step->HandSequence()->Duration(), 4.4f, 1e-4f);
  const std::vector<Engyn::Transform*> path = WordGuide::Path(*f.selector, step->Target());
  ASSERT_EQ(path.size(), 3u);
  // The first move ends at 2.5 s and the pause lasts until 2.7 s, so 2.6 s finds the hand resting
  // on the second letter.
  f.StepFor(1.5 + 1.0 + 0.1);
  const Engyn::Vector3 hand = f.overlay.hand->GetTransform().Position();
  EXPECT_LT((hand - path[1]->Position()).Magnitude(), 1e-3f) << "at the second letter after its move";
}

TEST_F(FirstLevel, TheScreenGoneMidGuideLeavesNothingBehind) {
  Start("tac", {"cat", "act"});
  f.StepFor(2.0);
  Engyn::Destroy(f.scene.Get());
  // Longer than the 4.4 s hand sequence, so anything still scheduled for the destroyed screen
  // would have come due.
  f.StepFor(5.0);
  EXPECT_FALSE(step);
}

// A dot needs a full step to both letters, and the limits are tested closely: with a step of 30, a
// length of 60 gives none, 61 gives one and 91 gives two. A zero length must give none as well.
TEST(WordGuide, DotsKeepOneStepFromEachLetter) {
  struct Case {
    float length;
    size_t dots;
  };
  const float step = 30.f;
  for (const Case& c : std::vector<Case>{
           {100.f, 2u}, {60.f, 0u}, {50.f, 0u}, {10.f, 0u}, {61.f, 1u}, {91.f, 2u}, {0.f, 0u}}) {
    const Engyn::Vector3 a{5.f, -7.f, 0.f};
    // (0.6, 0.8) has length 1, so b lies exactly the case's length away from a, on a slant that
    // uses both axes.
    const Engyn::Vector3 b = a + Engyn::Vector3(0.6f, 0.8f, 0.f) * c.length;
    const auto dots = WordGuide::DotPositions(a, b, step);
    EXPECT_EQ(dots.size(), c.dots) << c.length;
    for (const auto& dot : dots) {
      EXPECT_GE((dot - a).Magnitude(), step - 1e-3f) << c.length;
      EXPECT_GE((dot - b).Magnitude(), step - 1e-3f) << c.length;
    }
  }
}

TEST(WordGuide, ALetterTheWheelHoldsTwiceIsVisitedInBothBoxes) {
  GuidedLevel f;
  // The level is left unstarted, since the path needs only the letters on the wheel.
  f.Load("lal", {"all"}, 5, "", false);
  const auto path = WordGuide::Path(*f.selector, "all");
  // a, then both l boxes for each of the word's two l.
  ASSERT_EQ(path.size(), 5u);
  // The entries are a, then first and second l box, then the same two again: 1 + 2 * 2 = 5. Equal
  // pointers mean the same box.
  EXPECT_EQ(path[1], path[3]);
  EXPECT_EQ(path[2], path[4]);
  EXPECT_NE(path[1], path[2]);
}

}  // namespace
