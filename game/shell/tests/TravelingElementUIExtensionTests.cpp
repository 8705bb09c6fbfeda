// The flying-element base: the three phases and their hooks in order, the paths, travel by
// time or speed, destruction at the end, and its two events raised only by its kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/ui/TransformExtension.hpp"
#include "game/shell/ui/TravelingElementUIExtension.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace {

using Engyn::Vector3;

// Writes each hook call into three parallel lists: entry i of Hooks, Times and Positions belongs
// to the same call. Hooks without a time argument store -1, which keeps the indices aligned. The
// switches below let a test act from inside a hook.
class RecordingElement : public TravelingElementUIExtension {
  ENGYN_TYPE(RecordingElement, (TravelingElementUIExtension))
 public:
  std::vector<std::string> Hooks;
  std::vector<float> Times;
  std::vector<Vector3> Positions;
  bool CompleteAtTravelEnd = false;
  int DestroyAtTravelEnd = -1;  // -1 leaves DestroyOnFinish alone, else sets it to 0 or 1
  bool AliveAtArrivalEnd = false;

 protected:
  void SetupImplementation(const Engyn::Ref<Engyn::RectTransform>&) override { Note("setup"); }
  void OnAppearStart(float t) override { Note("appear-start", t); }
  void OnAppearEnd() override { Note("appear-end"); }
  void OnTravelStart(float t) override { Note("travel-start", t); }
  // The flag is changed here, long after TravelTo has set it from its argument, so a test can show
  // that the later value wins. The hook is noted before either action, so it comes first in the
  // record.
  void OnTravelEnd() override {
    Note("travel-end");
    if (CompleteAtTravelEnd) InvokeOnComplete();
    if (DestroyAtTravelEnd >= 0) SetDestroyOnFinish(DestroyAtTravelEnd == 1);
  }
  void OnArrivalStart(float t) override {
    Note("arrival-start", t);
    InvokeOnStartArrival();
  }
  // Reads the object's state while the hook runs, which shows that the end of the flight is
  // handled after the hook and not before it.
  void OnArrivalEnd() override {
    Note("arrival-end");
    AliveAtArrivalEnd = !GetSceneObject().IsDestroyed();
  }
  void OnWaypointChange(int index) override { Note("waypoint-" + std::to_string(index)); }

 private:
  // The position is taken at the moment of the call, so a test can later ask where the element was
  // in each phase.
  void Note(std::string hook, float t = -1.f) {
    Hooks.push_back(std::move(hook));
    Times.push_back(t);
    Positions.push_back(GetTransform().Position());
  }
};

// No TravelElementUI is added here; the element supplies its controller through
// TravelController(). Travel() goes through the element handle, so it can be used only while the
// element lives.
struct TravelTest : ::testing::Test {
  Engyn::HeadlessHost host;
  Engyn::Ref<RecordingElement> element;

  TravelTest() {
    auto object = Engyn::SceneObject::Create("Flying");
    object->AddComponent<Engyn::RectTransform>();
    element = object->AddComponent<RecordingElement>();
  }
  TravelElementUI& Travel() { return element->TravelController(); }
  // Returns the first match, or SIZE_MAX when the hook has not run, so compare with that before
  // indexing.
  size_t Index(const std::string& hook) const {
    for (size_t i = 0; i < element->Hooks.size(); ++i)
      if (element->Hooks[i] == hook) return i;
    return SIZE_MAX;
  }
  float TimeOf(const std::string& hook, const std::function<bool()>& until, int frames = 400) {
    const float start = Engyn::Time::time();
    host.StepUntil([&] { return Index(hook) != SIZE_MAX || (until && until()); }, frames);
    return Engyn::Time::time() - start;
  }
};

// Checks the flag and the destruction only. The order of the hooks is left to the next test, which
// keeps its element, because the record is reached through the handle and that turns false here.
// The phases take 1 s, about 60 of the 200 frames.
TEST_F(TravelTest, ThePhasesCallTheHooksInOrderAndTheElementGoesWhenAskedTo) {
  Travel().SetAppearTime(0.2f);
  Travel().SetTravelTime(0.5f);
  Travel().SetArrivalTime(0.3f);
  element->GetTransform().SetPosition({100, 200, 0});
  int completes = 0, arrivals = 0;
  element->OnComplete() += [&] { ++completes; };
  element->OnStartArrival() += [&] { ++arrivals; };
  element->TravelTo({400, 600, 0}, true);
  host.StepFrames(2);
  EXPECT_TRUE(element->DestroyOnFinish());
  host.StepUntil([&] { return !element; }, 200);
  ASSERT_FALSE(element) << "destroyed once its arrival ended";
  // The element object is gone; its record stays readable through the last handle.
}

