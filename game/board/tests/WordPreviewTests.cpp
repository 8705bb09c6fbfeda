/*
 * Drives the letter wheel's word preview without a screen and checks how it reacts to each
 * validation result, how queued words wait for one another, and how wide its background gets. The
 * tests start a Wheel on the letters abcde and hand a result straight to the selector instead of
 * having the word judged, or call the preview directly. Watch turns the frames that follow into a
 * Seen summary for the result table, while the later tests read the label, the flights and the
 * travel points as frames pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/board/tests/WheelFixtures.hpp"

namespace {

using namespace WheelFixtures;
using Engyn::Vector3;

// Each flag latches once set, and flights keeps the highest count seen in one frame, so a reaction
// that is over before the last frame still shows.
struct Seen {
  bool shook = false;
  bool grew = false;
  int flights = 0;
  bool cleared = false;
};

// Runs the frames until the preview is hidden (at most two seconds), noting what it did.
Seen Watch(Wheel& w, float seconds = 2.f) {
  WordPreview& preview = w.Preview();
  // The resting position and scale are taken before the first step; a baseline read later could
  // already include the shake or the growth.
  const float x0 = preview.GetTransform().Position().x;
  const Vector3 s0 = preview.GetTransform().LocalScale();
  Seen seen;
  for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) {
    w.host.Step();
    if (std::abs(preview.GetTransform().Position().x - x0) > 1e-4f) seen.shook = true;
    if (preview.GetTransform().LocalScale().x > s0.x + 1e-4f) seen.grew = true;
    seen.flights = std::max(
        seen.flights, static_cast<int>(w.scene->GetComponentsInChildren<TravelingBonusWord>(true).size()));
    if (!preview.GetSceneObject().ActiveSelf() && preview.Actions().Count() == 0) {
      seen.cleared = true;
      break;
    }
  }
  return seen;
}

TEST(WordPreview, EachResultGivesItsReactionAndSound) {
  struct Case {
    Result result;
    bool shakes, grows, flies, sound, found, bonus;
  };
  // The flags follow the struct's order: shakes, grows, flies, sound, found, bonus. InBonus, for
  // one, grows, flies, plays the sound and raises the bonus event.
  const std::vector<Case> cases = {
      {Result::Invalid, true, false, false, true, false, false},
      {Result::InBoard, false, false, false, true, true, false},
      {Result::InBonus, false, true, true, true, false, true},
      {Result::InBoardAlready, false, true, false, true, false, false},
      {Result::InBonusAlready, false, true, false, true, false, false},
      {Result::BonusCanNotBeCollected, false, true, false, true, false, false},
      {Result::BlockedWord, false, false, false, true, false, false},
      {Result::TooShort, false, false, false, false, false, false},
      {Result::Offensive, false, true, false, false, false, false},
  };
  Wheel w;
  w.Start(Wheel::Level("abcde", {"abc"}));
  int found = 0, bonus = 0;
  auto a = w.Preview().OnWordFoundEvent().Subscribe([&] { ++found; });
  auto b = w.Preview().OnBonusWordEvent().Subscribe([&] { ++bonus; });
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.result));
    w.selector->SelectLetter(0);
    w.selector->SelectLetter(1);
    w.host.Step();
    // One wheel serves the whole table, so this also shows that the case before left an empty
    // label: a leftover would read as more than ab.
    ASSERT_EQ(w.PreviewText(), "ab");
    // Emptied after the letters are picked, so the counts below cover the validation alone.
    Engyn::CurrentAudioBackend().Clear();
    found = bonus = 0;
    // Not the player's own word: nothing.
    w.selector->OnWordValidated(c.result, false, "ab");
    EXPECT_EQ(w.Preview().Actions().Count(), 0u);
    w.selector->OnWordValidated(c.result, true, "ab");
    w.selector->ClearSelectedLetters(false);
    EXPECT_EQ(w.Played("sfx_negative"), c.sound ? 1 : 0);
    // Together with the line above this rules out any other clip: one play in all, and that one is
    // sfx_negative.
    EXPECT_EQ(w.PlayedAny(), c.sound ? 1 : 0);
    // Checked before a frame is stepped, so the events must be raised inside the calls above and
    // not at the end of the reaction.
    EXPECT_EQ(found, c.found ? 1 : 0);
    EXPECT_EQ(bonus, c.bonus ? 1 : 0);
    const Seen seen = Watch(w);
    EXPECT_EQ(seen.shook, c.shakes);
    EXPECT_EQ(seen.grew, c.grows);
    EXPECT_EQ(seen.flights > 0, c.flies);
    EXPECT_TRUE(seen.cleared) << "every reaction ends in the fade";
    EXPECT_EQ(w.PreviewText(), "");
  }
}

TEST(WordPreview, ANewWordWaitsForTheShakeAndTheFade) {
  Wheel w;
  w.Start(Wheel::Level("abcde", {"abc"}));
  w.selector->SelectLetter(0);
  w.selector->SelectLetter(1);
  w.host.Step();
  w.selector->OnWordValidated(Result::Invalid, true, "ab");
  w.selector->ClearSelectedLetters(false);
  w.selector->SelectLetter(2);
  w.selector->SelectLetter(3);
  int frames = 0;
  while (w.PreviewText() == "ab" && frames < 120) {
    w.host.Step();
    ++frames;
  }
  // One frame of slack covers the cast, which cuts off a part frame, and the frame in which the
  // text changes.
  EXPECT_GE(frames,
            static_cast<int>((WordPreview::_kShakeDuration + WordPreview::kSoftClearDuration) * 60.f) - 1);
  EXPECT_EQ(w.PreviewText(), "") << "the fade ends on an empty label";
  w.host.Step();
  EXPECT_EQ(w.PreviewText(), "cd");
  EXPECT_TRUE(w.Preview().GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(w.Preview().GetComponent<Engyn::CanvasGroup>()->Alpha(), 1.f);
}

TEST(WordPreview, BonusWordsFlyInTurnEachPayingOnArrival) {
  Wheel w;
  w.Start(Wheel::Level("abcde", {"abc"}));
  int clicks = 0;
  w.bonusButton->OnClick().AddListener([&] { ++clicks; });
  for (const char* word : {"ab", "cd"}) {
    // The wheel holds abcde in order, so a letter's distance from 'a' is its index: cd picks 2 and
    // 3.
    for (char ch : std::string(word)) w.selector->SelectLetter(static_cast<int>(ch - 'a'));
    w.selector->OnWordValidated(Result::InBonus, true, word);
    w.selector->ClearSelectedLetters(false);
  }
  std::vector<int> flying;
  std::vector<int64_t> earned;
  // Both words are queued before the first frame. The two vectors get one entry a frame, so an
  // index into earned is the same moment in flying.
  for (int frame = 0; frame < 240; ++frame) {
    w.host.Step();
    flying.push_back(static_cast<int>(w.scene->GetComponentsInChildren<TravelingBonusWord>(true).size()));
    earned.push_back(w.Resource(QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS));
  }
  EXPECT_EQ(*std::max_element(flying.begin(), flying.end()), 1) << "one flight at a time";
  // The points go 0, 2, 4; the first frame holding each total marks an arrival.
  const auto first = std::find(earned.begin(), earned.end(), 2);
  const auto second = std::find(earned.begin(), earned.end(), 4);
  ASSERT_NE(first, earned.end());
  ASSERT_NE(second, earned.end()) << "2 points on each arrival";
  EXPECT_EQ(earned.back(), 4);
  // Between the two arrivals the second word took off: a flight in the air after the first paid.
  EXPECT_TRUE(std::find(flying.begin() + (first - earned.begin()), flying.begin() + (second - earned.begin()),
                        1) != flying.begin() + (second - earned.begin()));
  EXPECT_EQ(clicks, 0) << "the jar is not full";
}

TEST(WordPreview, AWordThatFillsTheJarOpensItAfterItsFlight) {
  Wheel w;
  w.Start(Wheel::Level("abcde", {"abc"}));
  int clicks = 0;
  w.bonusButton->OnClick().AddListener([&] { ++clicks; });
  // The jar holds 3; the checker has counted this word already.
  QPResourcesUtils::ModifyResource(*w.player, QPResourcesUtils::ResourceType::BONUS_WORD, 3, false);
  w.selector->SelectLetter(0);
  w.selector->SelectLetter(1);
  w.selector->OnWordValidated(Result::InBonus, true, "ab");
  int frame = 0;
  // The click count is read before each step, so the click has to come in the same frame that pays
  // the points.
  while (w.Resource(QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS) == 0 && frame < 240) {
    EXPECT_EQ(clicks, 0) << "not before the flight, frame " << frame;
    w.host.Step();
    ++frame;
  }
  EXPECT_GT(frame, 30) << "the flight takes its time";
  EXPECT_EQ(clicks, 1);
}

TEST(WordPreview, AFullJarWithTheTopBarGoneClicksNothing) {
  Wheel w;
  w.Start(Wheel::Level("abcde", {"abc"}));
  QPResourcesUtils::ModifyResource(*w.player, QPResourcesUtils::ResourceType::BONUS_WORD, 3, false);
  w.selector->SelectLetter(0);
  w.selector->SelectLetter(1);
  w.selector->OnWordValidated(Result::InBonus, true, "ab");
  // Three frames are far fewer than the 30 that the test above requires before the points are
  // paid, so the button goes while the word is still on its way.
  w.host.StepFrames(3);
  Engyn::Destroy(&w.bonusButton->GetSceneObject());
  w.StepFor(1.5);
  EXPECT_EQ(w.Resource(QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS), 2);
  EXPECT_EQ(w.Preview().Actions().Count(), 0u);
}

TEST(WordPreview, RemovingFromAnEmptyLabelLeavesItAtItsMargin) {
  Wheel w;
  w.Start(Wheel::Level("abcde", {"abc"}));
  WordPreview& preview = w.Preview();
  preview.AddLetter("a");
  w.host.Step();
  const float withOne = preview.BackgroundRectTransform()->GetRect().width;
  EXPECT_NEAR(withOne, preview.TextField()->PreferredWidth() + preview.Margin(), 1e-3f);
  preview.RemoveLastLetter();
  preview.RemoveLastLetter();
  w.host.Step();
  EXPECT_EQ(w.PreviewText(), "");
  // An empty label keeps the margin as its width, while Clear below takes the width to 0 and hides
  // the object.
  EXPECT_NEAR(preview.BackgroundRectTransform()->GetRect().width, preview.Margin(), 1e-3f);
  EXPECT_GT(preview.Margin(), 0.f);
  preview.Clear();
  EXPECT_FALSE(preview.GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(preview.BackgroundRectTransform()->GetRect().width, 0.f);
}

}  // namespace
