// The travelling element on its own: its events and their arguments, the travel time by time or
// speed, generated control points, the trail, the phase effects and flights started from a
// listener.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/shell/ui/TravelElementUI.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

using Engyn::Vector3;
using Side = TravelElementUI::PathControlPoint::DisplacementDirection;

// Notes each controller event with the engine time it came at; tests fly an element, step the host
// and read the list. The host is declared first because members are built in order, so it exists
// before the canvas object and outlasts the handles. The listeners capture this fixture and may
// only run while it lives.
struct TravelElementTest : ::testing::Test {
  Engyn::HeadlessHost host;
  Engyn::Ref<Engyn::SceneObject> canvas = Engyn::SceneObject::Create("Canvas");
  Engyn::Ref<TravelElementUI> travel;
  std::vector<std::string> events;
  std::vector<float> eventTimes;
  std::vector<Engyn::Ref<Engyn::SceneObject>> templates;  // a template lives while it is held

  // Only the first call adds the Canvas; later ones put another element under it and point travel
  // at the newest. Listening starts before a test adds its own callbacks, so an event is already
  // noted when such a callback runs.
  TravelElementUI& Make(const char* name = "Flying") {
    if (!canvas->GetComponent<Engyn::Canvas>()) canvas->AddComponent<Engyn::Canvas>();
    auto object = Engyn::SceneObject::Create(name, canvas->GetTransform());
    object->AddComponent<Engyn::RectTransform>();
    travel = object->AddComponent<TravelElementUI>();
    Listen(*travel, "");
    return *travel;
  }
  void Listen(TravelElementUI& t, const std::string& prefix) {
    // The prefix is captured by value because the handlers run after the parameter is gone.
    auto note = [this, prefix](std::string e) {
      events.push_back(prefix + e);
      eventTimes.push_back(Engyn::Time::time());
    };
    t.OnAppearStart() += [note](float s) { note("appear-start " + Text(s)); };
    t.OnAppearEnd() += [note] { note("appear-end"); };
    t.OnTravelStart() += [note](float s) { note("travel-start " + Text(s)); };
    t.OnTravelEnd() += [note] { note("travel-end"); };
    t.OnArrivalStart() += [note](float s) { note("arrival-start " + Text(s)); };
    t.OnArrivalEnd() += [note] { note("arrival-end"); };
    t.OnWaypointChange() += [note](int i) { note("point " + std::to_string(i)); };
  }
  // Seconds become whole hundredths, so 0.5 reads "50". Rounding keeps a float just below 0.3 from
  // reading "29".
  static std::string Text(float s) { return std::to_string(static_cast<int>(std::lround(s * 100.f))); }
  // Searches everything since the last clear, so waiting for the same event a second time needs a
  // clear in between.
  bool Has(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
  // Gives the time of the first match, or -1 when the event did not come. The index is shared with
  // eventTimes, so the result holds only while both lists have grown together; clearing events
  // alone breaks the pairing.
  float TimeOf(const std::string& e) const {
    auto it = std::find(events.begin(), events.end(), e);
    return it == events.end() ? -1.f : eventTimes[static_cast<size_t>(it - events.begin())];
  }
  // The child loops and would emit without end, so when a test sees the sparks stop, the element
  // has stopped them.
  Engyn::Ref<Engyn::Transform> EffectTemplate(const char* name) {
    auto fx = templates.emplace_back(Engyn::SceneObject::CreateTemplate(name));
    Engyn::Ref<Engyn::Transform> root = fx->AddComponent<Engyn::RectTransform>();
    auto child = Engyn::SceneObject::Create("Sparks", fx->GetTransform());
    auto ps = child->AddComponent<Engyn::ParticleSystem>();
    ps->SetLoop(true);
    ps->SetRateOverTime(30.f);
    return root;
  }
  Engyn::Ref<Engyn::RectTransform> Container() {
    auto c = Engyn::SceneObject::Create("Fx", canvas->GetTransform());
    return c->AddComponent<Engyn::RectTransform>();
  }
};

// The default phases add up to 0.5 + 1 + 0.5 = 2 s, about 120 frames. The distance of 500 units
// plays no part, since no speed is set.
TEST_F(TravelElementTest, WithTheDefaultsTheEventsComeInOrderWithThePhaseTimes) {
  TravelElementUI& t = Make();
  t.GetTransform().SetPosition({0, 0, 0});
  const float start = Engyn::Time::time();
  t.TravelTo({300, 400, 0});
  host.StepUntil([&] { return Has("arrival-end"); }, 300);
  EXPECT_EQ(events, (std::vector<std::string>{"appear-start 50", "appear-end", "travel-start 100", "point 0",
                                              "point 1", "travel-end", "arrival-start 50", "arrival-end"}));
  // A phase can end only on a frame, so each may run over a little and delay the next. The
  // tolerance grows with the phases passed: 0.025, 0.05 and 0.075 s.
  const float frame = 1.5f / 60.f;
  EXPECT_NEAR(TimeOf("appear-end") - start, 0.5f, frame);
  EXPECT_NEAR(TimeOf("travel-end") - start, 1.5f, 2 * frame);
  EXPECT_NEAR(TimeOf("arrival-end") - start, 2.0f, 3 * frame);
  EXPECT_EQ(t.GetTransform().Position(), (Vector3{300, 400, 0}));
  EXPECT_EQ(t.Origin(), (Vector3{0, 0, 0}));
  EXPECT_FALSE(t.Travelling());
}

// Two waypoints give four reports, since the start is point 0 and the target is the last. The path
// is 100 + 300 + 424.3 units long and takes 30 frames, about 27.5 units each, which the bound of
// 28 just covers.
TEST_F(TravelElementTest, EveryPathPointReachedIsReportedInOrder) {
  TravelElementUI& t = Make();
  t.SetAppearTime(0.f);
  t.SetArrivalTime(0.f);
  t.SetTravelTime(0.5f);
  std::vector<Vector3> reachedAt;
  t.OnWaypointChange() += [&](int) { reachedAt.push_back(t.GetTransform().Position()); };
  t.TravelTo({400, 0, 0}, std::vector<Vector3>{{100, 0, 0}, {100, 300, 0}});
  host.StepUntil([&] { return Has("arrival-end"); }, 100);
  EXPECT_EQ(events,
            (std::vector<std::string>{"appear-start 0", "appear-end", "travel-start 50", "point 0", "point 1",
                                      "point 2", "point 3", "travel-end", "arrival-start 0", "arrival-end"}));
  ASSERT_EQ(reachedAt.size(), 4u);
  // Each point is reported on the frame that reaches it: within a frame's way (a thirtieth of the path, under
  // 28 units).
  const Vector3 points[] = {{0, 0, 0}, {100, 0, 0}, {100, 300, 0}, {400, 0, 0}};
  for (int i = 0; i < 4; ++i) EXPECT_LT(Engyn::Vector3::Distance(reachedAt[i], points[i]), 28.f) << i;
  // Past this corner the path climbs at x = 100, so an overshoot shows in y only. A smaller x
  // would mean the point was reported too early.
  EXPECT_GE(reachedAt[1].x, 100.f - 1e-3f) << "not before";
  EXPECT_EQ(reachedAt[3], points[3]);
}

// The time is the straight distance over the speed: 400 / 200 = 2 s. Round the waypoints it is
// 1000 units, yet the time stays 2 s, so the element moves faster there. An unusable speed gives a
// time of 0 and one warning.
TEST_F(TravelElementTest, TheTravelTimeAtASpeedCountsTheStraightDistance) {
  struct Case {
    const char* name;
    float speed;
    Vector3 to;
    std::optional<std::vector<Vector3>> waypoints;
    float expected;
    bool warns;
  };
  // 400 divided by infinity is already 0, so only the warning tells that case apart. NaN compares
  // false with every number, so a check such as speed <= 0 would not catch it.
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"200 over 400 units", 200.f, {400, 0, 0}, std::nullopt, 2.f, false},
      {"the same round waypoints",
       200.f,
       {400, 0, 0},
       std::vector<Vector3>{{0, 300, 0}, {400, 300, 0}},
       2.f,
       false},
      {"to where it is", 200.f, {0, 0, 0}, std::nullopt, 0.f, false},
      {"speed 0", 0.f, {400, 0, 0}, std::nullopt, 0.f, true},
      {"a negative speed", -5.f, {400, 0, 0}, std::nullopt, 0.f, true},
      {"a speed that is not a number", std::nanf(""), {400, 0, 0}, std::nullopt, 0.f, true},
      {"an endless speed", inf, {400, 0, 0}, std::nullopt, 0.f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An arrival-end left from the case before would end the wait at once, and old warnings would
    // add to the count.
    events.clear();
    host.Log().Clear();
    TravelElementUI& t = Make(c.name);
    t.SetAppearTime(0.f);
    t.SetArrivalTime(0.f);
    t.SetTravelSpeed(c.speed);
    t.GetTransform().SetPosition({0, 0, 0});
    t.TravelTo(c.to, c.waypoints);
    EXPECT_NEAR(t.TravelTime(), c.expected, 1e-5f);
    host.StepUntil([&] { return Has("arrival-end"); }, 200);
    EXPECT_TRUE(Has("arrival-end")) << "the flight always lands";
    EXPECT_EQ(t.GetTransform().Position(), c.to);
    EXPECT_EQ(host.Log().Messages(Engyn::LogType::Warning).size(), c.warns ? 1u : 0u);
  }
}

