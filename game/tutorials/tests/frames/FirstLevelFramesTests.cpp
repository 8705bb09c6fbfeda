// The guided first level drawn off-screen for a person to look at: the shipped level 1 on the
// shipped wheel, the shipped first-level step copied out of the board screen's template over them
// (the darkening, the lifted wheel and target tiles, the message, the dotted guide) and the hand
// on its way between two letters. The file goes to the test's folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/tutorials/tests/GuidedLevelSupport.hpp"
#include "game/tutorials/ui/FirstLevelTutorialStep.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

TEST(FirstLevelFrames, TheGuideAndTheHandOverTheLiftedWheel) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  GuidedLevelSupport::GuidedLevel f;
  Engyn::SdlHost sdl{f.host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
  auto screenTemplate = Engyn::Resources::Load<Engyn::SceneObject>("GUI_BoardScene");
  ASSERT_TRUE(screenTemplate);
  Engyn::Ref<Engyn::Transform> shipped = screenTemplate->GetTransform().Find("Tutorials/FirstLevelTutorial");
  ASSERT_TRUE(shipped);
  auto copy = Engyn::Instantiate(Engyn::Ref<Engyn::SceneObject>(&shipped->GetSceneObject()),
                                 &f.tutorials->GetTransform());
  copy->SetName("FirstLevelTutorial");
  auto step = copy->GetComponent<FirstLevelTutorialStep>();
  ASSERT_TRUE(step);
  // The wheel outside the copy is this screen's.
  BoardTutorialsSupport::SetField(*step, "_letterSelector", f.selector.Owner());
  BoardTutorialsSupport::SetField(*f.manager, "_firstLevelHandTutorial", step.Owner());
  f.LoadLevel(BoardFixtures::ShippedCampaign()->GetLevel(1, 0));
  ASSERT_EQ(f.manager->CurrentStep().Get(), step.Get());
  ASSERT_FALSE(step->Lines().empty());
  // Half way from the first letter to the second.
  f.StepFor(1.5 + 0.5);
  const std::string shot = Engyn::WriteReviewFrame(sdl, f.host, "first-level-guide");
  ASSERT_FALSE(shot.empty());
  EXPECT_GT(std::filesystem::file_size(shot), 1000u) << shot;
}

}  // namespace
