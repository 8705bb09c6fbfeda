#include <gtest/gtest.h>

#include "framework/gui/BasicProgressBarController.hpp"
#include "framework/gui/EngynCopyExecuteEvents.hpp"
#include "framework/gui/IRestrictEventHandler.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GUIControl::Tests {

class Blocker : public Engyn::Behaviour, public IRestrictEventHandler {
  ENGYN_TYPE(Blocker, (Engyn::Behaviour))
 public:
  bool Restricts = false;
  bool RestrictsEvent() const override { return Restricts; }
};

TEST(GuiStandInTest, ProgressBarIgnoresWhatItHasNoWidgetFor) {
  Engyn::HeadlessHost host;
  auto bar = Engyn::SceneObject::Create("Bar")->AddComponent<BasicProgressBarController>();
  bar->SetPercent(0.4f);
  bar->SetMessage("logging in...");
  EXPECT_FLOAT_EQ(bar->Percent(), 0.4f);
  EXPECT_EQ(bar->Message(), "logging in...");
  bar->UseText = false;
  bar->SetMessage("ignored");
  EXPECT_EQ(bar->Message(), "");
  bar->HasSlider = false;
  bar->SetPercent(0.9f);
  EXPECT_FLOAT_EQ(bar->Percent(), 0.f);
}

TEST(GuiStandInTest, AnObjectIsRestrictedOnlyWhileItsHandlerRefuses) {
  Engyn::HeadlessHost host;
  auto plain = Engyn::SceneObject::Create("Plain");
  EXPECT_FALSE(EngynCopyExecuteEvents::IsEventRestricted(*plain));
  auto guarded = Engyn::SceneObject::Create("Guarded");
  auto blocker = guarded->AddComponent<Blocker>();
  EXPECT_FALSE(EngynCopyExecuteEvents::IsEventRestricted(*guarded));
  blocker->Restricts = true;
  EXPECT_TRUE(EngynCopyExecuteEvents::IsEventRestricted(*guarded));
}

}  // namespace Lanternfold::GUIControl::Tests