// The point lies at length * a along the way, 150 to 350 of 500 units, and length * 0.2 = 100
// aside, with the sign set by the side. The test seeds the generator, flies, then seeds it again
// and repeats the draws to work out the same point.
TEST_F(TravelElementTest, ControlPointsAreDrawnInOrderToTheirSide) {
  // Going towards +x the cross product's side is -y: Left (a positive range) is below the line.
  struct Case {
    const char* name;
    Side side;
    Vector3 to;
    float expectedY;  // the point's y for a draw of 0.2 aside; 0 for Random (checked by replay)
  };
  const Case cases[] = {
      {"left towards +x", Side::Left, {500, 0, 0}, -100.f},
      {"right towards +x", Side::Right, {500, 0, 0}, 100.f},
      {"random towards +x", Side::Random, {500, 0, 0}, 0.f},
      {"to where it is", Side::Left, {0, 0, 0}, 0.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TravelElementUI& t = Make(c.name);
    t.SetAppearTime(0.f);
    // Equal ends fix the share aside at 0.2, so the expected y can stand in the table. The range
    // is still drawn, hence the replay draws it too.
    t.SetPathControlPointAndPathType({{0.3f, 0.7f}, {0.2f, 0.2f}, c.side},
                                     TravelElementUI::TravelPathType::Curve);
    t.GetTransform().SetPosition({0, 0, 0});
    // Seeded right before the flight. With an appear time of 0 the path is built inside TravelTo,
    // so it can be read without stepping a frame.
    Engyn::Random::InitState(42);
    t.TravelTo(c.to);
    ASSERT_EQ(t.LastPath().size(), 3u);
    const Vector3 point = t.LastPath()[1];
    // The same draws again: a along, b aside, then r for Random only.
    Engyn::Random::InitState(42);
    const float a = Engyn::Random::Range(0.3f, 0.7f);
    const float b = Engyn::Random::Range(0.2f, 0.2f);
    const float length = c.to.Magnitude();
    float y = c.expectedY;
    // One more draw picks the side: above 0.5 is negative, like Left. A draw of 0.8 gives -1 * 500
    // * 0.2 = -100.
    if (c.side == Side::Random) y = (Engyn::Random::Range(0.f, 1.f) > 0.5f ? -1.f : 1.f) * length * b;
    const float afterwards = Engyn::Random::Value();
    EXPECT_NEAR(point.x, length * a, 1e-3f);
    EXPECT_NEAR(point.y, y, 1e-3f);
    Engyn::Random::InitState(42);
    for (int i = 0; i < (c.side == Side::Random ? 3 : 2); ++i) Engyn::Random::Value();
    EXPECT_EQ(Engyn::Random::Value(), afterwards) << "no other draw";
    if (c.to == Vector3{}) {
      EXPECT_EQ(point, Vector3{}) << "a zero distance puts every point at the origin";
    }
  }
}

// The control point set here would make a path of three points. A waypoint list replaces it even
// when empty, and so does clearing the control points, which leaves the start and the target.
TEST_F(TravelElementTest, WaypointsOrNoControlPointsLeaveTheGeneratedPointsOut) {
  TravelElementUI& t = Make();
  t.SetPathControlPointAndPathType({{0.5f, 0.5f}, {0.2f, 0.2f}, Side::Left},
                                   TravelElementUI::TravelPathType::Linear);
  t.TravelTo({100, 0, 0}, std::vector<Vector3>{});
  EXPECT_EQ(t.LastPath().size(), 0u) << "built when the travel starts";
  host.StepUntil([&] { return Has("travel-start 100"); }, 100);
  EXPECT_EQ(t.LastPath().size(), 2u) << "an empty waypoint list is a straight path";
  t.SetPathControlPoints({});
  // Otherwise the wait would end at once on the first flight's travel-start.
  events.clear();
  t.TravelTo({0, 0, 0});
  host.StepUntil([&] { return Has("travel-start 100"); }, 100);
  EXPECT_EQ(t.LastPath().size(), 2u);
}

// Point k of n has the width end + (start - end) * k / (n - 1): 3, 0 and 4 points give 0, 1, 2, 3.
// One point has no segment and would make that divisor zero, so nothing is drawn.
TEST_F(TravelElementTest, TheTrailNarrowsFromTheElementToItsTail) {
  struct Case {
    const char* name;
    float start, end;
    int count;
    std::vector<float> widths;  // from the tail to the element once the queue is full
  };
  const Case cases[] = {
      {"start 3, end 0, 4 points", 3.f, 0.f, 4, {0.f, 1.f, 2.f, 3.f}},
      {"equal widths", 2.f, 2.f, 3, {2.f, 2.f, 2.f}},
      {"one point draws nothing", 3.f, 0.f, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    TravelElementUI& t = Make(c.name);
    auto lineObject = Engyn::SceneObject::Create("Trail", t.GetTransform());
    lineObject->AddComponent<Engyn::RectTransform>();
    auto line = lineObject->AddComponent<Engyn::UILine>();
    t.SetTrailLine(line);
    t.SetTrail(c.start, c.end, c.count);
    t.SetAppearTime(0.f);
    t.SetTravelTime(1.f);
    t.TravelTo({600, 0, 0});
    // The predicate also keeps the largest point count it has seen, so a line that held too many
    // points for a moment is caught even if it is right when the wait ends.
    size_t most = 0;
    host.StepUntil(
        [&] {
          most = std::max(most, line->Points().size());
          return t.GetTransform().Position().x > 300.f;
        },
        100);
    ASSERT_EQ(line->Points().size(), c.widths.size());
    EXPECT_EQ(most, c.widths.size());
    for (size_t k = 0; k < c.widths.size(); ++k) EXPECT_NEAR(line->Points()[k].width, c.widths[k], 1e-4f);
    if (!c.widths.empty()) {
      // Drawn in the element's own space: its own position is the line's origin, the tail behind.
      EXPECT_NEAR(line->Points().back().position.x, 0.f, 1e-3f);
      EXPECT_LT(line->Points().front().position.x, -1.f);
    }
    host.StepUntil([&] { return Has("arrival-start 50"); }, 100);
    EXPECT_TRUE(line->Points().empty()) << "cleared at arrival";
    EXPECT_EQ(static_cast<int>(t.TrailPoints().size()), c.count)
        << "the queue keeps its points for the next flight";
  }
}

// Phases of no length finish inside TravelTo, so the whole list is compared before any frame is
// stepped. An effect lives as long as its phase, and a time of 0 sets no end, so both copies
// remain after half a second.
TEST_F(TravelElementTest, TimesOfZeroEndAtOnceAndKeepTheirEffects) {
  TravelElementUI& t = Make();
  auto container = Container();
  t.SetFxContainer(container);
  t.SetEffects(EffectTemplate("Appear"), {}, EffectTemplate("Arrival"));
  t.SetAppearTime(0.f);
  t.SetArrivalTime(0.f);
  t.SetTravelTime(0.f);
  t.TravelTo({250, 0, 0});
  EXPECT_EQ(events, (std::vector<std::string>{"appear-start 0", "appear-end", "travel-start 0", "point 0",
                                              "point 1", "travel-end", "arrival-start 0", "arrival-end"}))
      << "all within the call";
  EXPECT_EQ(t.GetTransform().Position(), (Vector3{250, 0, 0}));
  host.StepFrames(30);
  EXPECT_EQ(container->GetTransform().ChildCount(), 2) << "effects of no lifetime stay";
}

// The travel effect loops, so arrival has to destroy the copy or stop it. The other two go with
// their phases, which leaves no child in the container when it is destroyed and one when it is
// stopped.
TEST_F(TravelElementTest, TheTravelEffectStopsOrGoesAtArrival) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "stopped");
    events.clear();
    TravelElementUI& t = Make();
    // A new container for each pass keeps the first pass's stopped effect out of the second count.
    auto container = Container();
    t.SetFxContainer(container);
    t.SetEffects(EffectTemplate("Appear"), EffectTemplate("Travel"), EffectTemplate("Arrival"));
    t.SetDestroyTravelFXOnArrival(destroy);
    t.SetAppearTime(0.2f);
    t.SetTravelTime(0.3f);
    t.SetArrivalTime(0.2f);
    t.TravelTo({100, 100, 0});
    host.StepUntil([&] { return Has("travel-start 30"); }, 100);
    ASSERT_TRUE(t.TravelFX());
    auto travelFx = t.TravelFX();
    auto sparks = travelFx->GetSceneObject().GetComponentsInChildren<Engyn::ParticleSystem>();
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_TRUE(sparks[0]->IsEmitting());
    host.StepUntil([&] { return Has("arrival-end"); }, 100);
    host.StepFrames(10);
    if (destroy) {
      EXPECT_FALSE(travelFx);
    } else {
      ASSERT_TRUE(travelFx) << "kept, its particles dying out";
      EXPECT_FALSE(sparks[0]->IsPlaying());
    }
    // The appear and arrival effects live as long as their phases.
    EXPECT_EQ(container->GetTransform().ChildCount(), destroy ? 0 : 1);
  }
}

