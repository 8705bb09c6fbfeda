/*
 * Steps sequences and path tweens through frames of a quarter second and compares the order of
 * their callbacks, or the positions they produce, with values worked out in advance. Durations are
 * multiples of 0.25 s, so starts, ends and waypoints fall on whole frames. The sequence tests also
 * cover looping and a queue driven by end hooks; the path tests cover constant speed, facing, and
 * paths too short to have a direction.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace {

using namespace Engyn;
using namespace Engyn::tween;

HeadlessOptions Quarter() {
  HeadlessOptions o;
  o.frameDelta = 0.25;
  return o;
}

// Logs "<frame>:<what>" for a child's start and completion.
struct Log {
  std::vector<std::string> lines;
  // The frame number is read when the callback runs, so an entry shows the frame it fired in and
  // not the one it was set up in.
  void Add(const std::string& s) { lines.push_back(std::to_string(Time::frameCount()) + ":" + s); }
};

// Makes a linear tween of *v to 1 that logs "+" when it starts and "-" when it completes. It keeps
// the pointer and a reference to the log, so both must outlive the tween; the name is copied.
TweenPtr Child(Log& log, const std::string& name, float d, float* v) {
  auto t = To([v] { return *v; }, [v](const float& x) { *v = x; }, 1.f, d);
  t->SetEase(Ease::Linear).OnStart([&log, name] { log.Add(name + "+"); }).OnComplete([&log, name] {
    log.Add(name + "-");
  });
  return t;
}

// The expected log fixes both the frame and the order within it. In frame 1, b starts and ends
// before the callback placed at 0.25; in frame 3 the callback at 0.75 precedes c, which was
// appended after it; in frame 6 the last child completes before its sequence does.
TEST(Sequence, ChildrenStartAndEndOnTheirFrames) {
  HeadlessHost host(Quarter());
  Log log;
  float a = 0, b = 0, c = 0, d = 0;
  auto s = MakeSequence();
  s->Append(Child(log, "a", 0.5f, &a));       // 0 .. 0.5
  s->Join(Child(log, "b", 0.25f, &b));        // 0 .. 0.25
  s->AppendInterval(0.25f);                   // 0.5 .. 0.75
  s->AppendCallback([&] { log.Add("cb"); });  // 0.75
  s->Append(Child(log, "c", 0.5f, &c));       // 0.75 .. 1.25
  s->Insert(1.f, Child(log, "d", 0.5f, &d));  // 1 .. 1.5
  s->InsertCallback(0.25f, [&] { log.Add("at0.25"); });
  s->OnComplete([&] { log.Add("seq-"); });
  // The inserted child sets the length: it ends at 1 + 0.5 = 1.5, later than c, the last appended
  // one, which ends at 1.25.
  EXPECT_FLOAT_EQ(s->Duration(), 1.5f);
  // One frame more than the sequence needs, to show that nothing fires after the end.
  host.StepFrames(7);
  const std::vector<std::string> expected = {"1:a+", "1:b+", "1:b-", "1:at0.25", "2:a-",  "3:cb",
                                             "3:c+", "4:d+", "5:c-", "6:d-",     "6:seq-"};
  EXPECT_EQ(log.lines, expected);
  EXPECT_FLOAT_EQ(c, 1.f);
  EXPECT_FLOAT_EQ(d, 1.f);
  EXPECT_FALSE(s->IsActive());
}

// The child takes two frames, so two loops take four. In frame 3 the value is back at 0.5, which
// shows that the child was rewound before it played again.
TEST(Sequence, LoopsReplayTheChildren) {
  HeadlessHost host(Quarter());
  float v = 0;
  int completes = 0, steps = 0;
  auto s = MakeSequence();
  auto child = To([&] { return v; }, [&](const float& x) { v = x; }, 1.f, 0.5f);
  child->SetEase(Ease::Linear).OnComplete([&] { ++completes; });
  // The loop count and the step callback are chained onto the sequence and not onto the child; the
  // child's completion is counted separately and must also come once per loop.
  s->Append(child).SetLoops(2).OnStepComplete([&] { ++steps; });
  host.Step();
  EXPECT_FLOAT_EQ(v, 0.5f);
  host.Step();
  EXPECT_FLOAT_EQ(v, 1.f);
  host.Step();
  EXPECT_FLOAT_EQ(v, 0.5f);
  host.Step();
  EXPECT_FLOAT_EQ(v, 1.f);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(s->IsActive());
}

// A tile's queue of sequences: each starts when the one before it ends, however it ends.
TEST(Sequence, AQueueGoesOnWhenOneIsKilledOrItsTargetDies) {
  HeadlessHost host(Quarter());
  Ref<SceneObject> tile = SceneObject::Create("tile");
  std::deque<SequencePtr> queue;
  std::vector<std::string> ended;
  SequencePtr running;
  // Starts the front sequence and keeps it in running. On an empty queue it returns, which ends
  // the chain after the last sequence. The lambda refers to itself through the std::function, so
  // that variable must outlive the hooks.
  std::function<void()> next = [&] {
    if (queue.empty()) return;
    running = queue.front();
    queue.pop_front();
    running->Play();
  };
  for (int i = 0; i < 3; ++i) {
    auto s = MakeSequence();
    // Paused at once, so that the host does not play the three side by side; next() starts them
    // one at a time.
    s->AppendInterval(i == 2 ? 2.f : 0.5f).Pause();
    // The index is captured by value because the loop variable changes, the rest by reference. The
    // hook runs for a completion, a kill and a dead target alike, so the queue moves on in each
    // case.
    s->SetOwnerHook([&, i](EndReason r) {
      ended.push_back(std::to_string(i) + (r == EndReason::Completed ? "c"
                                           : r == EndReason::Killed  ? "k"
                                                                     : "d"));
      next();
    });
    // Only the last sequence is tied to the tile, so destroying the tile ends that one and its
    // entry gets the letter "d".
    if (i == 2) s->SetTarget(tile.Get());
    queue.push_back(s);
  }
  next();
  host.Step();
  running->Kill();  // the first is killed half-way
  host.StepFrames(2);
  EXPECT_EQ(ended, (std::vector<std::string>{"0k", "1c"}));
  Destroy(tile);
  host.StepFrames(2);
  EXPECT_EQ(ended, (std::vector<std::string>{"0k", "1c", "2d"}));
}

// Two legs of 10 units, 20 in all for the linear path. The Catmull-Rom curve bends through the
// same points and is longer.
TEST(Path, LinearAndCatmullRomPassThroughThePointsAtConstantSpeed) {
  for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
    HeadlessHost host(Quarter());
    Ref<SceneObject> o = SceneObject::Create("o");
    std::vector<Vector3> points = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    auto p = MovePath(o->GetTransform(), points, 1.f, type, 10);
    p->SetEase(Ease::Linear);
    // A linear path keeps its three points. The curve is sampled ten times per leg plus the first
    // point, 2 * 10 + 1 = 21, which puts the middle point at index 10.
    EXPECT_EQ(p->Samples().size(), type == PathType::Linear ? 3u : 21u);
    // The samples include every point.
    EXPECT_EQ(p->Samples()[type == PathType::Linear ? 1 : 10], points[1]);
    const float len = p->Length();
    if (type == PathType::Linear) {
      EXPECT_FLOAT_EQ(len, 20.f);
    } else {
      EXPECT_GT(len, 20.f);
    }
    Vector3 prev = o->GetTransform().Position();
    for (int i = 1; i <= 4; ++i) {
      host.Step();
      Vector3 now = o->GetTransform().Position();
      // Constant speed: a quarter of the path each frame (a chord of the sampled path).
      EXPECT_EQ(now, p->PointAt(len * 0.25f * i)) << i;
      if (type == PathType::Linear) {
        // The corner falls on a frame boundary, so each step stays on one leg and the straight
        // distance equals the 5 units travelled.
        EXPECT_NEAR(Vector3::Distance(prev, now), 5.f, 1e-4f);
      }
      prev = now;
    }
    EXPECT_EQ(o->GetTransform().Position(), points.back());
  }
}

// After one frame the mover is 5 units along the z leg; after three it is 15 along, on the x leg,
// and must have turned to face it.
TEST(Path, FacesAlongThePathAndKeepsFacingOnDegeneratePaths) {
  HeadlessHost host(Quarter());
  Ref<SceneObject> o = SceneObject::Create("o");
  auto p = MovePath(o->GetTransform(), {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, 1.f, PathType::Linear, 10, true);
  p->SetEase(Ease::Linear);
  host.Step();
  EXPECT_NEAR(o->GetTransform().Forward().z, 1.f, 1e-4f);
  host.StepFrames(2);
  EXPECT_NEAR(o->GetTransform().Forward().x, 1.f, 1e-4f);
  host.StepFrames(2);

  struct Case {
    std::vector<Vector3> points;
    Vector3 end;
  };
  // No points leave the object where it is, one point moves it there, and two equal points make a
  // path of zero length. None of these has a direction, so the 90 degree turn set beforehand must
  // survive.
  const Case cases[] = {{{}, {1, 2, 3}}, {{{4, 4, 4}}, {4, 4, 4}}, {{{5, 5, 5}, {5, 5, 5}}, {5, 5, 5}}};
  for (const Case& c : cases) {
    Ref<SceneObject> m = SceneObject::Create("m");
    m->GetTransform().SetPosition({1, 2, 3});
    m->GetTransform().SetEulerAngles({0, 90, 0});
    int completes = 0;
    MovePath(m->GetTransform(), c.points, 1.f, PathType::CatmullRom, 10, true)->OnComplete([&] {
      ++completes;
    });
    // One frame is a quarter of the given duration, yet a path without length completes in it.
    host.Step();
    EXPECT_EQ(m->GetTransform().Position(), c.end);
    EXPECT_NEAR(m->GetTransform().EulerAngles().y, 90.f, 1e-3f);
    EXPECT_EQ(completes, 1);
  }
}

}  // namespace
