// The press holder of single-button objects: taking, keeping and freeing the press.
#include <gtest/gtest.h>

#include "framework/ui-utils/SingleButtonEventHandler.hpp"
#include "framework/ui-utils/UiUtilsTypes.hpp"
#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::Utils::Tests {

using Engyn::Ref;

// Two buttons, A and B, with no press held. The host is declared before the references to them, so
// it is destroyed after them.
struct SingleButton : ::testing::Test {
  SingleButton() {
    static Engyn::TypeRegistry registry;
    static bool done = (RegisterUiUtilsTypes(registry), true);
    (void)done;
    a = Engyn::SceneObject::Create("A")->AddComponent<SingleButtonEventHandler>();
    b = Engyn::SceneObject::Create("B")->AddComponent<SingleButtonEventHandler>();
    host.Step();
  }
  Engyn::HeadlessHost host;
  // Null is enough here because the pointer handlers under test ignore their event data.
  Engyn::PointerEventData data{nullptr};
  Ref<SingleButtonEventHandler> a, b;
};

TEST_F(SingleButton, TheFirstPressIsKeptAndWithholdsEveryKindFromTheOthers) {
  EXPECT_FALSE(a->RestrictsEvent<Engyn::IPointerDownHandler>());
  a->OnPointerDown(data);
  // The handler is called directly, with no event system to ask about restrictions first, so it is
  // the occupied slot that makes this press count for nothing.
  b->OnPointerDown(data);
  EXPECT_TRUE(SingleButtonEventHandler::currentHandler() == a);
  EXPECT_FALSE(a->RestrictsEvent<Engyn::IPointerDownHandler>());
  EXPECT_TRUE(b->RestrictsEvent<Engyn::IPointerDownHandler>());
  // The class does not handle scrolling at all, but its answer does not depend on the kind asked
  // about.
  EXPECT_TRUE(b->RestrictsEvent<Engyn::IScrollHandler>());

  b->OnPointerUp(data);
  EXPECT_TRUE(SingleButtonEventHandler::currentHandler() == a) << "B never held the press";
  a->OnPointerUp(data);
  EXPECT_FALSE(SingleButtonEventHandler::currentHandler());
  EXPECT_FALSE(b->RestrictsEvent<Engyn::IPointerDownHandler>());
}

TEST_F(SingleButton, DisablingTheHolderFreesThePress) {
  a->OnPointerDown(data);
  // Disabling runs the same release as a pointer up, which leaves the slot alone unless the caller
  // holds it.
  b->SetEnabled(false);
  EXPECT_TRUE(SingleButtonEventHandler::currentHandler() == a) << "disabling another keeps it";
  a->SetEnabled(false);
  EXPECT_FALSE(SingleButtonEventHandler::currentHandler());
}

TEST_F(SingleButton, DestroyingTheHolderFreesThePressAfterTheFlush) {
  a->OnPointerDown(data);
  Engyn::Destroy(&a->GetSceneObject());
  // Destruction takes effect during a frame, so the slot is checked after this step and not right
  // after the call to Destroy.
  host.Step();
  EXPECT_FALSE(SingleButtonEventHandler::currentHandler());
  EXPECT_FALSE(b->RestrictsEvent<Engyn::IPointerDownHandler>());
}

}  // namespace Lanternfold::Utils::Tests

namespace Lanternfold::Utils::Tests {

// An ignored press is not remembered: when A lets go the slot is empty, and B has to be pressed
// again to take it.
TEST_F(SingleButton, ASecondPressWhileTheFirstIsHeldDoesNothingUntilItIsReleased) {
  a->OnPointerDown(data);
  b->OnPointerDown(data);
  EXPECT_TRUE(SingleButtonEventHandler::currentHandler() == a);
  a->OnPointerUp(data);
  EXPECT_FALSE(b->RestrictsEvent<Engyn::IPointerDownHandler>());
  b->OnPointerDown(data);
  EXPECT_TRUE(SingleButtonEventHandler::currentHandler() == b) << "after the release the second one responds";
  // The roles have swapped, so A is now the one that is held back, even from pointer up events.
  EXPECT_TRUE(a->RestrictsEvent<Engyn::IPointerUpHandler>());
}

}  // namespace Lanternfold::Utils::Tests
