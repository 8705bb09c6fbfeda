/*
 * Tests Animator with a controller loaded from the test data and with one built in code. The
 * fixture's host advances a quarter of a second per frame, so the expected times are counted in
 * steps. Make sets the object up while it is inactive and activates it last, so the animator is
 * enabled with its controller already in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace AnimatorTests {

using namespace Engyn;

class Column : public Behaviour {
  ENGYN_TYPE(Column, (Behaviour))
 public:
  template <class M>
  static void Methods(M& m) {
    // Clip events look methods up by the names listed here. Without this entry the event in the
    // last test would not reach OnAppeared.
    m("OnAppeared", &Column::OnAppeared);
  }
  void OnAppeared() { ++appeared; }
  int appeared = 0;
};

struct AnimatorTest : ::testing::Test {
  HeadlessHost host{Quarter()};
  static HeadlessOptions Quarter() {
    HeadlessOptions o;
    // A quarter is exact in binary floating point, so adding up steps brings no rounding error
    // into the expected times.
    o.frameDelta = 0.25;
    return o;
  }
  AnimatorTest() {
    static TypeRegistry registry;
    // A new fixture is built for each test, but a static initialiser runs once per process, so the
    // types are registered a single time.
    static bool done = [] {
      RegisterAnimTypes(registry);
      RegisterComponent<Column>(registry);
      return true;
    }();
    (void)done;
    Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/Resources");
  }
  Ref<Animator> Make() {
    Ref<SceneObject> o = SceneObject::Create("column");
    o->SetActive(false);
    o->AddComponent<Column>();
    Ref<Animator> a = o->AddComponent<Animator>();
    a->SetController(Resources::Load<AnimatorStates>("Timeline/Column"));
    o->SetActive(true);
    return a;
  }
};

TEST_F(AnimatorTest, TheDefaultStatePlaysOnEnableAtItsSpeedAndStandsStillDisabled) {
  Ref<Animator> a = Make();
  EXPECT_TRUE(a->CurrentState().IsName("Default"));
  host.Step();
  EXPECT_FLOAT_EQ(a->CurrentState().normalizedTime, 0.5f) << "speed 2 over a clip of 1 s";
  EXPECT_FLOAT_EQ(a->GetTransform().LocalPosition().x, 5.f);
  // Three more steps add 1.5 and bring the time to exactly 2.0, the start of the third loop, so x
  // is back at 0 and not at 10.
  host.StepFrames(3);
  EXPECT_FLOAT_EQ(a->CurrentState().normalizedTime, 2.f) << "a loop goes on past 1";
  EXPECT_FLOAT_EQ(a->GetTransform().LocalPosition().x, 0.f);
  a->SetEnabled(false);
  a->SetTrigger("Appear");
  // Four running frames would add two whole loops and leave x unchanged, so it is the time and the
  // state name that show the animator stood still.
  host.StepFrames(4);
  EXPECT_TRUE(a->CurrentState().IsName("Default"));
  EXPECT_FLOAT_EQ(a->CurrentState().normalizedTime, 2.f);
  a->SetEnabled(true);
  EXPECT_FLOAT_EQ(a->CurrentState().normalizedTime, 0.f) << "enabled again: the default state anew";
}

TEST_F(AnimatorTest, ATriggerFromAnyStateIsConsumedOnceAndResetCancelsIt) {
  Ref<Animator> a = Make();
  // A trigger is a flag and not a counter: the second call adds nothing, which the later wait in
  // Default confirms.
  a->SetTrigger("Appear");
  a->SetTrigger("Appear");
  EXPECT_TRUE(a->IsTriggerSet("Appear"));
  host.Step();
  EXPECT_TRUE(a->CurrentState().IsName("Appear"));
  EXPECT_FALSE(a->IsTriggerSet("Appear")) << "consumed by the transition";
  host.StepFrames(4);  // the clip to its end, then back by exit time
  EXPECT_TRUE(a->CurrentState().IsName("Default"));
  host.StepFrames(4);
  EXPECT_TRUE(a->CurrentState().IsName("Default")) << "set twice, fired once";

  a->SetTrigger("Highlight");
  a->ResetTrigger("Highlight");
  host.StepFrames(2);
  EXPECT_TRUE(a->CurrentState().IsName("Default"));

  a->SetBool("Open", true);
  host.Step();
  EXPECT_TRUE(a->CurrentState().IsName("Opened"));
  EXPECT_TRUE(a->GetBool("Open"));
  a->SetBool("Open", false);
  host.Step();
  EXPECT_TRUE(a->CurrentState().IsName("Default"));

  a->Play("Highlight");
  host.Step();
  // A step of 0.25 s moves this state by 0.125, so one pass through it takes 2 s.
  EXPECT_FLOAT_EQ(a->CurrentState().normalizedTime, 0.125f);
  EXPECT_EQ(host.Log().Count(LogType::Warning), 0u);
}

TEST_F(AnimatorTest, UnknownNamesWarnOnceEachAndChangeNothing) {
  Ref<Animator> a = Make();
  a->SetTrigger("Default_Top");
  a->Play("Nowhere");
  a->SetTrigger("Open");  // a bool, not a trigger
  // Counted before any step, so each call has to warn at once and not when the next frame is
  // processed.
  EXPECT_EQ(host.Log().Count(LogType::Warning), 3u);
  EXPECT_TRUE(host.Log().Contains(LogType::Warning, "no trigger named \"Default_Top\""));
  EXPECT_TRUE(host.Log().Contains(LogType::Warning, "no state named \"Nowhere\""));
  host.Step();
  EXPECT_TRUE(a->CurrentState().IsName("Default"));
}

TEST_F(AnimatorTest, ClipEventsCallListedMethods) {
  Ref<Animator> a = Make();
  Ref<AnimationClip> clip = ScriptableObject::Create<AnimationClip>();
  clip->length = 1.f;
  clip->events = {{0.5f, "Column.OnAppeared", {}}};
  Ref<AnimatorStates> states = ScriptableObject::Create<AnimatorStates>();
  states->states = {{"Only", clip, 1.f, true}};
  a->SetController(states);
  // Ten frames make 2.5 s, which meets the event at 0.5, 1.5 and 2.5 s. The last frame lands
  // exactly on it and still counts, hence 3 calls and not 2.
  host.StepFrames(10);  // two and a half loops
  EXPECT_EQ(a->GetSceneObject().GetComponent<Column>()->appeared, 3);
}

}  // namespace AnimatorTests
