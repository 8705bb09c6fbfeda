// A frame of the board's head-up display drawn off-screen for a person to look at: hint letters
// on their way from the hint button to the tiles, a coin burst rising to the gold counter, a
// board message and the feedback line over the three power-up buttons with their counts and
// prices. The file goes to the test's folder; its path is printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/board-screens/tests/BoardScreensTestSupport.hpp"
#include "game/board-screens/tests/CollectibleTestSupport.hpp"
#include "game/board-screens/ui/CustomTravelParticleController.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board-screens/ui/TextFeedbackController.hpp"
#include "game/board-screens/ui/TravelingLetterHint.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/shell/QPUtils.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

using namespace BoardScreensTest;
namespace fs = std::filesystem;

struct FramesTest : Fixture {
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
};

TEST_F(FramesTest, TheHudWithLettersAndCoinsInFlight) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  SetConfig(
      R"({"hint_cost": {"gold": 25}, "select_hint_cost": {"gold": 40}, "super_hint_cost": {"gold": 60}})",
      R"({"min_level_for_hint": 1, "min_level_for_select_hint": 1, "min_level_for_lighting": 30})");
  SetPlayer(ResourcePool{{"gold", 120}, {"hint_power_up", 2}, {"travel_points", 340}}, 12);
  auto scene = Engyn::Instantiate(HudSceneTemplate());
  host.Step();
  auto find = [&](const std::string& path) -> Engyn::Transform& { return *scene->GetTransform().Find(path); };
  auto tiles = {find("Canvas/Board/Tile0").GetSceneObject().GetComponent<Tile>(),
                find("Canvas/Board/Tile1").GetSceneObject().GetComponent<Tile>()};
  const char* letters[] = {"O", "K"};
  int i = 0;
  for (const auto& tile : tiles) tile->SetLetter(letters[i++]);
  host.Step();

  auto burst =
      Engyn::Instantiate(Engyn::Resources::Load<CustomTravelParticleController>("Board/TravelParticles"),
                         &find("Canvas/Flights"));
  burst->GetComponent<Engyn::RectTransform>()->SetAnchoredPosition({200, -420});
  host.Step();
  burst->Animate(40, nullptr, find("Canvas/TopBar").GetSceneObject().GetComponent<TopBarController>(),
                 Engyn::Resources::Load<TravelingElementUIExtension>("Board/TravelingCoin"),
                 QPResourcesUtils::ResourceType::GOLD,
                 Engyn::Resources::Load<Engyn::Sprite>("ResourceIcons/coin_icon"));
  find("Canvas/Message")
      .GetSceneObject()
      .GetComponent<MessageSystemController>()
      ->Animate(Tid("alert_ok"), {}, QPUtils::ColorBasicGreen, 3.f);
  auto feedback = find("Canvas/Feedback").GetSceneObject().GetComponent<TextFeedbackController>();
  feedback->Init();
  feedback->ShowIndefinitely("rate_button_cancel");
  // The burst risen, its coins spawned and leaving; then the letters sent, caught halfway.
  host.StepUntil([&] { return Engyn::Time::time() >= 1.35f; }, 200);
  auto button = find("Canvas/HintButton").GetSceneObject().GetComponent<Engyn::RectTransform>();
  for (const auto& tile : tiles) {
    auto letter = Engyn::Instantiate(Engyn::Resources::Load<TravelingLetterHint>("Board/TravelingLetterHint"),
                                     &find("Canvas/Flights"));
    letter->GetTransform().SetPosition(button->Position());
    letter->Setup(tile, button);
    letter->TravelTo(tile->Center(), true);
  }
  host.StepFrames(24);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "hud-letters-and-coins");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u);
}

// The items' fixture level before its first word: a bag, a power-up and a resource on their tiles.
struct ItemsFrame : CollectibleTest::ItemsFixture {
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
};

TEST_F(ItemsFrame, TheItemsLevelBeforeItsFirstWord) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  SetUpItems();
  // The test scene's own two tiles would stand beside the level's.
  hud->GetTransform().Find("Canvas/Board")->GetSceneObject().SetActive(false);
  Play(CollectibleTest::FixtureLevel("ItemsLevel.json"));
  Seconds(1.5);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "board-items");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u);
}

}  // namespace