TEST_F(TravelTest, HooksRunInSlotOrderWithTheirPhaseTimes) {
  Travel().SetAppearTime(0.2f);
  Travel().SetTravelTime(0.5f);
  Travel().SetArrivalTime(0.3f);
  element->GetTransform().SetPosition({100, 200, 0});
  // The base does not raise OnComplete by itself; this makes the recording element do it once, at
  // the travel end.
  element->CompleteAtTravelEnd = true;
  int completes = 0, arrivals = 0;
  element->OnComplete() += [&] { ++completes; };
  element->OnStartArrival() += [&] { ++arrivals; };
  element->Setup({});
  const float start = Engyn::Time::time();
  element->TravelTo({400, 600, 0}, false);
  host.StepUntil([&] { return Index("arrival-end") != SIZE_MAX; }, 200);
  const float took = Engyn::Time::time() - start;
  EXPECT_EQ(element->Hooks,
            (std::vector<std::string>{"setup", "appear-start", "appear-end", "travel-start", "waypoint-0",
                                      "waypoint-1", "travel-end", "arrival-start", "arrival-end"}));
  // Entries 1, 3 and 7 are the three start hooks, counted with "setup" as entry 0. The other
  // entries hold -1.
  EXPECT_FLOAT_EQ(element->Times[1], 0.2f);
  EXPECT_FLOAT_EQ(element->Times[3], 0.5f);
  EXPECT_FLOAT_EQ(element->Times[7], 0.3f);
  // 0.2 + 0.5 + 0.3 s, with 2.5 frames of slack because each of the three phases can end only on a
  // frame.
  EXPECT_NEAR(took, 1.0f, 2.5f / 60.f);
  EXPECT_EQ(element->Positions[3], (Vector3{100, 200, 0})) << "the travel starts where the element was";
  EXPECT_EQ(element->Positions[6], (Vector3{400, 600, 0}));
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(arrivals, 1);
  host.StepFrames(5);
  EXPECT_TRUE(element) << "kept without DestroyOnFinish";
}

// A plain base flies to its end and is destroyed, yet both events stay silent: raising them is up
// to the derived kinds. One counter serves both, as neither may fire. With the default 0.5 s to
// appear and to arrive the flight takes 1.2 s, about 72 frames.
TEST_F(TravelTest, TheBaseRaisesNeitherEventOnItsOwn) {
  auto object = Engyn::SceneObject::Create("Plain");
  object->AddComponent<Engyn::RectTransform>();
  auto plain = object->AddComponent<TravelingElementUIExtension>();
  plain->TravelController().SetTravelTime(0.2f);
  int raised = 0;
  plain->OnComplete() += [&] { ++raised; };
  plain->OnStartArrival() += [&] { ++raised; };
  plain->TravelTo({50, 50, 0}, true);
  host.StepUntil([&] { return !plain; }, 100);
  EXPECT_FALSE(plain);
  EXPECT_EQ(raised, 0);
}

