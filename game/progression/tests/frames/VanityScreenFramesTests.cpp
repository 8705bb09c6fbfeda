// The cosmetics screen and its purchase confirmation drawn off-screen for a person to look at:
// the shipped table for a player at level 20 with 500 gold (the classic tile chosen, the moss tile
// unlocked by level, the amber tile for sale), then the amber tile's confirmation. The files go
// to the test's folder; their paths are printed. Also the tutorial a first opening shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/progression/tests/VanityScreenTestSupport.hpp"
#include "game/progression/ui/VanityConfirmationPopupController.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

namespace fs = std::filesystem;

struct VanityScreenFrames : VanityScreenTest::Fixture {
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(540, 960)};
  explicit VanityScreenFrames(bool tutorialSeen = true) : Fixture(tutorialSeen) {}

  // The shipped table, the picture bundles, 500 gold.
  void StartShipped() {
    const std::string text =
        Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_SOURCE_DIR) + "/content/Resources/game.json");
    auto document = Lanternfold::Attributes::JsonAttrParser().ParseString(text);
    const std::string table = Lanternfold::Attributes::JsonAttrSerializer().SerializeString(
        document->AsDic()->Get("config")->AsDic()->Get("vanity"));
    extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
    extraInstallers.push_back(
        Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
    wallet->Set("gold", 500);
    Start(table);
    Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
        ->SetBundlesFolder(std::string(MG_SOURCE_DIR) + "/content/Bundles");
  }
};

struct VanityTutorialFrames : VanityScreenFrames {
  VanityTutorialFrames() : VanityScreenFrames(false) {}
};

TEST_F(VanityScreenFrames, TheShippedTilesAndAConfirmation) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  StartShipped();
  auto screen = Open();
  ASSERT_TRUE(screen);
  host.StepFrames(60);
  ASSERT_EQ(Listed(*screen), (std::vector<std::string>{"tile_default", "tile_moss", "tile_amber"}));
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "vanity-screen");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;

  auto amber = CellOf(*screen, "tile_amber");
  ASSERT_TRUE(amber);
  TapCell(*amber);
  ASSERT_TRUE(Top<VanityConfirmationPopupController>());
  host.StepFrames(60);
  const std::string confirm = Engyn::WriteReviewFrame(sdl, host, "vanity-confirm");
  ASSERT_FALSE(confirm.empty());
  EXPECT_GT(fs::file_size(confirm), 1000u) << confirm;
}

TEST_F(VanityTutorialFrames, TheFirstOpeningsTutorial) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  StartShipped();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Top<VanityTutorialPopupController>());
  host.StepFrames(60);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "vanity-tutorial");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

}  // namespace
