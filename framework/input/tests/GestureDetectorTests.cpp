// Pinches from scripted touches: start, per-frame update and end, what a missing OnPinch
// subscriber does, and the wheel's stand-in pinch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/input/EngynGestureDetector.hpp"
#include "framework/input/InputTypes.hpp"
#include "platform/engyn/core/Mathf.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GestureDetector::Tests {

using namespace Engyn;

// The casts cut off fractions toward zero, so 499.9 reads as 499 and the expected texts can use
// whole numbers.
std::string Text(Vector2 p) {
  return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

struct Pinches : ::testing::Test {
  Pinches() {
    static TypeRegistry registry;
    static bool done = (RegisterEventsTypes(registry), EventSystems::RegisterInputTypes(registry), true);
    (void)done;
    // Switched off before the detector is created, so finding it on later proves that the detector
    // did it.
    Input::SetMultiTouchEnabled(false);
    detector = SceneObject::Create("Services")->AddComponent<EngynGestureDetector>();
  }
  void SubscribeStartAndEnd() {
    detector->OnPinchStart().Add([this](Vector2 a, Vector2 b) { Note("start " + Text(a) + " " + Text(b)); });
    detector->OnPinchEnd().Add([this] { Note("end"); });
  }
  void SubscribePinch() {
    // Kept in a member so that a test can hand the same action to Remove and later subscribe it
    // again.
    pinch = [this](Vector2 a, Vector2 b) { Note("pinch " + Text(a) + " " + Text(b)); };
    detector->OnPinch().Add(pinch);
  }
  void Note(const std::string& s) { journal += (journal.empty() ? "" : " | ") + s; }
  // Runs one frame and returns its notes, leaving the journal empty for the next frame.
  std::string Step() {
    host.Step();
    return std::exchange(journal, "");
  }

  // Has to come before the input reference below, which is bound to an object obtained from it.
  HeadlessHost host;
  FakeInput& in = host.Input();
  Ref<EngynGestureDetector> detector;
  Action<Vector2, Vector2> pinch;
  std::string journal;
};

TEST_F(Pinches, ExactlyTwoTouchesPinchAndAThirdFingerEndsIt) {
  EXPECT_TRUE(Input::MultiTouchEnabled()) << "the detector switches multi-touch on";
  SubscribeStartAndEnd();
  SubscribePinch();
  in.Down(0, {100, 100});
  EXPECT_EQ(Step(), "");
  in.Down(1, {300, 500});
  // The start and the first update arrive in the same frame, with the same positions.
  EXPECT_EQ(Step(), "start 100,100 300,500 | pinch 100,100 300,500");
  in.Move(1, {350, 550});
  EXPECT_EQ(Step(), "pinch 100,100 350,550");
  in.Down(2, {700, 700});
  EXPECT_EQ(Step(), "end");
  EXPECT_FALSE(detector->IsPinching());
  in.Move(0, {120, 100});
  EXPECT_EQ(Step(), "");
  in.Up(2, {700, 700});
  Step();  // the lifted finger is still reported in the frame it lifts
  EXPECT_EQ(Step(), "start 120,100 350,550 | pinch 120,100 350,550") << "a new pinch with the two left";

  // Fingers that cross keep their touch order: the positions follow it, with no new start.
  in.Move(0, {350, 550});
  in.Move(1, {120, 100});
  EXPECT_EQ(Step(), "pinch 350,550 120,100");
  in.Up(0, {350, 550});
  in.Up(1, {120, 100});
  EXPECT_EQ(Step(), "pinch 350,550 120,100") << "both still reported as they lift";
  EXPECT_EQ(Step(), "end");
  EXPECT_EQ(Step(), "");
}

TEST_F(Pinches, WithoutAnOnPinchSubscriberNothingHappensAndTheStateWaits) {
  SubscribeStartAndEnd();
  in.Down(0, {100, 100});
  in.Down(1, {300, 500});
  EXPECT_EQ(Step(), "") << "start and end subscribers alone get nothing";
  EXPECT_FALSE(detector->IsPinching());

  SubscribePinch();
  // The fingers have been down since an earlier frame, yet the start is reported now, with the
  // first frame that has an OnPinch subscriber.
  EXPECT_EQ(Step(), "start 100,100 300,500 | pinch 100,100 300,500");
  detector->OnPinch().Remove(pinch);
  in.Up(1, {300, 500});
  // This frame still reports the lifted finger; the next one sees a single touch, which would end
  // a pinch that had a subscriber.
  Step();
  EXPECT_EQ(Step(), "");
  EXPECT_TRUE(detector->IsPinching()) << "the pinch ends only once OnPinch has a subscriber again";
  detector->OnPinch().Add(pinch);
  EXPECT_EQ(Step(), "end");
}

TEST_F(Pinches, TheWheelStandsInForAPinchOnlyWhenAsked) {
  SubscribeStartAndEnd();
  SubscribePinch();
  in.MouseMove({500, 800});
  in.Wheel(4.f);
  EXPECT_EQ(Step(), "") << "the frame does not simulate";
  detector->SimulatePinchWithMouse();
  EXPECT_EQ(journal, "start 499,799 501,801 | pinch 499,799 505,805 | end");
  journal.clear();
  EXPECT_FALSE(detector->IsPinching());

  // Exactly Epsilon in either direction still counts as a wheel at rest, so the limit itself
  // belongs to the quiet range.
  for (float still : {0.f, Mathf::Epsilon, -Mathf::Epsilon}) {
    in.Wheel(still);
    Step();
    detector->SimulatePinchWithMouse();
    EXPECT_EQ(journal, "") << still;
  }
  in.Wheel(-2.f);
  Step();
  detector->SimulatePinchWithMouse();
  // Turning the other way gives 501 - 2 = 499 and 801 - 2 = 799, so the second finger ends up on
  // the first.
  EXPECT_EQ(journal, "start 499,799 501,801 | pinch 499,799 499,799 | end");
}

}  // namespace Lanternfold::GestureDetector::Tests
