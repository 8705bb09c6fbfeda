/*
 * Checks that IsEventRestricted goes by the current answer of a handler component on the object,
 * and that an object without one is unrestricted.
 */
#include <gtest/gtest.h>

#include "framework/gui/EngynCopyExecuteEvents.hpp"
#include "framework/gui/IRestrictEventHandler.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GUIControl::Tests {

// The answer is a public field, so a test can flip it after the component is attached.
class Blocker : public Engyn::Behaviour, public IRestrictEventHandler {
  ENGYN_TYPE(Blocker, (Engyn::Behaviour))
 public:
  bool Restricts = false;
  bool RestrictsEvent() const override { return Restricts; }
};

TEST(GuiStandInTest, AnObjectIsRestrictedOnlyWhileItsHandlerRefuses) {
  Engyn::HeadlessHost host;
  auto plain = Engyn::SceneObject::Create("Plain");
  EXPECT_FALSE(EngynCopyExecuteEvents::IsEventRestricted(*plain));
  auto guarded = Engyn::SceneObject::Create("Guarded");
  auto blocker = guarded->AddComponent<Blocker>();
  // Carrying a handler is not enough, and the flip below counts at once, without a frame in
  // between.
  EXPECT_FALSE(EngynCopyExecuteEvents::IsEventRestricted(*guarded));
  blocker->Restricts = true;
  EXPECT_TRUE(EngynCopyExecuteEvents::IsEventRestricted(*guarded));
}

}  // namespace Lanternfold::GUIControl::Tests
