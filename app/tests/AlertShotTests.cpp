// The in-game alert in the off-screen window: the window's game binds it, a review frame of a
// two-button alert over the loading screen, and a click on a button answering it once.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/TerminalStartup.hpp"
#include "app/tests/OffscreenGame.hpp"
#include "framework/alert/IAlertView.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/EngynAlertView.hpp"
#include "framework/gui/EngynAlertViewController.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Mossglyphs::Testing {
namespace {

using Lanternfold::Alert::EngynAlertView;
using Lanternfold::Alert::EngynAlertViewController;

// Runs the game with an off-screen SDL window, shows an alert cloned from the bound view, and
// sends raw mouse events at one of its buttons. The window has to be attached in the hook that
// runs before the first scene, because the test then expects the game's own alert view to be the
// one bound. Pixels are compared while the alert is up, and the answers gathered by its callback
// are compared after the clicks.
class AlertInTheWindow : public OffscreenGame {};

TEST_F(AlertInTheWindow, TwoButtonAlertOverTheLoadingScreen) {
  testing::internal::CaptureStdout();
  BootHeadless(Engyn::HeadlessOptions{.screen = {kWidth, kHeight}}, [this](Engyn::Engine& engine) {
    sdl = std::make_unique<Engyn::SdlHost>(engine, *app, Offscreen());
    Terminal::SetWindow(true);
  });
  Frames(5);
  // Ends the capture begun before the boot; left open, it would also swallow the review frame's
  // path printed below.
  testing::internal::GetCapturedStdout();

  auto prototype = Lanternfold::Dependency::Services::Resolve<Lanternfold::Alert::IAlertView>();
  ASSERT_TRUE(dynamic_cast<EngynAlertView*>(prototype.get())) << "a window shows the game's own alert";
  auto alert = std::dynamic_pointer_cast<EngynAlertView>(prototype->Clone());
  ASSERT_TRUE(alert);
  alert->SetTitle("Connection Error");
  alert->SetMessage("We could not reach the server. Check your connection and try again.");
  alert->SetSignature("E-12");
  // The position in this list is the number the callback receives: Retry is 0 and Support is 1.
  alert->SetButtons({"Retry", "Support"});
  std::vector<int32_t> pressed;
  alert->Show([&](int32_t b) { pressed.push_back(b); });
  Frames(3);
  const std::filesystem::path shot = Shot("alert.png");
  std::cout << "review frame: " << shot.string() << "\n";

  Engyn::Ref<EngynAlertViewController> controller =
      alert->Controller()->GetComponent<EngynAlertViewController>();
  ASSERT_TRUE(controller);
  // Also guards the GetChild(0) and GetChild(1) calls that follow.
  ASSERT_EQ(controller->Buttons->GetTransform().ChildCount(), 2);
  // The panel is parchment and the buttons leaf green, as drawn.
  EXPECT_TRUE(Near(PixelAt(controller->Buttons->GetTransform().GetChild(0).GetSceneObject(), 0.f, 0.4f),
                   Engyn::Color32{78, 154, 91, 255}))
      << Text(PixelAt(controller->Buttons->GetTransform().GetChild(0).GetSceneObject(), 0.f, 0.4f));
  // Worked out before any click, since the first one removes the alert and the second must land on
  // the same spot.
  const Engyn::Vector2 support =
      FirstLevelDriver::PointOf(controller->Buttons->GetTransform().GetChild(1).GetSceneObject());
  for (int i = 0; i < 2; ++i) {
    Push(SDL_MOUSEMOTION, support);
    Push(SDL_MOUSEBUTTONDOWN, support);
    // A frame runs between press and release, so the two reach the game in separate frames.
    Frame();
    Push(SDL_MOUSEBUTTONUP, support);
    Frames(3);
  }
  EXPECT_EQ(pressed, (std::vector<int32_t>{1})) << "one answer, the second click finds no alert";
  EXPECT_FALSE(alert->Controller());
}

}  // namespace
}  // namespace Mossglyphs::Testing