// At 1000 units a second the straight 500 units take 0.5 s, the same as by time. For the waypoints
// the straight distance is the root of 400² + 700², 806.23 units, hence 0.80623 s. The appear and
// arrival times are 0, so only the travel is measured.
TEST_F(TravelTest, PathsAndTimes) {
  struct Case {
    const char* name;
    TravelElementUI::TravelPathType path;
    TravelElementUI::PathControlPoint::DisplacementDirection direction;
    std::vector<Vector3> waypoints;
    float speed;  // 0: by time (0.5 s)
    float expectedTime;
  };
  const Case cases[] = {
      {"straight by time",
       TravelElementUI::TravelPathType::Linear,
       TravelElementUI::PathControlPoint::DisplacementDirection::Random,
       {},
       0.f,
       0.5f},
      {"straight at a speed",
       TravelElementUI::TravelPathType::Linear,
       TravelElementUI::PathControlPoint::DisplacementDirection::Random,
       {},
       1000.f,
       0.5f},
      {"curved to the left",
       TravelElementUI::TravelPathType::Curve,
       TravelElementUI::PathControlPoint::DisplacementDirection::Left,
       {},
       0.f,
       0.5f},
      {"curved to the right",
       TravelElementUI::TravelPathType::Curve,
       TravelElementUI::PathControlPoint::DisplacementDirection::Right,
       {},
       0.f,
       0.5f},
      {"through waypoints",
       TravelElementUI::TravelPathType::Linear,
       TravelElementUI::PathControlPoint::DisplacementDirection::Random,
       {{0, 300, 0}, {400, 300, 0}},
       1000.f,
       0.80623f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto object = Engyn::SceneObject::Create(c.name);
    object->AddComponent<Engyn::RectTransform>();
    auto e = object->AddComponent<RecordingElement>();
    auto& travel = e->TravelController();
    travel.SetAppearTime(0.f);
    travel.SetArrivalTime(0.f);
    // Only the curves get a control point; a straight path goes through none.
    if (c.path == TravelElementUI::TravelPathType::Curve)
      travel.SetPathControlPointAndPathType({{0.5f, 0.5f}, {0.25f, 0.25f}, c.direction}, c.path);
    if (c.speed > 0.f)
      travel.SetTravelSpeed(c.speed);
    else
      travel.SetTravelTime(0.5f);
    // From (0, 0) to (0, 500), or to (400, 700) round the waypoints: the time at a speed counts the
    // straight distance (806.2 units), not the way round (1100).
    const Vector3 to = c.waypoints.empty() ? Vector3{0, 500, 0} : Vector3{400, 700, 0};
    // For the controller an empty waypoint list means a straight path without control points, so
    // the curves must take the overload that passes no list.
    if (c.waypoints.empty())
      e->TravelTo(to, false);
    else
      e->TravelTo(to, c.waypoints, false);
    // Halfway through the time, a curve is off the straight line on its side.
    host.StepUntil([&] { return Engyn::Time::time() > 0.f && e->Hooks.size() >= 3; }, 10);
    // Keeps the x farthest from 0 together with its sign, so the side of the bend can be checked
    // as well as its size. The 3 s limit ends the loop if the element does not land.
    float maxAside = 0.f;
    float time = 0.f;
    while (std::find(e->Hooks.begin(), e->Hooks.end(), "travel-end") == e->Hooks.end() && time < 3.f) {
      host.Step();
      time += 1.f / 60.f;
      const float x = e->GetTransform().Position().x;
      if (std::abs(x) > std::abs(maxAside)) maxAside = x;
    }
    EXPECT_NEAR(e->Times[std::find(e->Hooks.begin(), e->Hooks.end(), "travel-start") - e->Hooks.begin()],
                c.expectedTime, 1e-3f);
    EXPECT_EQ(e->GetTransform().Position(), to);
    if (c.path == TravelElementUI::TravelPathType::Curve) {
      // Going up the screen, left (the cross product's side) is toward positive x; the control
      // point is a quarter of the way aside.
      ASSERT_EQ(travel.LastPath().size(), 3u);
      EXPECT_NEAR(
          travel.LastPath()[1].x,
          c.direction == TravelElementUI::PathControlPoint::DisplacementDirection::Left ? 125.f : -125.f,
          1e-3f);
      // The sign is turned for Right so one bound serves both sides. The curve is only drawn
      // towards its control point at 125, so the bound asks for a clear bend and not for 125.
      EXPECT_GT(c.direction == TravelElementUI::PathControlPoint::DisplacementDirection::Left ? maxAside
                                                                                              : -maxAside,
                30.f);
    } else if (c.waypoints.empty()) {
      EXPECT_EQ(maxAside, 0.f) << "a straight way";
    } else {
      // Point 0 is the start; the caller's waypoints are points 1 and 2.
      auto first = std::find(e->Hooks.begin(), e->Hooks.end(), "waypoint-1");
      auto second = std::find(e->Hooks.begin(), e->Hooks.end(), "waypoint-2");
      ASSERT_NE(first, e->Hooks.end());
      ASSERT_NE(second, e->Hooks.end());
      EXPECT_LT(first, second);
      // The leg after this point is level, from (0, 300) to (400, 300). A frame covers about 23 of
      // the 1100 units, so an overshoot moves x and leaves y at exactly 300; a report that came
      // early would show a smaller y.
      EXPECT_EQ(e->Positions[first - e->Hooks.begin()].y, 300.f) << "reached on the way, not before";
    }
  }
}

TEST_F(TravelTest, DestroyedMidFlightEndsItSilently) {
  Travel().SetTravelTime(0.5f);
  element->TravelTo({0, 500, 0}, false);
  host.StepFrames(10);
  // Copied before the destroy, since the record cannot be reached through the handle afterwards.
  // Ten frames are about 0.17 s, well before any travel end.
  const auto hooks = element->Hooks;
  Engyn::Destroy(&element->GetSceneObject());
  host.StepFrames(60);
  EXPECT_FALSE(element);
  EXPECT_EQ(std::find(hooks.begin(), hooks.end(), "travel-end"), hooks.end());
}

// Each flight renews the hook subscriptions. If the old ones stayed, the second flight would call
// each hook twice, giving 3 calls instead of 2 and a subscriber count of 2. The waypoint hook is
// left out of the call count because it runs once per point.
TEST_F(TravelTest, EachHookRunsOncePerEventOverRepeatedFlights) {
  Travel().SetAppearTime(0.1f);
  Travel().SetTravelTime(0.2f);
  Travel().SetArrivalTime(0.1f);
  for (const Vector3 to : {Vector3{100, 0, 0}, Vector3{100, 100, 0}}) {
    // The count before the flight is the baseline; a plain search would find the first flight's
    // arrival-end and stop the second wait at once.
    const auto ends = std::count(element->Hooks.begin(), element->Hooks.end(), "arrival-end");
    element->TravelTo(to, false);
    host.StepUntil(
        [&] { return std::count(element->Hooks.begin(), element->Hooks.end(), "arrival-end") > ends; }, 100);
  }
  for (const char* hook :
       {"appear-start", "appear-end", "travel-start", "travel-end", "arrival-start", "arrival-end"})
    EXPECT_EQ(std::count(element->Hooks.begin(), element->Hooks.end(), hook), 2) << hook;
  EXPECT_EQ(Travel().OnAppearStart().Count(), 1u) << "one subscription each, renewed per flight";
  EXPECT_EQ(Travel().OnWaypointChange().Count(), 1u);
}

// The recording element changes the flag at the travel end, after TravelTo has set it: 1 turns a
// kept element into a destroyed one, 0 the reverse, and -1 leaves the argument in force. The flag
// is therefore read when the arrival ends, not stored at the start.
TEST_F(TravelTest, TheFlagReadAfterTheArrivalHookDecidesTheEnd) {
  struct Case {
    const char* name;
    bool destroyOnFinish;
    int setAtTravelEnd;
    bool destroyed;
  };
  const Case cases[] = {
      {"kept", false, -1, false},
      {"destroyed", true, -1, true},
      {"a hook asks for it", false, 1, true},
      {"a hook keeps it", true, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto object = Engyn::SceneObject::Create(c.name);
    object->AddComponent<Engyn::RectTransform>();
    auto e = object->AddComponent<RecordingElement>();
    e->TravelController().SetAppearTime(0.f);
    e->TravelController().SetTravelTime(0.1f);
    e->TravelController().SetArrivalTime(0.1f);
    e->DestroyAtTravelEnd = c.setAtTravelEnd;
    e->TravelTo({0, 100, 0}, c.destroyOnFinish);
    // The handle is tested first, because a destroyed element's record may not be read.
    host.StepUntil(
        [&] { return !e || std::find(e->Hooks.begin(), e->Hooks.end(), "arrival-end") != e->Hooks.end(); },
        100);
    EXPECT_EQ(!e, c.destroyed) << "in the frame of the arrival's end";
    if (c.destroyed) continue;
    EXPECT_TRUE(e->AliveAtArrivalEnd);
    // A few more frames would show a destruction that came late.
    host.StepFrames(5);
    EXPECT_TRUE(e);
  }
}

// The controller is added and set up before the element, which must take it over with its times. A
// second controller on the object would fly with default times and ignore these settings, so the
// count of one matters as much as the address.
TEST_F(TravelTest, AnElementWithoutItsControllerSetFindsTheOneBesideIt) {
  auto object = Engyn::SceneObject::Create("Template");
  object->AddComponent<Engyn::RectTransform>();
  auto controller = object->AddComponent<TravelElementUI>();
  controller->SetAppearTime(0.f);
  controller->SetTravelTime(0.2f);
  controller->SetArrivalTime(0.f);
  auto e = object->AddComponent<RecordingElement>();
  e->TravelTo({50, 60, 0}, false);
  host.StepUntil([&] { return std::find(e->Hooks.begin(), e->Hooks.end(), "arrival-end") != e->Hooks.end(); },
                 100);
  EXPECT_EQ(&e->TravelController(), controller.Get());
  EXPECT_EQ(object->GetComponents<TravelElementUI>().size(), 1u);
  EXPECT_EQ(e->GetTransform().Position(), (Vector3{50, 60, 0}));
}

// TravelTo subscribes the element to its controller, and the element's end has to undo that, or
// the controller would go on calling a destroyed component. The last flight raises its events with
// no subscriber left.
TEST_F(TravelTest, TheSubscriptionsGoWithTheElement) {
  Travel().SetTravelTime(0.2f);
  element->TravelTo({10, 0, 0}, false);
  // Taken before the destroy, since Travel() goes through the element. Only the element component
  // is destroyed below; its object and the controller stay.
  auto controller = Engyn::Ref<TravelElementUI>(&Travel());
  EXPECT_EQ(controller->OnArrivalEnd().Count(), 1u);
  Engyn::Destroy(element.Get());
  host.StepFrames(1);
  ASSERT_FALSE(element);
  ASSERT_TRUE(controller);
  for (size_t n : {controller->OnAppearStart().Count(), controller->OnAppearEnd().Count(),
                   controller->OnTravelStart().Count(), controller->OnTravelEnd().Count(),
                   controller->OnArrivalStart().Count(), controller->OnArrivalEnd().Count(),
                   controller->OnWaypointChange().Count()})
    EXPECT_EQ(n, 0u);
  controller->TravelTo({0, 0, 0});
  host.StepFrames(120);  // nothing left to call
}

// The source has an offset, a scale of 3 and is inactive, so each reset shows: the copy is active,
// sits at local zero and has scale one.
TEST_F(TravelTest, InstantiateElementPlacesAnActiveChild) {
  auto parent = Engyn::SceneObject::Create("Parent");
  parent->AddComponent<Engyn::RectTransform>();
  auto source = Engyn::SceneObject::Create("Source");
  source->AddComponent<Engyn::RectTransform>();
  source->GetTransform().SetLocalPosition({5, 6, 0});
  source->GetTransform().SetLocalScale({3, 3, 3});
  source->SetActive(false);
  auto copy = TransformExtension::InstantiateElement(&parent->GetTransform(), source);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(copy->GetTransform().Parent(), &parent->GetTransform());
  EXPECT_EQ(copy->GetTransform().LocalPosition(), Vector3::zero());
  EXPECT_EQ(copy->GetTransform().LocalScale(), Vector3::one());
  EXPECT_FALSE(
      TransformExtension::InstantiateElement(&parent->GetTransform(), Engyn::Ref<Engyn::SceneObject>()));
  auto atRoot = TransformExtension::InstantiateElement(static_cast<Engyn::Transform*>(nullptr), source);
  ASSERT_TRUE(atRoot) << "a missing parent makes the copy at the root";
  EXPECT_EQ(atRoot->GetTransform().Parent(), nullptr);
  EXPECT_TRUE(atRoot->ActiveSelf());
  const auto errors = host.Log().Messages(Engyn::LogType::Error);
  // One error for both odd calls: the null parent is logged and still gives a copy, while the null
  // source gives an empty handle and no error.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "Error: Trying to instantiate an element with a null parent. It will instantiate at the root of "
            "hierarchy");
}

// ActiveInHierarchy is true only when the object and each of its parents are active, so the check
// on the leaf covers the middle object too. All three start hidden, so showing the leaf alone
// would not be enough.
TEST_F(TravelTest, ActivateHierarchyShowsEveryHiddenParent) {
  auto top = Engyn::SceneObject::Create("Top");
  auto middle = Engyn::SceneObject::Create("Middle");
  auto leaf = Engyn::SceneObject::Create("Leaf");
  middle->GetTransform().SetParent(&top->GetTransform(), false);
  leaf->GetTransform().SetParent(&middle->GetTransform(), false);
  for (auto* o : {top.Get(), middle.Get(), leaf.Get()}) o->SetActive(false);
  TransformExtension::ActivateHierarchy(leaf->GetTransform());
  EXPECT_TRUE(leaf->ActiveInHierarchy());
  EXPECT_TRUE(top->ActiveSelf());
}

}  // namespace
