/*
 * Tests legacy clip playback, the timeline director and animation curves. The playback tests call
 * Register first and then drive a headless host in steps of 0.25 s, so their expected values
 * follow from the number of frames. Clips come from MakeClip, whose curve moves a child object,
 * and Door records which clip events got through to it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace ClipTests {

using namespace Engyn;

class Door : public Behaviour {
  ENGYN_TYPE(Door, (Behaviour))
 public:
  template <class M>
  static void Methods(M& m) {
    // Explode is left out on purpose: the events test expects a call to it to be refused, and
    // listing it here would let the call through.
    m("Open", &Door::Open);
  }
  // The separator makes repeated calls visible, since two of them would read "slowly;slowly;".
  void Open(std::string how) { opened += how + ";"; }
  void Explode() { exploded = true; }
  std::string opened;
  bool exploded = false;
};

void Register() {
  static TypeRegistry registry;
  // The comma expression does both registrations while `done` is initialised, which happens once
  // however many tests call this.
  static bool done = (RegisterAnimTypes(registry), RegisterComponent<Door>(registry), true);
  (void)done;
}

HeadlessOptions Quarter() {
  HeadlessOptions o;
  o.frameDelta = 0.25;
  return o;
}

Ref<AnimationClip> MakeClip(float length) {
  Ref<AnimationClip> clip = ScriptableObject::Create<AnimationClip>();
  clip->SetName("Slide");
  clip->length = length;
  // The curve runs x from 0 to 10 over one second whatever `length` is, so a clip made with length
  // 0 still has a curve to sample.
  clip->curves.push_back(
      {"Child", ClipProperty::LocalPositionX, "", AnimationCurve::Linear(0.f, 0.f, 1.f, 10.f)});
  return clip;
}

TEST(LegacyAnimation, AClipAtDoubleSpeedPlaysHalfItsLengthAndMovesTheChild) {
  Register();
  HeadlessHost host(Quarter());
  Ref<SceneObject> root = SceneObject::Create("root");
  // The name has to match the path in MakeClip's curve, or the clip would find nothing to move.
  Ref<SceneObject> child = SceneObject::Create("Child", root->GetTransform());
  Ref<LegacyAnimation> anim = root->AddComponent<LegacyAnimation>();
  anim->AddClip(MakeClip(1.f), "Slide");
  ASSERT_TRUE(anim->Play("Slide"));
  // Set after Play, so the speed must act on a state already playing: 0.25 s at speed 2 is 0.5 of
  // the clip, and half of 10 gives x = 5.
  anim->GetState("Slide")->speed = 2.f;
  host.Step();
  EXPECT_TRUE(anim->IsPlaying("Slide"));
  EXPECT_FLOAT_EQ(child->GetTransform().LocalPosition().x, 5.f);
  EXPECT_FLOAT_EQ(anim->GetState("Slide")->normalizedTime(), 0.5f);
  // This step reaches 1.0, the end of the clip. Playback stops, yet the final pose at x = 10 must
  // still be written.
  host.Step();
  EXPECT_FALSE(anim->IsPlaying("Slide"));
  EXPECT_FLOAT_EQ(child->GetTransform().LocalPosition().x, 10.f);
}

TEST(LegacyAnimation, LengthZeroStopsAtOnceSpeedZeroPlaysUntilStopped) {
  Register();
  HeadlessHost host(Quarter());
  Ref<SceneObject> root = SceneObject::Create("root");
  Ref<LegacyAnimation> anim = root->AddComponent<LegacyAnimation>();
  anim->AddClip(MakeClip(0.f), "Empty");
  anim->AddClip(MakeClip(1.f), "Still");
  anim->Play("Empty");
  // Time over length would be 0 / 0 here, and the state has to answer 0 and not NaN.
  EXPECT_FLOAT_EQ(anim->GetState("Empty")->normalizedTime(), 0.f);
  host.Step();
  EXPECT_FALSE(anim->IsPlaying("Empty"));
  anim->Play("Still");
  anim->GetState("Still")->speed = 0.f;
  // Two seconds pass, twice the clip's length, but at speed zero the state does not get nearer to
  // its end.
  host.StepFrames(8);
  EXPECT_TRUE(anim->IsPlaying("Still"));
  anim->Stop();
  EXPECT_FALSE(anim->IsPlaying());
}

TEST(LegacyAnimation, EventsReachListedMethodsOnlyAndRefuseTheRestWithALog) {
  Register();
  HeadlessHost host(Quarter());
  Ref<SceneObject> root = SceneObject::Create("root");
  Ref<Door> door = root->AddComponent<Door>();
  Ref<LegacyAnimation> anim = root->AddComponent<LegacyAnimation>();
  Ref<AnimationClip> clip = MakeClip(1.f);
  // The last event leaves out the class name. The error expected for it is about the argument
  // type, so the method itself was found.
  clip->events = {{0.5f, "Door.Open", MethodArgument::Text("slowly")},
                  {0.5f, "Door.Explode", {}},
                  {0.75f, "Open", MethodArgument::Int(3)}};
  anim->AddClip(clip, "Slide");
  anim->Play("Slide");
  host.Step();
  EXPECT_EQ(door->opened, "");
  host.Step();
  EXPECT_EQ(door->opened, "slowly;");
  EXPECT_FALSE(door->exploded);
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "\"Door.Explode\" not called"));
  host.Step();
  EXPECT_EQ(door->opened, "slowly;");  // an int is not the text Open takes
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "it takes String, not Int"));
}

TEST(Director, WrapModesAndManualTime) {
  Register();
  struct Case {
    DirectorWrapMode wrap;
    double timeAfter5;  // 5 frames of 0.25 s on a 1 s timeline
    PlayState state;
    int stopped;
  };
  // Five frames make 1.25 s, past the end at 1 s. None goes back to 0 and pauses, Hold stays at 1
  // and still counts as playing, and Loop carries the extra 0.25 over.
  const Case cases[] = {
      {DirectorWrapMode::None, 0.0, PlayState::Paused, 1},
      {DirectorWrapMode::Hold, 1.0, PlayState::Playing, 1},  // holding, the end is told once
      {DirectorWrapMode::Loop, 0.25, PlayState::Playing, 0},
  };
  for (const Case& c : cases) {
    HeadlessHost host(Quarter());
    Ref<TimelineAsset> timeline = ScriptableObject::Create<TimelineAsset>();
    timeline->duration = 1.0;
    Ref<SceneObject> o = SceneObject::Create("o");
    // Inactive during setup, because activation starts playback and the timeline and wrap mode
    // must be in place by then.
    o->SetActive(false);
    Ref<Director> d = o->AddComponent<Director>();
    d->SetPlayableAsset(timeline);
    d->SetWrapMode(c.wrap);
    int stopped = 0;
    d->Stopped() += [&](Director&) { ++stopped; };
    o->SetActive(true);  // plays on awake
    EXPECT_EQ(d->State(), PlayState::Playing);
    host.StepFrames(5);
    EXPECT_DOUBLE_EQ(d->Time(), c.timeAfter5) << static_cast<int>(c.wrap);
    EXPECT_EQ(d->State(), c.state);
    EXPECT_EQ(stopped, c.stopped);
  }
  HeadlessHost host(Quarter());
  Ref<TimelineAsset> timeline = ScriptableObject::Create<TimelineAsset>();
  timeline->duration = 1.0;
  Ref<Director> d = SceneObject::Create("m")->AddComponent<Director>();
  d->SetUpdateMode(DirectorUpdateMode::Manual);
  d->Play(timeline);
  // Three frames would bring a director that follows the host's frames to 0.75. In manual mode the
  // time stays where it is until SetTime moves it.
  host.StepFrames(3);
  EXPECT_DOUBLE_EQ(d->Time(), 0.0);
  d->SetTime(0.5);
  d->Evaluate();
  EXPECT_DOUBLE_EQ(d->Time(), 0.5);
  d->SetTime(2.0);
  d->Evaluate();  // wrap none: past the end it stops
  EXPECT_EQ(d->State(), PlayState::Paused);
}

TEST(AnimationCurve, HermiteBetweenKeysFlatOutsideAndTheDefaultLine) {
  AnimationCurve line;
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(-1.f), 0.f);
  EXPECT_FLOAT_EQ(line.Evaluate(2.f), 1.f);
  // With zero tangents the blend at the midpoint is 0.5, and half of the rise from 0 to 2 gives
  // the 1 expected below.
  AnimationCurve flat({{1.f, 2.f, 0.f, 0.f}, {0.f, 0.f, 0.f, 0.f}});  // out of order on purpose
  EXPECT_FLOAT_EQ(flat.keys().front().time, 0.f);
  EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 1.f);  // smoothstep midway
  // NaN makes every ordered comparison false, so a search for the surrounding keys could find
  // none, and the curve must still return a number.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(std::nanf("")), 0.f);
  // An explicitly empty key list is not the same as the default constructor: it gives 0 at time 1,
  // where the default line gives 1.
  EXPECT_FLOAT_EQ(AnimationCurve(std::vector<Keyframe>{}).Evaluate(1.f), 0.f);
}

}  // namespace ClipTests
