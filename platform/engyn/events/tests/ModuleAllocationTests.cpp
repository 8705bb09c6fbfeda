// A steady frame of the standard module, two fingers held and moving, allocates nothing.
#include <gtest/gtest.h>

#include <string>

#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

using namespace Engyn;

// Compares the process-wide allocation count before and after ten frames. The scene is built and
// warmed up first, so only the repeated per-frame work is measured.
TEST(StandaloneModuleFrames, SteadyTwoFingerFrameAllocatesNothing) {
  static TypeRegistry registry;
  static bool registered = (RegisterUiTypes(registry), RegisterEventsTypes(registry), true);
  (void)registered;
  HeadlessHost host;
  Ref<SceneObject> es = SceneObject::Create("EventSystem");
  es->AddComponent<EventSystem>();
  es->AddComponent<StandaloneInputModule>();
  Ref<SceneObject> c = SceneObject::Create("Canvas");
  c->AddComponent<RectTransform>();
  c->AddComponent<Canvas>();
  c->AddComponent<GraphicRaycaster>();
  // The items lie on top of each other around the screen centre, covering x 240 to 840 and y 660
  // to 1260. Both fingers are inside all twenty, so each raycast has a full list of hits.
  for (int i = 0; i < 20; ++i) {
    Ref<SceneObject> item = SceneObject::Create("Item" + std::to_string(i), c->GetTransform());
    item->AddComponent<RectTransform>()->SetSizeDelta({600, 600});
    item->AddComponent<Image>();
  }
  host.Input().Down(0, {500, 900});
  host.Input().Down(1, {600, 1000});
  float wobble = 1.f;
  // Flipping the sign shifts each finger by two units per frame, for example x from 499 to 501, so
  // the frames handle real movement.
  auto frame = [&] {
    wobble = -wobble;
    host.Input().Move(0, {500 + wobble, 900});
    host.Input().Move(1, {600, 1000 + wobble});
    host.Step();
  };
  // Warm-up frames let reused buffers reach their final size before counting starts.
  for (int i = 0; i < 5; ++i) frame();
  uint64_t before = Testing::AllocationCount();
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(Testing::AllocationCount() - before, 0u);
}

}  // namespace
