// The hint arrow bouncing by the hint button under the board, drawn off-screen for a person to
// look at. The file goes to the test's folder; its path is printed.
#include <gtest/gtest.h>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board/tests/TemplateFixtures.hpp"
#include "game/board/ui/HintManager.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/ConfigParser.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

using namespace BoardFixtures;

TEST(HintArrowFrames, ArrowBouncingByTheHintButton) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  ShippedBoard f(1000.f, 1100.f, true);
  Engyn::SdlHost sdl{f.host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
  f.Generate(ShippedCampaign()->GetLevel(7, 0));
  // Moves the board up by 300 to leave room for the buttons, which stand at y -650.
  f.backBoard->GetComponent<Engyn::RectTransform>()->SetAnchoredPosition({0.f, 300.f});
  // Spawns a button from its prefab under the screen, at the given x, and returns its controller;
  // all three share one y, so they stand in a row.
  auto button = [&](const char* path, float x) {
    auto object =
        Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>(path), &f.screen->GetTransform());
    object->GetComponent<Engyn::RectTransform>()->SetAnchoredPosition({x, -650.f});
    return object->GetComponent<PowerUpButtonController>();
  };
  auto select = button("Board/SelectPowerUpButton", -300.f);
  auto hint = button("Board/HintPowerUpButton", 0.f);
  auto superHint = button("Board/SuperHintPowerUpButton", 300.f);
  auto layer = Engyn::Build("HintLayer").Add<Engyn::RectTransform>().Spawn(&f.screen->GetTransform());
  auto config = std::make_shared<ConfigModel>();
  // The manager's settings are given as inline config text, with an activation time of 0.2, which
  // the frames below outlast.
  ConfigParser(config, nullptr, nullptr, nullptr, nullptr)
      .Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(R"({"globals": {"globals": [
        {"key": "hints_active", "value": true}, {"key": "hint_activation_timer", "value": 0.2},
        {"key": "hint_duration", "value": -1}, {"key": "fail_count_before_hint", "value": 3},
        {"key": "default_hint_to_show", "value": "POWER_UP_HINT"}]}})"));
  // Takes hint before select, unlike the order in which the buttons stand from left to right.
  HintManager manager(hint, select, superHint, Engyn::Resources::Load<Engyn::SceneObject>("Board/HintArrow"),
                      nullptr, layer, config, nullptr, nullptr);
  // 90 frames of 1/60 second make 1.5 seconds. The test calls Update itself, once ahead of each
  // frame.
  for (int i = 0; i < 90; ++i) {
    manager.Update();
    f.host.StepFrames(1, 1.0 / 60);
  }
  // Asserted before the frame is written, so a hint that failed to start stops the test and leaves
  // no misleading picture.
  ASSERT_EQ(manager.CurrentState(), HintManager::State::ACTIVE);
  EXPECT_FALSE(Engyn::WriteReviewFrame(sdl, f.host, "hint-arrow").empty());
}

}  // namespace
