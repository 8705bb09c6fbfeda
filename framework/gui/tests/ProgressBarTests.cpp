/*
 * Checks a progress bar controller whose percent comes from its slider and whose message comes
 * from its label, on a headless engine. The fixture gives the controller neither part, so a test
 * can first see how it behaves without one and then attach it through a helper.
 */
#include <gtest/gtest.h>

#include "framework/gui/BasicProgressBarController.hpp"
#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::UIComponents {
namespace {

struct ProgressBarTest : ::testing::Test {
  // Members are built in this order, so the host exists before the scene object, and the object
  // before the component added to it.
  Engyn::HeadlessHost host;
  Engyn::Ref<Engyn::SceneObject> object = Engyn::SceneObject::Create("ProgressBar");
  Engyn::Ref<BasicProgressBarController> bar = object->AddComponent<BasicProgressBarController>();

  void GiveSlider() {
    bar->SetProgressSlider(
        Engyn::SceneObject::Create("Slider", object->GetTransform())->AddComponent<Engyn::Slider>());
  }
  void GiveLabel() {
    bar->SetMessageLabel(
        Engyn::SceneObject::Create("Message", object->GetTransform())->AddComponent<Engyn::TextLabel>());
  }
};

TEST_F(ProgressBarTest, PercentIsTheSlidersValueAndZeroWithoutOne) {
  bar->SetPercent(0.4f);
  EXPECT_EQ(bar->Percent(), 0.f);
  GiveSlider();
  bar->SetPercent(0.4f);
  EXPECT_FLOAT_EQ(bar->Percent(), 0.4f);
  EXPECT_FLOAT_EQ(bar->ProgressSlider()->Value(), 0.4f);
  // Moving the slider directly shows that the percent is read from it, not remembered from
  // SetPercent.
  bar->ProgressSlider()->SetValue(0.75f);
  EXPECT_FLOAT_EQ(bar->Percent(), 0.75f);
  bar->SetPercent(3.f);  // the slider keeps its range
  EXPECT_FLOAT_EQ(bar->Percent(), 1.f);
}

TEST_F(ProgressBarTest, MessageGoesToTheLabelOnlyWhileTextIsUsed) {
  EXPECT_TRUE(bar->UseText);
  bar->SetMessage("without a label");
  EXPECT_EQ(bar->Message(), "");
  GiveLabel();
  bar->SetMessage("logging in...");
  EXPECT_EQ(bar->Message(), "logging in...");
  EXPECT_EQ(bar->MessageLabel()->Text(), "logging in...");

  bar->UseText = false;
  // With text off the message reads as empty, although the label still holds its old text.
  EXPECT_EQ(bar->Message(), "");
  bar->SetMessage("ignored");
  EXPECT_EQ(bar->MessageLabel()->Text(), "logging in...");
}

}  // namespace
}  // namespace Lanternfold::UIComponents
