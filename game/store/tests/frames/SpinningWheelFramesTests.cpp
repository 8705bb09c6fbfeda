// The daily wheel drawn off-screen for a person to look at, on a phone and a tall phone: theme 0
// with the shipped reward list ready to spin, and the reward shown once the wheel has stopped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/store/tests/SpinningWheelUiSupport.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/SdlTextLayout.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/sdl/tests/SizedReviewFrames.hpp"

namespace {

using namespace WheelUiTest;
namespace fs = std::filesystem;

// The shipped "spinning_wheel" table.
std::string ShippedWheel() {
  std::ifstream in(std::string(MG_SOURCE_DIR) + "/content-src/game.json");
  std::stringstream text;
  text << in.rdbuf();
  auto config =
      Lanternfold::Attributes::JsonAttrParser().ParseString(text.str())->AsDic()->Get("config")->AsDic();
  return R"({"spinning_wheel": )" +
         Lanternfold::Attributes::JsonAttrSerializer().SerializeString(
             config->Get("spinning_wheel")->AsDic()) +
         "}";
}

using WheelFrames = Engyn::SizedReviewFrames<WheelPopupFixture>;

TEST_P(WheelFrames, ReadyAndTheRewardShown) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  playerModel->Resources().Set("ticket", 1);
  Begin(ShippedWheel());
  auto popup = Open();
  ASSERT_TRUE(popup);
  host.StepFrames(30);
  const std::string ready = Write("wheel");
  popup->SpinButton()->OnClick().Invoke();
  ASSERT_TRUE(UntilStopped(popup));
  host.StepFrames(20);
  const std::string reward = Write("wheel-reward");
  for (const auto& file : {ready, reward}) {
    ASSERT_FALSE(file.empty());
    EXPECT_GT(fs::file_size(file), 1000u) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, WheelFrames, testing::Values(std::pair{540, 960}, std::pair{1080, 2340}));

}  // namespace
