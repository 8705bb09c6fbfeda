// The drag threshold scaled to the screen density, and the layer value.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "framework/ui-utils/PixelDragThresholdCorrector.hpp"
#include "framework/ui-utils/UiUtilsTypes.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/SceneTypes.hpp"
#include "platform/engyn/scene/Screen.hpp"

namespace Lanternfold::Utils::Tests {

using Engyn::Ref;

// Fills one registry for the whole process with the scene, event system and UI utility types,
// which loading the template below depends on. Later calls do nothing, as both statics are already
// initialized.
void RegisterForTemplates() {
  static Engyn::TypeRegistry registry;
  static bool done = (Engyn::RegisterSceneTypes(registry), Engyn::RegisterEventsTypes(registry),
                      RegisterUiUtilsTypes(registry), true);
  (void)done;
}

// The product is formed before the division: 420 gives 2520 / 210 = 12 and 100 gives 600 / 210 =
// 2. 209.9 is cut to 209 and gives 1254 / 210 = 5, one less than 210 does. 1e30 is capped at the
// largest int over 6, so that the product still fits.
TEST(PixelDragThresholdCorrector, ThresholdScalesWithTheTruncatedDensity) {
  struct Case {
    float dpi;
    int threshold;
  };
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  for (const Case& c : {Case{420.f, 12},
                        {100.f, 2},
                        {0.f, 0},
                        {-1.f, 0},
                        {209.9f, 5},
                        {210.f, 6},
                        {0.5f, 0},
                        {nan, 0},
                        {inf, 0},
                        {-inf, 0},
                        {1e30f, (std::numeric_limits<int>::max() / 6) * 6 / 210}})
    EXPECT_EQ(PixelDragThresholdCorrector::ThresholdFor(c.dpi), c.threshold) << c.dpi;
}

TEST(PixelDragThresholdCorrector, SetsOnlyTheEventSystemOnItsOwnObjectAtStart) {
  Engyn::HeadlessHost host{Engyn::HeadlessOptions{.screen = {.dpi = 100.f}}};
  auto withSystem = Engyn::SceneObject::Create("Events");
  auto system = withSystem->AddComponent<Engyn::EventSystem>();
  withSystem->AddComponent<PixelDragThresholdCorrector>();
  auto alone = Engyn::SceneObject::Create("Alone");
  auto other = alone->AddComponent<Engyn::EventSystem>();
  // This corrector has no event system on its own object, so its Start must change nothing, least
  // of all the system on another object.
  Engyn::SceneObject::Create("Corrector")->AddComponent<PixelDragThresholdCorrector>();
  // Read before the first frame, this is the event system's own default, against which both
  // systems are checked.
  const int before = other->PixelDragThreshold();
  EXPECT_EQ(system->PixelDragThreshold(), before) << "not before Start";
  // The first step runs Start, which turns the host's 100 dots per inch into 2 pixels.
  host.Step();
  EXPECT_EQ(system->PixelDragThreshold(), 2);
  EXPECT_EQ(other->PixelDragThreshold(), before);
}

TEST(PixelDragThresholdCorrector, EventSystemTemplateTakesTheHostsDensity) {
  RegisterForTemplates();
  for (auto [dpi, threshold] : {std::pair{420.f, 12}, {100.f, 2}}) {
    // Each density gets its own host, so the resource root is set and the template loaded again in
    // every round, after the host is made.
    Engyn::HeadlessHost host{Engyn::HeadlessOptions{.screen = {.dpi = dpi}}};
    Engyn::Resources::SetRoot(std::filesystem::path(MG_TEST_DATA_DIR) / "Resources");
    auto prefab = Engyn::Resources::Load<Engyn::SceneObject>("InputEventSystem");
    ASSERT_TRUE(prefab);
    Ref<Engyn::SceneObject> obj = Engyn::Instantiate(prefab);
    host.Step();
    EXPECT_EQ(obj->GetComponent<Engyn::EventSystem>()->PixelDragThreshold(), threshold) << dpi;
  }
}

}  // namespace Lanternfold::Utils::Tests
