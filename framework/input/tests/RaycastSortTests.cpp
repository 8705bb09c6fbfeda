// The custom-sorting physics raycaster: which of the hits along the pointer's ray is reported,
// under each rule, and that its comparisons order any values strictly.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "framework/input/ITouchPrioritizable.hpp"
#include "framework/input/InputTypes.hpp"
#include "framework/input/PhysicsRaycasterCustomSort.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/events/BoxCollider.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/PhysicsRaycaster.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace Lanternfold::EventSystems::RaycastSortTests {

using namespace Engyn;
using SortType = PhysicsRaycasterCustomSort::SortType;

// A priority that counts how often it is read.
class Prioritised : public Behaviour, public ITouchPrioritizable {
  ENGYN_TYPE(Prioritised, (Behaviour))
 public:
  int32_t priority = 0;
  // Mutable because TouchPriority is const. The count lets a test tell whether the raycaster
  // compared priorities at all.
  mutable int reads = 0;
  int32_t TouchPriority() const override {
    ++reads;
    return priority;
  }
};

const Vector2 kCentre{540, 960};

// An orthographic camera at z = -10 looking along +z, so the ray through the screen's centre is
// the z axis; boxes are placed along it.
struct Sorting : ::testing::Test {
  Sorting() {
    static TypeRegistry registry;
    static bool done = (RegisterUiTypes(registry), RegisterEventsTypes(registry),
                        RegisterInputTypes(registry), RegisterComponent<Prioritised>(registry), true);
    (void)done;
    Ref<SceneObject> cam = SceneObject::Create("Camera");
    camera = cam->AddComponent<Camera>();
    camera->SetOrthographic(true);
    cam->GetTransform().SetPosition({0, 0, -10});
    // The raycaster sits on the camera's own object; the test that destroys the camera component
    // relies on the raycaster staying behind on it.
    sorter = cam->AddComponent<PhysicsRaycasterCustomSort>();
    host.Step();
  }
  // The collider is a cube centred on the object's origin, so its near face lies at z minus half
  // the size: a unit box at z = 2 is hit at 1.5.
  Ref<SceneObject> Box(const std::string& name, Vector3 at, float size = 1.f) {
    Ref<SceneObject> o = SceneObject::Create(name);
    o->GetTransform().SetPosition(at);
    o->AddComponent<BoxCollider>()->SetSize({size, size, size});
    return o;
  }
  Ref<Prioritised> Priority(const Ref<SceneObject>& o, int32_t p) {
    Ref<Prioritised> c = o->AddComponent<Prioritised>();
    c->priority = p;
    return c;
  }
  // Puts "already" blank results in the list before the cast and removes them afterwards, so the
  // caller gets only what the raycaster appended, while the raycaster has seen a list that was not
  // empty.
  std::vector<RaycastResult> Cast(Vector2 at = kCentre, size_t already = 0) {
    PointerEventData data(system.Get());
    data.position = at;
    std::vector<RaycastResult> results(already);
    sorter->Raycast(data, results);
    results.erase(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(already));
    return results;
  }
  // Gives the name of the one reported object, or an empty string when nothing was hit. More than
  // one result fails the test but still returns the first name.
  std::string Reported(SortType type) {
    sorter->SetSortType(type);
    std::vector<RaycastResult> results = Cast();
    if (results.empty()) return "";
    EXPECT_EQ(results.size(), 1u);
    return results.front().gameObject->Name();
  }

  // Declared first, so the host exists when the initializer of the event system below creates a
  // scene object, and is destroyed after the Refs.
  HeadlessHost host;
  Ref<EventSystem> system = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  Ref<Camera> camera;
  Ref<PhysicsRaycasterCustomSort> sorter;
};

