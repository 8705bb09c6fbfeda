/*
 * Plays the letter wheel on a scene built by a fixture and checks where letters stand, which ones
 * a drag takes, how shuffles and removals move them, and what is shown, played and vibrated in
 * response. Tests steer pointer 0 through the host's input and step a frame, or call the selector
 * directly, then read the outcome from the selector, the line, the preview and the recorded
 * validations. Animations run on the host's clock, so a test steps past a duration before it reads
 * the resting state. The random generator and the haptics backend are global and outlive a
 * fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "game/board/tests/WheelFixtures.hpp"
#include "game/progression/CustomWheel.hpp"
#include "platform/engyn/app/Haptics.hpp"
#include "platform/engyn/core/Random.hpp"

namespace {

using namespace WheelFixtures;
using Engyn::Vector3;

std::vector<int> Selection(const Wheel& w) {
  return w.selector->SelectedLettersIndexes();
}

// The angle of a letter about the wheel's centre, in degrees from the right, 0 to 360.
float AngleAbout(const Vector3& centre, const Vector3& p) {
  // atan2 answers from -180 to 180 degrees, so the lower half of the circle comes out negative and
  // is lifted by a full turn: a point straight below the centre gives -90, returned as 270.
  float a = std::atan2(p.y - centre.y, p.x - centre.x) * 180.f / std::numbers::pi_v<float>;
  return a < 0.f ? a + 360.f : a;
}

// The shipped levels' wheels hold 3 to 8 letters: on each, the letters stand evenly on a circle
// of radius 40 % of the disc's diameter, inside the disc, no two circles overlapping, and big
// enough for a 96-pixel letter.
TEST(WheelLetters, SizesAndPlacesOnTheCircle) {
  Wheel w;
  LetterCreator& creator = *w.scene->GetComponentInChildren<LetterCreator>(true);
  const float diameter = 640.f;
  float previousSize = diameter;
  for (int n = 3; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const Engyn::Vector2 size = creator.ComputeLetterSize(n);
    EXPECT_FLOAT_EQ(size.x, size.y);
    EXPECT_LE(size.x, previousSize) << "more letters are no bigger";
    EXPECT_GE(size.x, 120.f) << "room for a 96-pixel letter";
    previousSize = size.x;
    const Vector3 first = creator.ComputeLetterPosition(0, n);
    EXPECT_NEAR(first.x, 0.f, 1e-3f) << "letter 0 straight above the centre";
    EXPECT_GT(first.y, 0.f);
    const float radius = first.Magnitude();
    EXPECT_NEAR(radius, 0.4f * diameter, 1e-2f);
    for (int i = 0; i < n; ++i) {
      const Vector3 p = creator.ComputeLetterPosition(i, n);
      EXPECT_NEAR(p.Magnitude(), radius, 1e-2f);
      // The angle is taken modulo a full turn because the later letters pass the right-hand side:
      // of five letters, number 4 stands at 90 + 4 * 72 = 378, which is 18 degrees.
      EXPECT_NEAR(AngleAbout(Vector3::zero(), p), std::fmod(90.f + 360.f / static_cast<float>(n) * i, 360.f),
                  1e-2f)
          << "counter-clockwise from the top";
      EXPECT_LE(radius + size.x / 2.f, diameter / 2.f) << "inside the wheel";
    }
    // The straight distance between neighbours is 2 * 256 * sin(180 / n), about 301 for five
    // letters and 196 for eight. It shrinks with the count while the limit at the rim stays, so
    // the crowded wheels put the margin to the test.
    const float gap =
        Vector3::Distance(creator.ComputeLetterPosition(0, n), creator.ComputeLetterPosition(1, n));
    EXPECT_GE(gap, size.x + LetterCreator::_kMarginBetweenLetters - 1e-3f) << "neighbours do not overlap";
  }
  // Five letters in 640: the rim leaves 2 (320 - 256) = 128 of the search's 222.
  EXPECT_NEAR(creator.ComputeLetterSize(5).x, 128.f, 1.f);
}

TEST(WheelLetters, FewLettersAndAnEmptyWheelGiveNoNegativeOrUndefinedSizes) {
  Wheel w;
  LetterCreator& creator = *w.scene->GetComponentInChildren<LetterCreator>(true);
  const Engyn::Vector2 three = creator.ComputeLetterSize(3);
  // One letter has no neighbour and two stand a whole diameter apart, so the spacing sets no
  // useful limit and both borrow the size for three. The places still follow the real count: the
  // single letter goes to 90 degrees, the second of two to 90 + 180 = 270, the bottom.
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    const Engyn::Vector2 size = creator.ComputeLetterSize(n);
    EXPECT_FLOAT_EQ(size.x, three.x) << "sized as three";
    EXPECT_NEAR(AngleAbout(Vector3::zero(), creator.ComputeLetterPosition(n - 1, n)),
                std::fmod(90.f + 360.f / static_cast<float>(n) * static_cast<float>(n - 1), 360.f), 1e-2f)
        << "placed for its own count";
  }
  EXPECT_EQ(creator.ComputeLetterSize(0), Engyn::Vector2());
  w.Start(Wheel::Level("", {"ab"}));
  EXPECT_TRUE(w.selector->LetterBoxes.empty());

  // A wheel not laid out yet: no room, every letter at the centre.
  auto& wheelRect = dynamic_cast<Engyn::RectTransform&>(
      w.scene->GetTransform().Find("Canvas/LetterWheel/Wheel")->GetTransform());
  wheelRect.SetSizeDelta({0.f, 0.f});
  const Engyn::Vector2 none = creator.ComputeLetterSize(4);
  EXPECT_EQ(none, Engyn::Vector2());
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = creator.ComputeLetterPosition(i, 4);
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    EXPECT_EQ(p, Vector3::zero());
  }
}

TEST(LetterSelector, SelectionGeometry) {
  // Five letters at exact world points (no canvas scale to round them): 0 on top, 1 and 4 at the
  // sides, 2 and 3 at the bottom, mirror images of each other.
  const std::vector<Vector3> layout = {
      {0, 1, 90}, {-1, 0.25f, 90}, {-0.5f, -1, 90}, {0.5f, -1, 90}, {1, 0.25f, 90}};
  // On the way from 0 to 2, level with letter 1: 1 is the nearest (0.79) and in reach, 2 lies along the drag.
  const float t = 2.f / 4.25f;
  const Vector3 towardsTwo{-0.5f * t, 1.f - 2.f * t, 90};
  struct Case {
    const char* name;
    std::vector<Vector3> points;
    std::vector<int> selected;
  };
  // The reach is 1 world unit: letter 0 stands at y = 1, so 1.999 is 0.999 away and 2.001 is
  // 1.001. The tie at (0.75, -0.375) is exact, 0.25 across and 0.625 up or down to both 3 and 4,
  // in numbers a float holds without rounding. Returning to the letter before the last drops the
  // last, so 0, 1, 0 ends as 0; returning to an earlier one changes nothing, so 0, 1, 2, 0 keeps
  // all three.
  const std::vector<Case> cases = {
      {"inside the radius by a hair", {{0, 1.999f, 90}}, {0}},
      {"outside the radius by a hair", {{0, 2.001f, 90}}, {}},
      {"in reach but off the drag direction", {layout[0], towardsTwo}, {0}},
      {"equal distances pick the lower index", {{0.75f, -0.375f, 90}}, {3}},
      {"equal distances and equal angles pick the lower index", {layout[0], {0, -1, 90}}, {0, 2}},
      {"back onto the letter before the last", {layout[0], layout[1], layout[0]}, {0}},
      {"another selected letter is ignored", {layout[0], layout[1], layout[2], layout[0]}, {0, 1, 2}},
      {"sitting on the last letter takes nothing more", {layout[4], layout[4], {1.01f, 0.25f, 90}}, {4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Wheel w;
    w.Start(Wheel::Level("abcde", {"abc"}));
    ASSERT_EQ(w.selector->LetterBoxes.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
      // Without a parent, a letter's local position is its world position, so the layout's numbers
      // reach the selector unscaled.
      w.Letter(i).GetTransform().SetParent(nullptr, false);
      w.Letter(i).GetTransform().SetLocalPosition(layout[i]);
    }
    for (const Vector3& p : c.points) w.selector->OnInputUpdate(p);
    EXPECT_EQ(Selection(w), c.selected);
    // One segment for each selected letter: the finished ones between letters and a loose end from
    // the last letter to the finger. With nothing selected there is none.
    EXPECT_EQ(w.Line().Lines().size(), c.selected.size());
    std::string word;
    for (int i : c.selected) word += w.Letter(static_cast<size_t>(i)).Text();
    w.host.Step();
    EXPECT_EQ(w.PreviewText(), word);
    for (size_t i = 0; i < 5; ++i)
      EXPECT_EQ(w.Letter(i).IsSelected(),
                std::find(c.selected.begin(), c.selected.end(), static_cast<int>(i)) != c.selected.end());
  }
}

TEST(LetterSelector, InputSwitchedOffMidDragFreezesButTheReleaseHandsTheWordOver) {
  Wheel w;
  w.Start(Wheel::Level("abcde", {"abc"}));
  w.host.Input().Down(0, w.Screen(0));
  w.host.Step();
  EXPECT_TRUE(w.selector->ListeningInput());
  w.host.Input().Move(0, w.Screen(1));
  w.host.Step();
  ASSERT_EQ(Selection(w), (std::vector<int>{0, 1}));
  const Engyn::Vector2 loose = w.Line().Lines().back()->SizeDelta();
  // From here moves are ignored, but the press already begun must still end: the release below has
  // to hand over the word, clear the selection and the line, and stop listening, or the drag would
  // stay half-finished.
  w.selector->Enabled = false;
  w.host.Input().Move(0, w.Screen(2));
  w.host.Step();
  EXPECT_EQ(Selection(w), (std::vector<int>{0, 1}));
  EXPECT_EQ(w.Line().Lines().size(), 2u);
  EXPECT_EQ(w.Line().Lines().back()->SizeDelta(), loose) << "the loose end stays";
  w.host.Input().Up(0, w.Screen(2));
  w.host.Step();
  // The recorded tuples hold the event's arguments in order: the result, whether the player wrote
  // the word, and the word.
  ASSERT_EQ(w.validated.size(), 1u);
  EXPECT_EQ(std::get<2>(w.validated[0]), "ab");
  EXPECT_TRUE(std::get<1>(w.validated[0]));
  EXPECT_FALSE(w.selector->ListeningInput());
  EXPECT_TRUE(Selection(w).empty());
  EXPECT_TRUE(w.Line().Lines().empty());

  // A press while switched off starts nothing.
  w.host.Input().Down(0, w.Screen(3));
  w.host.Step();
  EXPECT_FALSE(w.selector->ListeningInput());
  w.host.Input().Up(0, w.Screen(3));
  w.host.Step();
}

TEST(LetterSelector, AReleaseWithNothingSelectedValidatesTheEmptyWordSilently) {
  Wheel w;
  w.Start(Wheel::Level("abcde", {"abc"}));
  int starts = 0;
  auto started = w.selector->OnInputStart().Subscribe([&] { ++starts; });
  // The disc's centre is out of reach of all five letters, so the press starts the input and takes
  // nothing.
  const auto centre = Engyn::testkit::ScreenPointOf(dynamic_cast<Engyn::RectTransform&>(
      w.scene->GetTransform().Find("Canvas/LetterWheel/Wheel")->GetTransform()));
  w.host.Input().Down(0, centre);
  w.host.Step();
  w.host.Input().Up(0, centre);
  w.host.Step();
  EXPECT_EQ(starts, 1);
  ASSERT_EQ(w.validated.size(), 1u);
  EXPECT_EQ(std::get<0>(w.validated[0]), Result::TooShort);
  EXPECT_EQ(std::get<2>(w.validated[0]), "");
  EXPECT_EQ(w.PlayedAny(), 0);
}

TEST(LetterSelector, TheLevelsOwnOrder) {
  const auto level = Wheel::Level("abcdefg", {"abc"}, 17, false);
  std::string first;
  {
    Wheel w;
    w.Start(level);
    first = w.selector->OrderString();
    w.Start(level);
    EXPECT_EQ(w.selector->OrderString(), first) << "the same order on every start";
    EXPECT_EQ(w.selector->LetterBoxes.size(), 7u) << "the old letters went";
  }
  std::string sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, "abcdefg");

  // The engine's generator goes on as if the order had not been drawn.
  Engyn::Random::InitState(99);
  // The first number after seeding with 99. The same seeding followed by the level's shuffle must
  // give it again; had the shuffle taken numbers from the shared generator without putting its
  // state back, the second draw would come from further along the sequence.
  const int32_t without = Engyn::Random::Range(0, 1 << 30);
  Engyn::Random::InitState(99);
  LetterSelector::RandomizeLevelLetters(*level);
  EXPECT_EQ(Engyn::Random::Range(0, 1 << 30), without);

  Wheel kept;
  // Letters in reverse alphabetical order, so that a sort as well as a shuffle would show.
  kept.Start(Wheel::Level("gfedcba", {"abc"}, 17, true));
  EXPECT_EQ(kept.selector->OrderString(), "gfedcba");
}

TEST(LetterSelector, AShuffleOfAThreeLetterWheelReachesAllSixOrders) {
  // Three letters have 3 * 2 * 1 = 6 orders, and the set keeps one copy of each one met. The seeds
  // are fixed, so the outcome does not vary between runs. A shuffle that forced every letter off
  // its place would reach just two of the six, 2, 3, 1 and 3, 1, 2.
  std::set<std::vector<int>> seen;
  for (int32_t seed = 0; seed < 300; ++seed) {
    std::vector<int> wheel{1, 2, 3};
    LetterSelector::ShuffleList(wheel, seed);
    seen.insert(wheel);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(LetterSelector, Shuffle) {
  std::vector<int> a{1, 2, 3, 4, 5, 6}, b = a;
  LetterSelector::ShuffleList(a, 42);
  LetterSelector::ShuffleList(b, 42);
  EXPECT_EQ(a, b) << "a seed gives the same order";

  Wheel w;
  // Two equal letters: trading the two a's moves boxes but reads the same, and a shuffle has to
  // change what the wheel reads.
  w.Start(Wheel::Level("aabcd", {"abc"}));
  for (int i = 0; i < 20; ++i) {
    const std::string before = w.selector->OrderString();
    std::vector<Vector3> places;
    for (const auto& l : w.selector->LetterBoxes) places.push_back(l->GetTransform().LocalPosition());
    w.selector->Shuffle();
    EXPECT_NE(w.selector->OrderString(), before);
    // One lock for each moving letter; a further shuffle is refused while they are held.
    EXPECT_EQ(w.selector->ShuffleLocks(), 5);
    w.selector->Shuffle();
    EXPECT_EQ(w.Played("btn_shuffle"), i + 1) << "locked while the letters move";
    w.StepFor(LetterBox::_kMovementTime + 0.05);
    EXPECT_EQ(w.selector->ShuffleLocks(), 0);
    // The places stay put and the letters trade them: after the move, slot k of the reordered list
    // stands where slot k stood before. Reordering the list without moving the letters would fail
    // here.
    for (size_t k = 0; k < 5; ++k)
      EXPECT_LT(Vector3::Distance(w.selector->LetterBoxes[k]->GetTransform().LocalPosition(), places[k]),
                1e-3f);
  }
}

TEST(LetterSelector, AShuffleOfLettersThatReadTheSameInAnyOrderStops) {
  Wheel w;
  w.Start(Wheel::Level("aaa", {"aa"}));
  // A shuffle looks for an order that reads differently, which three equal letters cannot give, so
  // the search has to be limited or this call would never return. The sound is played all the
  // same.
  w.selector->Shuffle();
  EXPECT_EQ(w.selector->OrderString(), "aaa") << "no other order: the tries stop";
  EXPECT_EQ(w.Played("btn_shuffle"), 1);
}

TEST(LetterSelector, RemovingLettersLaysTheRestOutForTheirCount) {
  Wheel w;
  w.Start(Wheel::Level("abcde", {"abc"}));
  LetterCreator& creator = *w.scene->GetComponentInChildren<LetterCreator>(true);
  // Held here because the letter leaves LetterBoxes at once, while its object is still needed to
  // see it switched off.
  auto removed = w.selector->LetterBoxes[2];
  w.selector->RemoveLetters({"c", "z"});
  ASSERT_EQ(w.selector->LetterBoxes.size(), 4u);
  EXPECT_EQ(w.selector->OrderString(), "abde");
  const std::string order = w.selector->OrderString();
  w.selector->Shuffle();
  EXPECT_EQ(w.selector->OrderString(), order) << "no shuffle during a removal";
  w.StepFor(LetterBox::_kLetterDisappearanceDelay + LetterBox::_kLetterDisappearanceDuration + 0.05);
  EXPECT_FALSE(removed->GetSceneObject().ActiveSelf());
  w.StepFor(LetterBox::_kMovementTime + 0.05);
  EXPECT_EQ(w.selector->ShuffleLocks(), 0);
  const Engyn::Vector2 size = creator.ComputeLetterSize(4);
  // Both place and size have to be those for four letters; with the spacing for five, the wheel
  // would keep a hole where c was.
  for (int i = 0; i < 4; ++i) {
    auto& rect =
        dynamic_cast<Engyn::RectTransform&>(w.selector->LetterBoxes[static_cast<size_t>(i)]->GetTransform());
    EXPECT_LT(Vector3::Distance(rect.LocalPosition(), creator.ComputeLetterPosition(i, 4)), 1e-3f);
    EXPECT_EQ(rect.SizeDelta(), size);
  }
  w.selector->Shuffle();
  EXPECT_NE(w.selector->OrderString(), order);
}

TEST(WheelLetters, SelectionSoundsHapticsAndPulse) {
  Wheel w;
  w.Start(Wheel::Level("abcdefghij", {"abc"}));
  // The backend is global, and a newly set one starts with an empty record, which the second part
  // of the test relies on.
  Engyn::Haptics::SetBackend(std::make_shared<Engyn::NullHapticsBackend>());
  for (int i = 0; i < 10; ++i) w.selector->SelectLetter(i);
  // The sound's number follows how many letters are selected, in two digits: the first plays 01,
  // the sixth 06, the tenth 10.
  EXPECT_EQ(w.Played("sfx_letter_select_01"), 1);
  EXPECT_EQ(w.Played("sfx_letter_select_06"), 1);
  EXPECT_EQ(w.Played("sfx_letter_select_10"), 1);
  EXPECT_EQ(Engyn::Haptics::Recorded().size(), 10u);
  for (const auto& r : Engyn::Haptics::Recorded()) EXPECT_EQ(r.strength, Engyn::HapticStrength::Light);

  w.selector->ClearSelectedLetters(true);
  w.player->Profile.Settings()->VibrationEnabled = false;
  Engyn::Haptics::SetBackend(std::make_shared<Engyn::NullHapticsBackend>());
  w.StepFor(0.5);
  w.selector->SelectLetter(3);
  EXPECT_TRUE(Engyn::Haptics::Recorded().empty());
  EXPECT_TRUE(w.Letter(3).PulseEffect()->IsPulsing());
  // Takes the recording backend out again, so that it does not stay behind for the tests that
  // follow.
  Engyn::Haptics::SetBackend(nullptr);
}

TEST(WheelLetters, ReactionsToResults) {
  Wheel w;
  w.Start(Wheel::Level("abcde", {"abc"}));
  // Results are raised straight on the manager's event, so the test chooses them freely; ab is no
  // word of this level. The letters that react are the ones selected here, 0 and 1.
  auto& manager = *w.board->Reveal.WordValidationManager();
  w.selector->SelectLetter(0);
  w.selector->SelectLetter(1);
  manager.OnWordValidated().Raise(Result::InBoard, true, "ab");
  EXPECT_TRUE(w.Letter(0).LetterAnimator()->CurrentAnim());
  EXPECT_FALSE(w.Letter(2).LetterAnimator()->CurrentAnim()) << "not in the word";
  w.StepFor(0.1);
  EXPECT_NE(w.Letter(0).GetTransform().LocalScale(), Vector3::one());
  // A result during a reaction: back to rest, then the new one from its start.
  manager.OnWordValidated().Raise(Result::Invalid, true, "ab");
  // Read without a frame in between: the raise itself has to undo the half-done scaling, or the
  // next reaction would start from a letter that is out of size.
  EXPECT_EQ(w.Letter(0).GetTransform().LocalScale(), Vector3::one());
  EXPECT_EQ(w.Letter(0).GetTransform().LocalEulerAngles(), Vector3::zero());
  w.StepFor(0.05);
  EXPECT_NE(w.Letter(0).GetTransform().LocalRotation(), Engyn::Quaternion::identity());
  w.StepFor(0.6);
  const auto invalid = w.Letter(0).LetterAnimator()->CurrentAnim();
  manager.OnWordValidated().Raise(Result::Invalid, true, "ab");
  EXPECT_EQ(w.Letter(0).LetterAnimator()->CurrentAnim(), invalid) << "the kept reaction, restarted";
  EXPECT_TRUE(invalid->IsPlaying());
  for (Result r : {Result::TooShort, Result::InBoardAlready, Result::Offensive}) {
    // The letter still holds its reaction to the Invalid results, which the check would take for a
    // new one.
    w.Letter(1).LetterAnimator()->StopCurrentAnimation();
    manager.OnWordValidated().Raise(r, true, "ab");
    EXPECT_FALSE(w.Letter(1).LetterAnimator()->CurrentAnim()) << static_cast<int>(r);
  }

  // A longer victory is filled with more loops: 0.3 seconds get one, 2.6 get five. Letter 4 was
  // not selected, so this reaction does not depend on the selection.
  struct Victory {
    float duration;
    int loops;
  };
  for (const Victory v : {Victory{0.3f, 1}, Victory{2.6f, 5}}) {
    w.Letter(4).LetterAnimator()->OnBoardVictory(v.duration);
    ASSERT_TRUE(w.Letter(4).LetterAnimator()->CurrentAnim());
    EXPECT_EQ(w.Letter(4).LetterAnimator()->CurrentAnim()->Loops(), v.loops);
  }
}

TEST(LetterSelectorAnimator, IntroAndOutroFadeTheWheelsGroup) {
  Wheel w;
  auto& animator = *w.scene->GetComponentInChildren<LetterSelectorAnimator>(true);
  auto group = animator.GetComponent<Engyn::CanvasGroup>();
  group->SetAlpha(0.f);
  animator.PlayIntroAnim(0.5f);
  EXPECT_TRUE(animator.GetSceneObject().ActiveSelf());
  // Set by the call itself, before a frame runs, so the wheel is not seen at full size for a
  // moment.
  EXPECT_EQ(animator.GetTransform().LocalScale(), Vector3::zero());
  w.StepFor(0.25);
  EXPECT_GT(group->Alpha(), 0.f);
  EXPECT_LT(group->Alpha(), 1.f);
  w.StepFor(0.3);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
  EXPECT_EQ(animator.GetTransform().LocalScale(), Vector3::one());
  animator.PlayOutAnim(0.5f);
  w.StepFor(0.6);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
  // The outro also switches the object off, so a level started after it works on an inactive wheel
  // until the next intro.
  EXPECT_FALSE(animator.GetSceneObject().ActiveSelf());
}

TEST(LineDrawer, SegmentsFromPointToPoint) {
  Wheel w;
  LineDrawer& line = w.Line();
  const auto& self = line.GetTransform();
  // The segment's length runs along its local y, so a turn of 0 points up, and positive angles go
  // counter-clockwise. Right is -90, up left 45, down left 90 + 45 = 135.
  struct Case {
    Vector3 a, b;
    float angle;  // degrees about z, from up
  };
  for (const Case& c :
       {Case{{0, 0, 90}, {0, 1, 90}, 0.f}, Case{{0, 0, 90}, {1, 0, 90}, -90.f},
        Case{{0.5f, 0.5f, 90}, {-0.5f, -0.5f, 90}, 135.f}, Case{{0, 0, 90}, {-1, 1, 90}, 45.f}}) {
    line.Clear();
    line.AddPoint(c.a);
    line.UpdateInput(c.b);
    auto& segment = *line.Lines().back();
    const Vector3 localA = self.InverseTransformPoint(c.a);
    const float length = (self.InverseTransformPoint(c.b) - localA).Magnitude();
    EXPECT_EQ(segment.LocalPosition(), localA);
    EXPECT_NEAR(segment.SizeDelta().y, length, 1e-2f);
    EXPECT_FLOAT_EQ(segment.SizeDelta().x, 18.f) << "the width stays";
    EXPECT_NEAR(Engyn::Quaternion::Angle(segment.LocalRotation(),
                                         Engyn::Quaternion::AngleAxis(c.angle, Vector3::forward())),
                0.f, 0.05f);
    // A segment of no length keeps its turn.
    line.UpdateInput(c.a);
    // Between two equal points there is no direction to take an angle from, so the last one
    // stands; otherwise the segment could jump whenever the finger sits exactly on its letter.
    EXPECT_NEAR(Engyn::Quaternion::Angle(segment.LocalRotation(),
                                         Engyn::Quaternion::AngleAxis(c.angle, Vector3::forward())),
                0.f, 0.05f);
    EXPECT_FLOAT_EQ(segment.SizeDelta().y, 0.f);
  }
  line.AddPoint({0.3f, 0.f, 90.f});
  EXPECT_EQ(line.Lines().size(), 2u);
  line.RemoveLastPoint();
  EXPECT_EQ(line.Lines().size(), 1u);
  line.Clear();
  EXPECT_TRUE(line.Lines().empty());
}

}  // namespace

namespace {

// A cosmetic wheel recolours the preview, the line and the letters only with all three colours;
// its picture alone still goes into the disc (tinted white for it).
TEST(LetterSelector, ACosmeticWheelNeedsAllThreeColours) {
  const Engyn::Color preview{0.9f, 0.1f, 0.5f, 1.f}, letter{0.1f, 0.2f, 0.9f, 1.f},
      previewLetter{1.f, 1.f, 0.f, 1.f};
  struct Case {
    const char* name;
    std::string image;
    bool letterColor, previewColor, previewLetterColor;
    bool recoloured;
  };
  for (const Case& c :
       {Case{"all three", "", true, true, true, true}, Case{"two of three", "", true, true, false, false},
        Case{"only the picture", "wheel_gold", false, false, false, false}}) {
    SCOPED_TRACE(c.name);
    Wheel w;
    auto config = std::make_shared<BoardConfigData>();
    auto custom = std::make_shared<CustomWheel>("wheel", "wheel_name");
    custom->Image = c.image;
    if (c.letterColor) custom->LetterColor = letter;
    if (c.previewColor) custom->PreviewColor = preview;
    if (c.previewLetterColor) custom->PreviewLetterColor = previewLetter;
    config->CustomWheel = custom;
    // The config has to be on the board before the start, which is when the colours and the
    // picture are applied.
    w.board->SetConfig(config);
    auto disc = w.scene->GetTransform().Find("Canvas/LetterWheel/Wheel")->GetComponent<Engyn::Image>();
    disc->SetColor(Engyn::Color(0.5f, 0.5f, 0.5f, 1.f));
    w.Start(Wheel::Level("abc", {"abc"}));
    // Comparing the equality with the flag checks both ways: recoloured where expected, and left
    // alone where not.
    EXPECT_EQ(w.Preview().BaseColor() == preview, c.recoloured);
    EXPECT_EQ(w.Line().BaseColor == preview, c.recoloured);
    EXPECT_EQ(w.Preview().TextField()->GetColor() == previewLetter, c.recoloured);
    EXPECT_EQ(w.Letter(0).TextField()->GetColor() == letter, c.recoloured);
    // Without a picture the disc keeps the wheel's own tint (the template's "_backgroundColor").
    EXPECT_EQ(disc->GetColor() == Engyn::Color::white(), !c.image.empty());
  }
}

}  // namespace

namespace {

// Between two levels the outro hides the wheel; the next level's letters are made all the same.
TEST(LetterSelector, AHiddenWheelStillGetsItsLetters) {
  Wheel w;
  w.Start(Wheel::Level("abc", {"abc"}));
  auto& animator = *w.scene->GetComponentInChildren<LetterSelectorAnimator>(true);
  animator.PlayOutAnim(0.1f);
  w.StepFor(0.2);
  ASSERT_FALSE(animator.GetSceneObject().ActiveSelf());
  int sets = 0;
  auto set = w.selector->OnLetterBoxSet().Subscribe([&] { ++sets; });
  w.Start(Wheel::Level("wxyz", {"xyz"}));
  EXPECT_EQ(sets, 1);
  EXPECT_EQ(w.selector->OrderString(), "wxyz");
  animator.PlayIntroAnim(0.1f);
  w.StepFor(0.2);
  // ActiveInHierarchy takes the parents into account, so it can hold only once the intro has
  // switched the wheel back on.
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(w.Letter(i).GetSceneObject().ActiveInHierarchy());
}

}  // namespace

namespace {

// A bomb level darkens the disc and shows the letters in the bomb colours.
TEST(LetterSelector, TheBombLook) {
  struct Case {
    const char* name;
    std::string extra;
    Engyn::Color disc, letterText, preview;
  };
  const Engyn::Color amber{0.91f, 0.69f, 0.29f, 1.f};
  // The disc goes from a light to a dark colour and the letters from dark to white, so the two
  // keep their contrast; the preview's amber is the same in both cases.
  for (const Case& c :
       {Case{"ordinary", "", {0.961f, 0.945f, 0.902f, 0.9f}, {0.149f, 0.149f, 0.184f, 1.f}, amber},
        Case{"bomb",
             R"("collectibles":[{"bomb":{"pos":[0,0],"tries":3}}])",
             {0.12f, 0.12f, 0.14f, 1.f},
             Engyn::Color::white(),
             amber}}) {
    SCOPED_TRACE(c.name);
    Wheel w;
    w.Start(Wheel::Level("abc", {"abc"}, 1, true, c.extra));
    auto disc = w.scene->GetTransform().Find("Canvas/LetterWheel/Wheel")->GetComponent<Engyn::Image>();
    auto previewBackground =
        w.scene->GetTransform().Find("Canvas/LetterWheel/Preview/Background")->GetComponent<Engyn::Image>();
    EXPECT_EQ(disc->GetColor(), c.disc);
    EXPECT_EQ(w.Letter(0).TextField()->GetColor(), c.letterText);
    EXPECT_EQ(previewBackground->GetColor(), c.preview);
  }
}

}  // namespace
