// The level-1 hint tutorial drawn off-screen for a person to look at: the shipped level 7 board,
// the power-up buttons under it, and the shipped template's hint step over them (the dimmed
// board, the message, the arrow over the lifted hint button). The file goes to the test's folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board/tests/TemplateFixtures.hpp"
#include "game/tutorials/tests/BoardTutorialsSupport.hpp"
#include "game/tutorials/ui/SimpleTutorialSteps.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

using namespace BoardFixtures;

TEST(BoardTutorialFrames, TheHintArrowOverTheLiftedHintButton) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  ShippedBoard f(1000.f, 1100.f, true);
  Engyn::SdlHost sdl{f.host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
  f.Generate(ShippedCampaign()->GetLevel(7, 0));
  f.backBoard->GetComponent<Engyn::RectTransform>()->SetAnchoredPosition({0.f, 300.f});
  // The buttons as the board screen places them: a 1080 by 1920 area from the bottom.
  auto buttons = Engyn::Build("Buttons")
                     .Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
                       r.SetAnchorMin({0.5f, 0.f});
                       r.SetAnchorMax({0.5f, 0.f});
                       r.SetSizeDelta({1080.f, 1920.f});
                       r.SetAnchoredPosition({0.f, 960.f});
                     })
                     .Spawn(&f.screen->GetTransform());
  auto button = [&](const char* path, const char* name, Engyn::Vector2 at) {
    auto object =
        Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>(path), &buttons->GetTransform());
    object->SetName(name);
    object->GetComponent<Engyn::RectTransform>()->SetAnchoredPosition(at);
    return object;
  };
  auto hint = button("Board/HintPowerUpButton", "HintButton", {400.f, -660.f});
  button("Board/SelectPowerUpButton", "SelectButton", {400.f, -400.f});
  button("Board/SuperHintPowerUpButton", "SuperHintButton", {-400.f, -400.f});

  // The shipped step, copied out of the board screen's template, pointed at this hint button.
  auto screenTemplate = Engyn::Resources::Load<Engyn::SceneObject>("GUI_BoardScene");
  ASSERT_TRUE(screenTemplate);
  Engyn::Ref<Engyn::Transform> shipped = screenTemplate->GetTransform().Find("Tutorials/HintTutorial");
  ASSERT_TRUE(shipped);
  auto overlay = Engyn::Build("Tutorials")
                     .Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
                       r.SetAnchorMin({0.f, 0.f});
                       r.SetAnchorMax({1.f, 1.f});
                       r.SetSizeDelta({0.f, 0.f});
                     })
                     .Spawn(&f.screen->GetTransform());
  auto copy = Engyn::Instantiate(Engyn::Ref<Engyn::SceneObject>(&shipped->GetSceneObject()),
                                 &overlay->GetTransform());
  copy->SetName("HintTutorial");
  auto step = copy->GetComponent<SimpleArrowButtonClickTutorialStep>();
  ASSERT_TRUE(step);
  BoardTutorialsSupport::SetField(*step, "_button", hint.Owner());
  // Laid out first, as the screen is when a level starts: the lift keeps the button where it is drawn.
  f.host.StepFrames(2, 1.0 / 60);
  step->Init(f.board.get(), nullptr);
  f.host.StepFrames(30, 1.0 / 60);
  ASSERT_TRUE(step->ArrowAnimating());
  EXPECT_EQ(hint->GetTransform().Parent()->GetSceneObject().Name(), "Lift");
  const std::string shot = Engyn::WriteReviewFrame(sdl, f.host, "hint-arrow");
  ASSERT_FALSE(shot.empty());
  EXPECT_GT(std::filesystem::file_size(shot), 1000u) << shot;
  step->ButtonClicked();
  EXPECT_EQ(hint->GetTransform().Parent()->GetSceneObject().Name(), "Buttons");
}

}  // namespace
