/*
 * Drives tweens frame by frame on a headless host with a fixed frame length and compares the
 * animated values with ones worked out by hand. Frame lengths are chosen so that whole frames land
 * on the moments that matter, such as a flash's peak or the top of a jump, so changing a duration
 * or a frame length shifts the expected numbers. The host is created before the objects and tweens
 * it steps. The later tests build a tween component from a JSON template and run it through frames
 * in the same way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenComponent.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace NewTweenTests {

using namespace Engyn;
using namespace Engyn::tween;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The delta becomes the length of a plain Step(); a test can still pass another length to a single
// Step.
HeadlessOptions Frames(double dt) {
  HeadlessOptions o;
  o.frameDelta = dt;
  return o;
}

// A flash count splits the duration into equal runs that go alternately to the end value and back.
// Four runs finish on a way back, so the colour ends at the start; three finish on a way out, so
// it ends at the target.
TEST(Flash, EvenCountsEndOnTheStartOddOnesOnTheEnd) {
  struct Case {
    int count;
    float decay;
    // A negative value skips this check: with three flashes a frame does not fall in the middle of
    // the first one.
    float atQuarterOfFirstFlash;  // the eased fraction an eighth of the way in (count 4)
    Engyn::Color end;
  };
  const Engyn::Color from{1, 1, 1, 1}, to{1, 0, 0, 1};
  const Case cases[] = {{4, 0.f, 0.5f, from}, {3, 0.f, -1.f, to}, {4, 0.5f, 0.5f, from}};
  for (const Case& c : cases) {
    // Eight frames span the 0.3 s tween, so with count 4 a flash lasts two frames and frame 1 is
    // the middle of the first flash.
    HeadlessHost host(Frames(0.3 / 8));
    Ref<SceneObject> o = SceneObject::Create("badge");
    o->AddComponent<RectTransform>();
    Ref<Image> image = o->AddComponent<Image>();
    image->SetColor(from);
    auto t = tween::Color(*image, to, 0.3f);
    t->SetFlash(c.count, c.decay);
    std::vector<float> greens;
    for (int i = 0; i < 8; ++i) {
      host.Step();
      greens.push_back(image->GetColor().g);
    }
    if (c.atQuarterOfFirstFlash >= 0.f) {
      EXPECT_NEAR(greens[0], c.atQuarterOfFirstFlash, 1e-4f);
    }
    if (c.count == 4) {
      // Green runs from 1 at the start to 0 at the target, so a low green means the flash is at
      // its peak. Index 1 is frame 2, a quarter of the duration.
      EXPECT_NEAR(greens[1], 0.f, 1e-4f) << "at the end value after a quarter";
      EXPECT_NEAR(greens[3], 1.f, 1e-4f) << "back to the start after half";
      // Index 5 is three quarters in, the second peak. With decay 0.5 that peak covers half the
      // way to the target, so green falls from 1 to 0.5 and not to 0.
      EXPECT_NEAR(greens[5], c.decay > 0.f ? 0.5f : 0.f, 1e-4f) << "the second flash, decayed";
    }
    EXPECT_EQ(image->GetColor(), c.end) << c.count;
    EXPECT_FALSE(t->IsActive());
  }
}

// The first half flashes a sequence as a whole: the sequence's own time runs forward and back, and
// the child follows it. The second half checks that waypoint reports start over after a restart.
TEST(Flash, ASequenceFlashesItsChildrenAndARewoundPathCountsItsPointsAgain) {
  HeadlessHost host(Frames(0.125));
  float v = 0.f;
  auto seq = tween::MakeSequence();
  auto child = tween::To([&] { return v; }, [&](const float& x) { v = x; }, 8.f, 1.f);
  child->SetEase(Ease::Linear);
  seq->Append(child);
  // The child lasts 1 s, or eight frames of 0.125 s. Two flashes give it four frames to climb to 8
  // and four to return to 0.
  seq->SetFlash(2);
  host.StepFrames(4);
  EXPECT_FLOAT_EQ(v, 8.f) << "at the end halfway";
  host.StepFrames(4);
  EXPECT_FLOAT_EQ(v, 0.f) << "back on the start";

  Ref<SceneObject> o = SceneObject::Create("o");
  std::vector<int> reached;
  auto p = MovePath(o->GetTransform(), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.5f, PathType::Linear);
  // Without this the finished path tween would be killed at 0.5 s and there would be nothing left
  // to restart.
  p->SetAutoKill(false);
  p->OnWaypointChange([&](int i) { reached.push_back(i); });
  host.StepFrames(4);
  p->Restart();
  host.StepFrames(4);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 0, 1, 2}));
}

// Two arcs of height 0.5 ride on the straight line from the origin to (8, 2, 0). Over eight frames
// x grows by 1 a frame, so the tops fall at x = 2 and x = 6.
TEST(Jump, RisesPowerAboveTheLineMovesEvenlyAndEndsExactly) {
  HeadlessHost host(Frames(0.125));
  Ref<SceneObject> o = SceneObject::Create("coin");
  o->GetTransform().SetPosition({0, 0, 0});
  Jump(o->GetTransform(), {8, 2, 0}, 0.5f, 2, 1.f);
  float highestAbove = 0.f;
  std::vector<float> xs;
  for (int i = 0; i < 8; ++i) {
    host.Step();
    Vector3 p = o->GetTransform().Position();
    xs.push_back(p.x);
    // The line climbs 2 over 8 units of x, or 0.25 per unit. Taking that away leaves the height of
    // the arc alone: at the first top y is 1.0, the line is at 0.5, and the difference is the
    // power, 0.5.
    highestAbove = std::max(highestAbove, p.y - p.x * 0.25f);
  }
  EXPECT_NEAR(highestAbove, 0.5f, 1e-4f) << "each arc's top, a quarter and three quarters in";
  EXPECT_NEAR(xs[3], 4.f, 1e-4f) << "x moves evenly";
  EXPECT_EQ(o->GetTransform().Position(), (Vector3{8, 2, 0}));

  // Bounces below 1 count as 1; NaN or negative durations and NaN powers jump to the end.
  struct Case {
    int bounces;
    float duration, power;
  };
  // The fields are in the order bounces, duration, power, while LocalJump takes power before
  // bounces. The second case therefore has a NaN duration, and the third a negative duration with
  // a NaN power.
  for (const Case& c : {Case{0, 1.f, 1.f}, Case{-3, kNaN, 1.f}, Case{2, -1.f, kNaN}}) {
    Ref<SceneObject> m = SceneObject::Create("m");
    auto j = LocalJump(m->GetTransform(), {1, 0, 0}, c.power, c.bounces, c.duration);
    // A comparison with NaN is false, so the NaN duration takes the one-frame branch together with
    // the negative one.
    host.StepFrames(c.duration > 0.f ? 4 : 1);  // halfway, or done at once
    if (c.duration > 0.f) {
      EXPECT_NEAR(m->GetTransform().LocalPosition().y, 1.f, 1e-4f) << "one arc: its top in the middle";
    } else {
      EXPECT_EQ(m->GetTransform().LocalPosition(), (Vector3{1, 0, 0}));
    }
  }
}

TEST(Shake, StaysWithinStrengthEndsOnTheStartAndRepeatsForAState) {
  // Plays one whole shake on a host of its own and returns the value after each of its 60 frames,
  // so that two runs share nothing but the seed.
  auto run = [](ShakeOf of, int vibrato, bool fade) {
    HeadlessHost host(Frames(1.0 / 60));
    Ref<SceneObject> o = SceneObject::Create("sticker");
    o->GetTransform().SetLocalPosition({3, 4, 0});
    o->GetTransform().SetLocalEulerAngles({0, 0, 10});
    // The seed is set before Shake is called, since the offsets are drawn from Random; seeding
    // later would leave the path dependent on earlier draws.
    Random::InitState(42);
    Shake(o->GetTransform(), of, ShakeSettings(1.f, 10.f, vibrato, 90.f, false, fade));
    std::vector<Vector3> path;
    for (int i = 0; i < 60; ++i) {
      host.Step();
      path.push_back(of == ShakeOf::Position ? o->GetTransform().LocalPosition()
                                             : o->GetTransform().LocalEulerAngles());
    }
    return path;
  };
  for (ShakeOf of : {ShakeOf::Position, ShakeOf::Rotation}) {
    std::vector<Vector3> a = run(of, 10, true);
    const Vector3 start = of == ShakeOf::Position ? Vector3{3, 4, 0} : Vector3{0, 0, 10};
    float farthest = 0.f, lateFarthest = 0.f;
    for (size_t i = 0; i < a.size(); ++i) {
      Vector3 d = a[i] - start;
      for (float c : {d.x, d.y, d.z}) {
        farthest = std::max(farthest, std::abs(c));
        // Indexes 50 to 59 are the last sixth of the second, where a fading shake must have lost
        // most of its strength.
        if (i >= 50) lateFarthest = std::max(lateFarthest, std::abs(c));
      }
    }
    EXPECT_LE(farthest, 10.f + 1e-3f);
    // The lower bound keeps the test from passing on a shake that hardly moves.
    EXPECT_GT(farthest, 5.f);
    EXPECT_LT(lateFarthest, 2.5f) << "fading out";
    EXPECT_NEAR(a.back().x, start.x, 1e-4f);
    EXPECT_NEAR(a.back().y, start.y, 1e-4f);
    EXPECT_NEAR(a.back().z, start.z, 1e-3f);
    EXPECT_EQ(run(of, 10, true), a) << "the same Random state, the same path";
  }
  // A negative vibrato counts as its least; NaN strength as 0.
  HeadlessHost host(Frames(0.25));
  Ref<SceneObject> o = SceneObject::Create("o");
  auto s = Shake(o->GetTransform(), ShakeOf::Position, ShakeSettings(1.f, 5.f, -4));
  // The vibrato of -4 still leaves one offset, so the tween has something to play over its
  // duration.
  EXPECT_EQ(s->Offsets().size(), 1u);
  Ref<SceneObject> still = SceneObject::Create("still");
  auto z = Shake(still->GetTransform(), ShakeOf::Position, ShakeSettings(1.f, kNaN));
  // Two frames reach 0.5 s of a 1 s shake. Checking midway matters, because at the end even a
  // moving shake would be back on its start.
  host.StepFrames(2);
  EXPECT_EQ(still->GetTransform().LocalPosition(), (Vector3{0, 0, 0}));
}

// The path has four legs of 10 units and takes 1 s, so with linear ease a quarter of a second
// covers exactly one leg and ends on a waypoint.
TEST(Path, WaypointsArriveOnceEachInOrderAndLookAheadTurnsAlongThePath) {
  HeadlessHost host(Frames(0.25));
  Ref<SceneObject> o = SceneObject::Create("plane");
  std::vector<int> reached;
  auto p = MovePath(o->GetTransform(), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}, {20, 20, 0}}, 1.f,
                    PathType::Linear);
  p->SetEase(Ease::Linear).SetUpdate(true);  // unscaled: frames are not capped
  p->OnWaypointChange([&](int i) { reached.push_back(i); });
  // Turns the object's x axis towards a point a little further along the path. At 0.75 s the mover
  // is at (20, 10, 0) and the path ahead goes straight up, which gives the 90 degrees around z
  // checked below.
  p->SetLookAhead(0.05f, {1, 0, 0}, {0, 0, 1});
  host.Step();  // a quarter: 0 and 1 (exactly on it)
  EXPECT_EQ(reached, (std::vector<int>{0, 1}));
  // From 0.25 to 0.75 s: the frame passes point 2 and lands on point 3, and both must be reported,
  // in order.
  host.Step(0.5);  // through 2 and 3 in one long frame
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_NEAR(o->GetTransform().EulerAngles().z, 90.f, 1e-3f) << "on the last rise: facing up";
  host.StepFrames(2);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 4}));

  // The path ease bends where the mover is at a time, not the time itself.
  Ref<SceneObject> m = SceneObject::Create("m");
  auto q = MovePath(m->GetTransform(), {{0, 0, 0}, {10, 0, 0}}, 1.f, PathType::Linear);
  q->SetEase(Ease::Linear);
  // Halfway in time InQuad gives 0.5 * 0.5 = 0.25, so the mover is at 2.5 of the 10 units although
  // the time ease is linear.
  q->SetPathEase(Ease::InQuad);
  host.StepFrames(2);
  EXPECT_NEAR(m->GetTransform().Position().x, 2.5f, 1e-4f);
}

// The host is a member, so a test gets a fresh one before the constructor body runs. The registry
// is static and outlives the tests that use its types.
struct TweenComponentTest : ::testing::Test {
  HeadlessHost host{Frames(0.25)};
  TweenComponentTest() {
    static TypeRegistry registry;
    // A function-local static is initialised once, so the types are registered a single time even
    // though gtest builds a new fixture for each test.
    static bool done = [] {
      RegisterUiTypes(registry);
      RegisterAnimTypes(registry);
      return true;
    }();
    (void)done;
  }
  // The argument is a run of JSON members without outer braces; it is spliced in after the
  // component's "$type".
  static Ref<SceneObject> Template(const std::string& tween) {
    return DataFiles::ReadTemplate(R"({"root": {"name": "Chest", "components": [{"$type": "RectTransform"},
        {"$type": "TweenComponent", )" +
                                       tween + "}]}}",
                                   "chest.tpl.json");
  }
};

// The tween yoyos without end, so nothing but the object's destruction can remove it. Linear from
// 1 to 2 over 1 s, the scale grows by 0.25 a frame: 1.5 after two frames, 1.75 after three.
TEST_F(TweenComponentTest, PlaysOnStartRestartsPausedAtItsStartAndDiesWithTheObject) {
  Ref<SceneObject> o =
      Instantiate(Template(R"("kind": "Scale", "to": [2], "duration": 1, "ease": "Linear", "loops": -1,
                              "loopMode": "Yoyo", "id": "chest", "killOnComplete": false)"));
  Ref<TweenComponent> c = o->GetComponent<TweenComponent>();
  int started = 0;
  c->Started() += [&] { ++started; };
  // The handler is attached after Instantiate, yet it still counts the start: play on start waits
  // for the first frame.
  host.StepFrames(2);
  EXPECT_TRUE(c->IsPlaying());
  EXPECT_EQ(started, 1);
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 1.5f);
  // Any chest not reached: restarted and paused at its start.
  c->Restart();
  c->Pause();
  host.StepFrames(3);
  EXPECT_FALSE(c->IsPlaying());
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 1.f);
  c->Play();
  host.StepFrames(3);
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 1.75f);
  c->Rewind();
  EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 1.f);
  EXPECT_TRUE(tween::IsActive(std::string("chest")));
  Destroy(o);
  // The test's own references go before ZombieCount is read, so that they are not what keeps the
  // destroyed object alive.
  o = nullptr;
  c = nullptr;
  host.StepFrames(5);
  EXPECT_FALSE(tween::IsActive(std::string("chest")));
  EXPECT_EQ(HeadlessHost::ZombieCount(), 0);
}

TEST_F(TweenComponentTest, WaitsWithoutPlayOnStartAndTellsItsCompletion) {
  Ref<SceneObject> o =
      Instantiate(Template(R"("kind": "LocalMove", "to": [4, 0], "relative": true, "duration": 0.5,
                              "ease": "Linear", "playOnStart": false)"));
  // Moved after instantiation, so the check below shows that a waiting tween leaves the object
  // where other code put it.
  o->GetTransform().SetLocalPosition({1, 0, 0});
  Ref<TweenComponent> c = o->GetComponent<TweenComponent>();
  int completed = 0;
  c->Completed() += [&] { ++completed; };
  host.StepFrames(2);
  EXPECT_EQ(o->GetTransform().LocalPosition().x, 1.f);
  c->Play();
  host.StepFrames(2);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(c->IsPlaying());
}

}  // namespace NewTweenTests