// The second TravelTo runs inside the first flight's travel-end, so its appear-start precedes the
// first arrival-start. It then needs 0.1 + 0.2 s to reach its own arrival, while the first arrival
// lasts 0.5 s; the two arrivals end about 0.5 and 0.8 s after the first landing.
TEST_F(TravelElementTest, AFlightAskedForAtTheTravelEndRunsBesideTheArrival) {
  TravelElementUI& t = Make();
  t.SetAppearTime(0.1f);
  t.SetTravelTime(0.2f);
  t.SetArrivalTime(0.5f);
  bool again = true;
  t.OnTravelEnd() += [&] {
    // exchange returns the old value and leaves false, so one more flight is started; without it
    // each travel end would start another.
    if (!std::exchange(again, false)) return;
    t.TravelTo({0, 200, 0});
  };
  t.TravelTo({200, 0, 0});
  host.StepUntil([&] { return std::count(events.begin(), events.end(), "arrival-end") == 2; }, 300);
  const std::vector<std::string> expected{
      "appear-start 10",  "appear-end",  "travel-start 20", "point 0", "point 1", "travel-end",
      "appear-start 10",  // the second flight first
      "arrival-start 50", "appear-end",  "travel-start 20", "point 0", "point 1", "travel-end",
      "arrival-start 50", "arrival-end", "arrival-end"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(t.Origin(), (Vector3{200, 0, 0}));
  EXPECT_EQ(t.GetTransform().Position(), (Vector3{0, 200, 0}));
}

TEST_F(TravelElementTest, DestroyedMidFlightNothingFollows) {
  TravelElementUI& t = Make();
  t.TravelTo({0, 500, 0});
  host.StepUntil([&] { return Has("travel-start 100"); }, 100);
  Engyn::Destroy(&t.GetSceneObject());
  host.Step();  // the object goes at the end of the frame
  // Counted after the step, since the object may still raise events in its last frame. From here t
  // refers to a destroyed component, so the handle is checked instead.
  const size_t seen = events.size();
  host.StepFrames(120);
  EXPECT_FALSE(travel);
  EXPECT_EQ(events.size(), seen);
}

}  // namespace