TEST_F(Sorting, PriorityPutsTheHighestFirstAndUnprioritisedAfterEveryPriority) {
  struct Case {
    const char* name;
    std::vector<int32_t> priorities;  // per box from near to far; INT_MIN: no priority component
    const char* reported;
  };
  // In the third case a comparison by subtraction would compute INT_MAX - (INT_MIN + 1) =
  // 4294967294, which does not fit in 32 bits and could put the wrong box first.
  const Case cases[] = {
      {"the highest wins, wherever it lies", {3, 7, 5}, "Box1"},
      {"zero beats an object without a priority", {INT_MIN, 0, INT_MIN}, "Box1"},
      {"extreme priorities do not overflow the comparison", {INT_MIN + 1, INT_MAX, -1}, "Box1"},
      {"the far end", {0, 1, 2}, "Box2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Ref<SceneObject>> boxes;
    for (size_t i = 0; i < c.priorities.size(); ++i) {
      // Unit boxes at z = 0, 3 and 6 all lie on the central ray without touching, so each cast has
      // one hit per box.
      boxes.push_back(Box("Box" + std::to_string(i), {0, 0, 3.f * static_cast<float>(i)}));
      // INT_MIN is the table's mark for "no component", so it cannot stand here as a real
      // priority; the ordering test below covers it as one.
      if (c.priorities[i] != INT_MIN) Priority(boxes.back(), c.priorities[i]);
    }
    EXPECT_EQ(Reported(SortType::Priority), c.reported);
    // Destroyed at once, because boxes left over from one case would still be hit in the next and
    // share its names.
    for (auto& b : boxes) host.GetEngine().DestroyImmediate(b.Get());
  }
}

TEST_F(Sorting, DistanceToCenterPrefersTheObjectWhoseOriginIsNearestTheRay) {
  // A large box nearer the camera, hit near its edge, and a small one whose origin is on the ray.
  Box("Large", {1.9f, 0, 0}, 4.f);
  // Large spans x from -0.1 to 3.9, so the ray at x = 0 just hits it, at z = -2 and with its
  // origin 1.9 from the ray. Small is hit later, at z = 4.75, but its origin is on the ray. The
  // two rules therefore disagree.
  Box("Small", {0, 0, 5}, 0.5f);
  EXPECT_EQ(Reported(SortType::DistanceToCenter), "Small");
  EXPECT_EQ(Reported(SortType::Distance), "Large");
  // Unknown values sort by distance too.
  EXPECT_EQ(Reported(static_cast<SortType>(9)), "Large");
  // The ray starts on the near clip plane and not at the camera's position, so hit distances are
  // measured from there.
  EXPECT_FLOAT_EQ(sorter->LastRay().origin.z, camera->GetTransform().Position().z + camera->NearClipPlane());
}

TEST_F(Sorting, ASingleHitIsReportedWithoutComparingAndFilledIn) {
  Ref<SceneObject> only = Box("Only", {0, 0, 2});
  Ref<Prioritised> p = Priority(only, 4);
  std::vector<RaycastResult> results = Cast(kCentre, 2);
  ASSERT_EQ(results.size(), 1u);
  // A read here would mean that the comparer ran.
  EXPECT_EQ(p->reads, 0) << "one hit needs no ordering";
  const RaycastResult& r = results.front();
  EXPECT_EQ(r.gameObject, only);
  EXPECT_EQ(r.module.Get(), static_cast<BaseRaycaster*>(sorter.Get()));
  // The near face is at z = 1.5 and the camera at z = -10, which makes 11.5, less the part before
  // the near clip plane where the ray begins.
  EXPECT_FLOAT_EQ(r.distance, 11.5f - camera->NearClipPlane());
  // The two blank results put in by Cast come first, so this one gets index 2.
  EXPECT_FLOAT_EQ(r.index, 2.f) << "the results already in the list";
  EXPECT_EQ(r.depth, 0);
  EXPECT_EQ(r.sortingLayer, 0);
  EXPECT_EQ(r.sortingOrder, 0);
  EXPECT_EQ(r.displayIndex, 0);
  EXPECT_FLOAT_EQ(r.worldPosition.z, 1.5f);
  // The normal of the face that was hit points back towards the camera.
  EXPECT_FLOAT_EQ(r.worldNormal.z, -1.f);
  EXPECT_EQ(r.screenPosition, kCentre);
  EXPECT_TRUE(Cast({5000, 5000}).empty());
}

TEST_F(Sorting, EachCastReportsOneResultWhereThePlainRaycasterReportsAll) {
  // Unit boxes spaced 2 apart do not overlap, so the central ray meets four separate colliders.
  for (int i = 0; i < 4; ++i) Box("Box" + std::to_string(i), {0, 0, 2.f * static_cast<float>(i)});
  host.Step();
  PointerEventData data(system.Get());
  data.position = kCentre;
  std::vector<RaycastResult> all;
  system->RaycastAll(data, all);
  EXPECT_EQ(all.size(), 1u);
  // The sorter is switched off so that its own result is not added to those of the plain
  // raycaster.
  sorter->SetEnabled(false);
  sorter->GetSceneObject().AddComponent<PhysicsRaycaster>();
  all.clear();
  system->RaycastAll(data, all);
  EXPECT_EQ(all.size(), 4u);
}

TEST_F(Sorting, WithoutAnEventCameraNothingIsCastAndTheLastRayStays) {
  Box("Box", {0, 0, 2});
  // A cast that works comes first, so that there is a known last ray to compare with.
  ASSERT_EQ(Cast().size(), 1u);
  const Ray before = sorter->LastRay();
  host.GetEngine().DestroyImmediate(camera.Get());
  // The position differs from the first cast's: had the ray been computed again, its origin would
  // have changed and the checks below would show it.
  EXPECT_TRUE(Cast({100, 100}).empty());
  EXPECT_EQ(sorter->LastRay().origin, before.origin);
  EXPECT_EQ(sorter->LastRay().direction, before.direction);
}

// std::sort needs a strict weak ordering over whatever values come: no value before itself, no
// two values each before the other, and "before" and "equal" both transitive.
template <class Compare>
void ExpectStrictWeakOrdering(const std::vector<RaycastHit>& hits, Compare compare) {
  // The comparer returns a signed number, negative for "a goes first"; this is the same reading
  // that the sort below uses.
  auto less = [&](const RaycastHit& a, const RaycastHit& b) { return compare(a, b) < 0; };
  auto equal = [&](const RaycastHit& a, const RaycastHit& b) { return !less(a, b) && !less(b, a); };
  for (const auto& a : hits) {
    EXPECT_FALSE(less(a, a));
    for (const auto& b : hits) {
      // Swapping the arguments must flip the sign, so two hits can never each claim to come first.
      EXPECT_EQ(compare(a, b) < 0, compare(b, a) > 0);
      for (const auto& c : hits) {
        if (less(a, b) && less(b, c)) {
          EXPECT_TRUE(less(a, c));
        }
        // Plain float comparison breaks this rule with NaN: neither NaN < 1 nor 1 < NaN holds, so
        // NaN would equal 1 and likewise 3, although 1 and 3 are not equal.
        if (equal(a, b) && equal(b, c)) {
          EXPECT_TRUE(equal(a, c));
        }
      }
    }
  }
}

TEST_F(Sorting, ComparisonsAreStrictWeakOrderingsWithNaNDistancesLast) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  std::vector<RaycastHit> hits;
  // Two NaNs must tie with each other, and -0 and 0 compare equal as floats.
  for (float d : {nan, 3.f, -0.f, nan, inf, 0.f, 1.f}) {
    RaycastHit h;
    h.distance = d;
    hits.push_back(h);
  }
  sorter->SetSortType(SortType::Distance);
  auto distance = sorter->GetComparer();
  ExpectStrictWeakOrdering(hits, distance);
  std::sort(hits.begin(), hits.end(), [&](const auto& a, const auto& b) { return distance(a, b) < 0; });
  // The five ordered values take places 0 to 4, ending with infinity, and the two NaNs fill 5 and
  // 6.
  EXPECT_EQ(hits[4].distance, inf);
  EXPECT_TRUE(std::isnan(hits[5].distance) && std::isnan(hits[6].distance));

  // Priorities at both ends of the range, and objects without one.
  struct Entry {
    int32_t priority;
    bool has;
  };
  std::vector<RaycastHit> prioritised;
  int i = 0;
  for (Entry e : {Entry{INT_MAX, true}, Entry{INT_MIN, true}, Entry{-1, true}, Entry{0, true},
                  Entry{0, false}, Entry{5, true}}) {
    // No ray is cast, so the boxes may share one position. The hits are made by hand, and the
    // collider alone leads the comparer to the object and its priority.
    Ref<SceneObject> o = Box("P" + std::to_string(i++), {0, 0, 0});
    if (e.has) Priority(o, e.priority);
    RaycastHit h;
    h.collider = o->GetComponent<BoxCollider>();
    prioritised.push_back(h);
  }
  sorter->SetSortType(SortType::Priority);
  auto priority = sorter->GetComparer();
  ExpectStrictWeakOrdering(prioritised, priority);
  // A negative result puts the higher priority first. These two are the ends of the range, where a
  // subtraction would overflow.
  EXPECT_LT(sorter->RaycastHitPriorityComparer(prioritised[0], prioritised[1]), 0);
  EXPECT_GT(sorter->RaycastHitPriorityComparer(prioritised[1], prioritised[0]), 0);
  // An object without the component counts as -1, which is why zero beats it.
  EXPECT_EQ(sorter->RaycastPriority(prioritised[4]), -1);
  // It follows that a real priority of -1 ties with having none.
  EXPECT_EQ(sorter->RaycastHitPriorityComparer(prioritised[2], prioritised[4]), 0);
}

TEST_F(Sorting, TheRuleIsTemplateDataByName) {
  Ref<SceneObject> t = DataFiles::ReadTemplate(
      R"({"root": {"name": "WorldCamera", "components": [{"$type": "Camera"},
          {"$type": "Lanternfold.EventSystems.PhysicsRaycasterCustomSort", "eventMask": 5,
           "_sortType": "DistanceToCenter"}]}})",
      "WorldCamera.tpl.json");
  Ref<PhysicsRaycasterCustomSort> read = t->GetComponent<PhysicsRaycasterCustomSort>();
  ASSERT_TRUE(read);
  // The enum is stored in the template by its name and must come back as the matching value.
  EXPECT_EQ(read->GetSortType(), SortType::DistanceToCenter);
  EXPECT_EQ(read->EventMask(), 5);
  // The fixture's sorter has had no rule set in this test, so it shows what a new component starts
  // with.
  EXPECT_EQ(sorter->GetSortType(), SortType::Priority) << "the default";
}

}  // namespace Lanternfold::EventSystems::RaycastSortTests
