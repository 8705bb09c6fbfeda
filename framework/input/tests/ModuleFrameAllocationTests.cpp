// A steady frame of the framework's module, two fingers dragging over a screen whose items take
// drags, with a receiver of the drags, allocates nothing.
#include <gtest/gtest.h>

#include <string>

#include "framework/input/InputTypes.hpp"
#include "framework/input/LFStandaloneInputModule.hpp"
#include "framework/ui-utils/UiUtilsTypes.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace Lanternfold::EventSystems::AllocationTests {

using namespace Engyn;

// Serves both as the drag handler on each item and as the registered receiver. Its handlers do no
// more than count, so they add no allocations of their own to the measured frames.
class Dragged : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ENGYN_TYPE(Dragged, (Behaviour))
 public:
  int drags = 0;
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData&) override { ++drags; }
  void OnEndDrag(PointerEventData&) override {}
};

TEST(ModuleFrames, ASteadyTwoFingerDragFrameOfTheFrameworksModuleAllocatesNothing) {
  static TypeRegistry registry;
  static bool registered =
      (RegisterUiTypes(registry), RegisterEventsTypes(registry), Utils::RegisterUiUtilsTypes(registry),
       RegisterInputTypes(registry), RegisterComponent<Dragged>(registry), true);
  (void)registered;
  HeadlessHost host;
  Ref<SceneObject> es = SceneObject::Create("EventSystem");
  es->AddComponent<EventSystem>();
  Ref<LFStandaloneInputModule> module = es->AddComponent<LFStandaloneInputModule>();
  Ref<SceneObject> receiver = SceneObject::Create("Receiver");
  Ref<Dragged> received = receiver->AddComponent<Dragged>();
  module->RegisterEventReceiver(EventTriggerType::Drag, receiver, "NoForward");
  Ref<SceneObject> c = SceneObject::Create("Canvas");
  c->AddComponent<RectTransform>();
  c->AddComponent<Canvas>();
  c->AddComponent<GraphicRaycaster>();
  // None of the items is moved from its default place, so the twenty overlap and a pointer over
  // them has many candidates to sort through in each frame.
  for (int i = 0; i < 20; ++i) {
    Ref<SceneObject> item = SceneObject::Create("Item" + std::to_string(i), c->GetTransform());
    item->AddComponent<RectTransform>()->SetSizeDelta({600, 600});
    item->AddComponent<Image>();
    item->AddComponent<Dragged>();
  }
  host.Step();  // the event system takes up its module
  FakeInput& in = host.Input();
  in.Down(0, {500, 900});
  in.Down(1, {600, 1000});
  host.Step();
  // The fingers move 40 pixels each in opposite directions, which gets both drags under way before
  // anything is measured.
  in.Move(0, {500, 860});
  in.Move(1, {600, 1040});
  float wobble = 1.f;
  auto frame = [&] {
    // The sign flips on each call, so finger 0 alternates between x = 499 and 501 and finger 1
    // between y = 1039 and 1041. Both positions change every frame, and a drag is due for each
    // finger.
    wobble = -wobble;
    in.Move(0, {500 + wobble, 860});
    in.Move(1, {600, 1040 + wobble});
    host.Step();
  };
  // Warm-up frames let lists and caches reach their working size, so that their growth is not
  // counted below.
  for (int i = 0; i < 5; ++i) frame();
  const int before = received->drags;
  const uint64_t allocations = Testing::AllocationCount();
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(Testing::AllocationCount() - allocations, 0u);
  // Ten frames with two fingers make 20 drags. Without this check, frames that did nothing would
  // also pass the allocation test.
  EXPECT_EQ(received->drags - before, 20) << "both fingers' drags forwarded every frame";
}

}  // namespace Lanternfold::EventSystems::AllocationTests
