/*
 * Runs tweens on a headless host one frame at a time and checks the values they write, the
 * callbacks they fire and when they end. Each test makes its host before any tween, then
 * alternates Step with expectations. Kill, Complete, Restart and Rewind are also checked straight
 * after the call, because they act without waiting for a frame. Value supplies a plain float to
 * animate, while the shortcut tests animate real components. With frames of 0.25 s the expected
 * numbers can be worked out by hand; two of the punch tests use the host's default options
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using namespace Engyn;
using namespace Engyn::tween;

constexpr double kDt = 0.25;  // exact in binary, so frame boundaries fall on round times

HeadlessOptions Quarter() {
  HeadlessOptions o;
  o.frameDelta = kDt;
  return o;
}

// The closures made by To hold this, so a Value must stay at one address and outlive the last
// frame that advances its tween.
struct Value {
  float v = 0.f;
  std::shared_ptr<Tweener<float>> To(float end, float d) {
    // Qualified because the member To hides the free function of that name inside this struct.
    return tween::To([this] { return v; }, [this](const float& x) { v = x; }, end, d);
  }
};

TEST(Tween, ValuesAlongTheWayByEaseAndCurve) {
  struct Case {
    const char* name;
    Ease ease;
    bool curve;
    std::vector<float> expected;  // after each frame of 0.25 s, a 1 s tween from 0 to 10
  };
  // Peaks at 10 halfway and ends at 1. On a tween from 0 to 10 the second frame must therefore
  // read 100, far past the end value, which shows that a curve's output is not clamped.
  AnimationCurve steep({{0.f, 0.f, 0.f, 0.f}, {0.5f, 10.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
  // InQuad squares the progress, so frame 1 gives 0.25 * 0.25 * 10 = 0.625. OutQuad mirrors it: (1
  // - 0.75 * 0.75) * 10 = 4.375.
  const Case cases[] = {
      {"linear", Ease::Linear, false, {2.5f, 5.f, 7.5f, 10.f}},
      {"in quad", Ease::InQuad, false, {0.625f, 2.5f, 5.625f, 10.f}},
      {"out quad (the default)", Ease::OutQuad, false, {4.375f, 7.5f, 9.375f, 10.f}},
      // The curve wins over the ease kind: 0 -> 10 -> 1 shape, times 10.
      {"curve with an ease",
       Ease::InQuad,
       true,
       {steep.Evaluate(0.25f) * 10, 100.f, steep.Evaluate(0.75f) * 10, 10.f}},
  };
  for (const Case& c : cases) {
    HeadlessHost host(Quarter());
    Value val;
    auto t = val.To(10.f, 1.f);
    // The default case is picked out by the word in its name and sets no ease at all; renaming
    // that case would change what it tests.
    if (std::string(c.name).find("default") == std::string::npos) t->SetEase(c.ease);
    if (c.curve) t->SetEase(steep);
    std::vector<float> got;
    for (int i = 0; i < 4; ++i) {
      host.Step();
      got.push_back(val.v);
    }
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], c.expected[i], 1e-4f) << c.name << " frame " << i;
    // The handle outlives the tween, so it can still be asked after the fourth frame has ended it.
    EXPECT_FALSE(t->IsActive()) << c.name;
  }
}

TEST(Tween, AnEndedTweenLetsGoOfItsClosuresOnceNobodyHoldsIt) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "completed");
    HeadlessHost host(Quarter());
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    auto t = tween::To([captured] { return 0.f; }, [captured](const float&) {}, 1.f, 0.5f);
    t->OnComplete([captured] {});
    // From here the closures are the only owners of the int, so the weak pointer expires exactly
    // when the last of them is freed.
    captured.reset();
    if (killed) t->Kill();
    // A tween of 0.5 s ends in the second frame; the third shows that the held handle keeps the
    // closures alive beyond that.
    host.StepFrames(3);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(watch.expired()) << "its handle still reads the ended tween";
    t.reset();
    // Freeing is expected after a further frame, not at the moment the handle is dropped.
    host.Step();
    EXPECT_TRUE(watch.expired());
  }
}

TEST(Tween, DelayHoldsTheStartAndANegativeDelayCountsAsNone) {
  HeadlessHost host(Quarter());
  Value a, b;
  a.To(1.f, 1.f)->SetEase(Ease::Linear).SetDelay(0.5f);
  b.To(1.f, 1.f)->SetEase(Ease::Linear).SetDelay(-3.f);
  host.Step();
  EXPECT_FLOAT_EQ(a.v, 0.f);
  EXPECT_FLOAT_EQ(b.v, 0.25f);  // started at once, not already advanced
  // The second frame uses up the 0.5 s delay exactly, leaving no time over, so movement first
  // shows in the third.
  host.Step();
  EXPECT_FLOAT_EQ(a.v, 0.f);
  host.Step();
  EXPECT_FLOAT_EQ(a.v, 0.25f);
}

TEST(Tween, LoopsRestartAndYoyo) {
  struct Case {
    LoopType type;
    std::vector<float> expected;
  };
  // Each loop lasts two frames. Restart shows the end value 1 before it begins again, so frame 3
  // reads 0.5 and not 0. Yoyo runs its second loop backwards and rests at 0. The fifth frame
  // checks that the final value stays.
  const Case cases[] = {
      {LoopType::Restart, {0.5f, 1.f, 0.5f, 1.f, 1.f}},
      {LoopType::Yoyo, {0.5f, 1.f, 0.5f, 0.f, 0.f}},
  };
  for (const Case& c : cases) {
    HeadlessHost host(Quarter());
    Value val;
    int steps = 0, completes = 0;
    val.To(1.f, 0.5f)
        ->SetEase(Ease::Linear)
        .SetLoops(2, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    std::vector<float> got;
    for (int i = 0; i < 5; ++i) {
      host.Step();
      got.push_back(val.v);
    }
    // Exact comparison works because halves and quarters have exact float values.
    EXPECT_EQ(got, c.expected);
    // The last loop counts as a step too, so two loops give two step calls and a single
    // completion.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
  }
}

TEST(Tween, ScaledTweensStallAtTimeScaleZeroUnscaledOnesRun) {
  HeadlessHost host(Quarter());
  Value scaled, unscaled;
  scaled.To(1.f, 1.f)->SetEase(Ease::Linear);
  // SetUpdate(true) puts the tween on unscaled time, so a time scale of zero does not hold it.
  unscaled.To(1.f, 1.f)->SetEase(Ease::Linear).SetUpdate(true);
  Time::SetTimeScale(0.f);
  host.StepFrames(2);
  EXPECT_FLOAT_EQ(scaled.v, 0.f);
  EXPECT_FLOAT_EQ(unscaled.v, 0.5f);
}

TEST(Tween, KillByIdAndTargetWithAndWithoutCompleting) {
  struct Case {
    bool byTarget;
    bool complete;
    float value;
    std::string calls;
  };
  // The strings fix the order of the calls. A completing kill runs OnComplete, then the owner
  // hook, then OnKill; a plain kill runs OnKill before the owner hook and skips OnComplete. The
  // owner hears one reason, not both.
  const Case cases[] = {
      {false, false, 0.25f, "kill owner:killed"},
      {false, true, 1.f, "complete owner:completed kill"},
      {true, false, 0.25f, "kill owner:killed"},
      {true, true, 1.f, "complete owner:completed kill"},
  };
  for (const Case& c : cases) {
    HeadlessHost host(Quarter());
    Ref<SceneObject> o = SceneObject::Create("o");
    Value val;
    std::string calls;
    auto t = val.To(1.f, 1.f);
    t->SetEase(Ease::Linear)
        .SetId("Fade")
        .SetTarget(o.Get())
        .OnComplete([&] { calls += "complete "; })
        .OnKill([&] { calls += "kill "; })
        .SetOwnerHook(
            [&](EndReason r) { calls += r == EndReason::Completed ? "owner:completed " : "owner:killed "; });
    host.Step();
    int n = c.byTarget ? Kill(o.Get(), c.complete) : Kill(TweenId{"Fade"}, c.complete);
    EXPECT_EQ(n, 1);
    EXPECT_FLOAT_EQ(val.v, c.value);
    // Each callback adds a trailing space, which the expected strings leave out.
    if (!calls.empty()) calls.pop_back();
    EXPECT_EQ(calls, c.calls) << c.byTarget << c.complete;
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(IsActive(TweenId{"Fade"}));
    // One more frame shows that the ended tween no longer writes its value.
    host.Step();
    EXPECT_FLOAT_EQ(val.v, c.value);
  }
}

TEST(Tween, ADestroyedTargetEndsTheTweenSilentlyAndTellsOnlyTheOwner) {
  HeadlessHost host(Quarter());
  Ref<SceneObject> o = SceneObject::Create("o");
  Ref<RectTransform> rt = o->AddComponent<RectTransform>();
  int callbacks = 0;
  std::vector<EndReason> owner;
  auto t = AnchorPos(*rt, {100.f, 0.f}, 1.f);
  t->SetEase(Ease::Linear)
      .OnUpdate([&] { ++callbacks; })
      .OnComplete([&] { ++callbacks; })
      .OnKill([&] { ++callbacks; })
      .SetOwnerHook([&](EndReason r) { owner.push_back(r); });
  auto wait = t->WaitForCompletion();
  host.Step();
  EXPECT_FLOAT_EQ(rt->AnchoredPosition().x, 25.f);
  Destroy(o);
  host.StepFrames(3);
  // All three callbacks share this counter, so 2 also proves that neither OnComplete nor OnKill
  // ran.
  EXPECT_EQ(callbacks, 2);  // updates until the frame it went at its end
  EXPECT_EQ(owner, std::vector<EndReason>{EndReason::TargetDestroyed});
  // The wait finishes although the tween never completed, so a routine yielding on it is not left
  // hanging.
  EXPECT_TRUE(wait->IsDone());
  EXPECT_FALSE(t->IsActive());
}

TEST(Tween, ZeroNegativeAndNaNDurationsJumpToTheEnd) {
  // NaN fails every ordered comparison, so a test such as d <= 0 would not catch it; it needs its
  // own case here.
  for (float d : {0.f, -1.f, std::nanf("")}) {
    HeadlessHost host(Quarter());
    Value val;
    std::string calls;
    val.To(5.f, d)
        ->OnStart([&] { calls += "start "; })
        .OnUpdate([&] { calls += "update "; })
        .OnStepComplete([&] { calls += "step "; })
        .OnComplete([&] { calls += "complete"; });
    host.Step();
    EXPECT_FLOAT_EQ(val.v, 5.f) << d;
    EXPECT_EQ(calls, "start update step complete") << d;
  }
  // Forever-looping with nothing to loop over: one loop a frame.
  HeadlessHost host(Quarter());
  Value val;
  int steps = 0;
  auto t = val.To(5.f, 0.f);
  // With -1 the loops have no end, so a loop of zero length that repeated within one frame would
  // never leave it.
  t->SetLoops(-1).OnStepComplete([&] { ++steps; });
  host.StepFrames(3);
  EXPECT_EQ(steps, 3);
  EXPECT_TRUE(t->IsActive());
}

TEST(Tween, ACompletionCallbackMayStartANewTweenOnTheSameTarget) {
  HeadlessHost host(Quarter());
  Ref<SceneObject> o = SceneObject::Create("o");
  Transform& tr = o->GetTransform();
  LocalScale(tr, 2.f, 0.5f)->SetEase(Ease::Linear).OnComplete([&] {
    // Runs inside the finishing tween's own callback, so killing by target has to cope with a
    // tween that is just ending.
    Kill(&tr);  // the finished one is not hurt by this
    LocalScale(tr, 1.f, 0.5f)->SetEase(Ease::Linear);
  });
  host.StepFrames(2);
  // The replacement was created during this frame but has not advanced yet; it first moves from 2
  // to 1.5 in the next one.
  EXPECT_FLOAT_EQ(tr.LocalScale().x, 2.f);
  host.Step();
  EXPECT_FLOAT_EQ(tr.LocalScale().x, 1.5f);
  host.Step();
  EXPECT_FLOAT_EQ(tr.LocalScale().x, 1.f);
  EXPECT_EQ(ActiveCount(), 0);
}

// Run yields whatever op holds when its body starts, so op must be set before StartCoroutine. A
// resumedAt of -1 means the routine has not got past the yield.
class Waiter : public Behaviour {
  ENGYN_TYPE(Waiter, (Behaviour))
 public:
  int resumedAt = -1;
  std::shared_ptr<AsyncOperation> op;
  Routine Run() {
    co_yield op;
    resumedAt = Time::frameCount();
  }
};

TEST(Tween, ARoutineWaitingOnCompletionResumesTheFrameAfter) {
  HeadlessHost host(Quarter());
  Ref<Waiter> w = SceneObject::Create("w")->AddComponent<Waiter>();
  Value val;
  auto t = val.To(1.f, 0.5f);
  w->op = t->WaitForCompletion();
  w->StartCoroutine(w->Run());
  host.StepFrames(2);  // completes in frame 2's animation phase
  EXPECT_TRUE(w->op->IsDone());
  EXPECT_EQ(w->resumedAt, -1);
  host.Step();
  EXPECT_EQ(w->resumedAt, 3);
}

TEST(Tween, FadesAndColoursOfGroupsAndGraphics) {
  HeadlessHost host(Quarter());
  Ref<SceneObject> o = SceneObject::Create("o");
  o->AddComponent<RectTransform>();
  Ref<CanvasGroup> group = o->AddComponent<CanvasGroup>();
  Ref<Image> image = o->AddComponent<Image>();
  Fade(*group, 0.f, 0.5f)->SetEase(Ease::Linear);
  // Color names both a type in Engyn and a function in tween, so each use here has to be
  // qualified.
  tween::Color(*image, Engyn::Color(1.f, 0.f, 0.f, 1.f), 0.5f)->SetEase(Ease::Linear);
  host.Step();
  EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
  EXPECT_FLOAT_EQ(image->GetColor().g, 0.5f);
  // Overlaps the last frame of the colour tween, which drives the same colour towards alpha 1. The
  // fade must win on alpha and leave green to the other tween.
  Fade(*image, 0.f, 0.25f)->SetEase(Ease::Linear);
  host.Step();
  EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.f);
  EXPECT_FLOAT_EQ(image->GetColor().g, 0.f);
}

TEST(Punch, ScalePunchSwingsAndEndsOnTheStart) {
  HeadlessHost host(HeadlessOptions{});
  Ref<SceneObject> o = SceneObject::Create("o");
  Transform& tr = o->GetTransform();
  PunchScale(tr, {0.5f, 0.5f, 0.5f}, 0.2f, 10, 1.f);
  float most = 1.f, least = 1.f;
  for (int i = 0; i < 12; ++i) {
    host.Step();
    most = std::max(most, tr.LocalScale().x);
    least = std::min(least, tr.LocalScale().x);
  }
  // Both bounds are needed: the scale has to swing above its start and also below it.
  EXPECT_GT(most, 1.1f);
  EXPECT_LT(least, 0.95f);
  EXPECT_EQ(tr.LocalScale(), Vector3::one());
}

TEST(Punch, NoElasticityNeverSwingsPastTheStart) {
  HeadlessHost host(HeadlessOptions{});
  Ref<SceneObject> o = SceneObject::Create("o");
  Transform& tr = o->GetTransform();
  PunchPosition(tr, {10.f, 0.f, 0.f}, 1.f, 5, 0.f);
  for (int i = 0; i < 70; ++i) {
    // Checked in each frame, because a dip below zero would be gone by the end.
    host.Step();
    EXPECT_GE(tr.LocalPosition().x, 0.f) << i;
  }
  EXPECT_FLOAT_EQ(tr.LocalPosition().x, 0.f);
}

TEST(Punch, PausedAtCreationWaitsAndRewindRestores) {
  HeadlessHost host(Quarter());
  Ref<SceneObject> o = SceneObject::Create("o");
  Transform& tr = o->GetTransform();
  // A start other than zero tells restoring the old rotation apart from merely clearing it.
  tr.SetLocalEulerAngles({0.f, 0.f, 10.f});
  auto p = PunchRotation(tr, {0.f, 0.f, 20.f}, 2.f, 3, 1.f);
  p->SetAutoKill(false);
  p->Pause();
  host.StepFrames(3);
  EXPECT_NEAR(tr.LocalEulerAngles().z, 10.f, 1e-3f);
  p->Play();
  host.Step();
  EXPECT_GT(std::abs(tr.LocalEulerAngles().z - 10.f), 0.5f);
  p->Rewind();
  EXPECT_NEAR(tr.LocalEulerAngles().z, 10.f, 1e-3f);
  EXPECT_FALSE(p->IsPlaying());
  // Rewind also stops playback, so a further frame must not move the transform.
  host.Step();
  EXPECT_NEAR(tr.LocalEulerAngles().z, 10.f, 1e-3f);
}

TEST(Tween, ControlById) {
  HeadlessHost host(Quarter());
  Value val;
  auto t = val.To(1.f, 1.f);
  t->SetEase(Ease::Linear).SetId(int64_t{7}).SetAutoKill(false);
  host.Step();
  EXPECT_TRUE(IsPlaying(TweenId{int64_t{7}}));
  EXPECT_EQ(Pause(TweenId{int64_t{7}}), 1);
  host.Step();
  EXPECT_FLOAT_EQ(val.v, 0.25f);
  EXPECT_FALSE(IsPlaying(TweenId{int64_t{7}}));
  Play(TweenId{int64_t{7}});
  Complete(TweenId{int64_t{7}});
  EXPECT_FLOAT_EQ(val.v, 1.f);
  EXPECT_TRUE(IsActive(TweenId{int64_t{7}}));  // auto-kill off keeps it
  // Possible after completion only because auto-kill is off; the value returns to 0 at once and
  // playback resumes with the next frame.
  Restart(TweenId{int64_t{7}});
  EXPECT_FLOAT_EQ(val.v, 0.f);
  host.Step();
  EXPECT_FLOAT_EQ(val.v, 0.25f);
  EXPECT_EQ(KillAll(), 1);
  EXPECT_EQ(ActiveCount(), 0);
}

TEST(Tween, DelayedCallRuns) {
  HeadlessHost host(Quarter());
  int calls = 0;
  // The returned handle is dropped and the call still runs, so a caller need not keep it.
  DelayedCall(0.5f, [&] { ++calls; });
  host.Step();
  EXPECT_EQ(calls, 0);
  host.Step();
  EXPECT_EQ(calls, 1);
  host.StepFrames(3);
  EXPECT_EQ(calls, 1);
}

}  // namespace
