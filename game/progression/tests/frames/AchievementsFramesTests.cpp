// The achievements screen drawn off-screen for a person to look at: a fixture player with one
// goal to claim, one achievement in progress and one completed. The file goes to the test's
// folder; its path is printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/progression/tests/AchievementsScreenTestSupport.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

using namespace AchievementsScreenTest;
namespace fs = std::filesystem;

// The host comes from the Fixture base, which is built before any member, so its engine exists
// when sdl takes it. Members are destroyed before bases, so sdl also goes before the host.
struct AchievementsFrames : Fixture {
  Engyn::SdlHost sdl;
  AchievementsFrames() : sdl(host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(540, 960)) {}
};

TEST_F(AchievementsFrames, OnePendingOneInProgressOneCompleted) {
  // Skipped before any setup, since the frame would lack its text font.
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
  extraInstallers.push_back(
      Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
  // Only claim and done get a saved record; open starts from the table alone. Both installers are
  // queued before this call because the bundle manager is resolved right after it.
  Start(AchievementsTest::Table("[" + HintEntry("claim", "[5, 10, 20]", 1, 25) + "," +
                                HintEntry("open", "[40, 60]", 2, 10) + "," + HintEntry("done", "[1, 2]", 3) +
                                "]"),
        Saved("claim", 3, 2, 1) + "," + Saved("done", 2, 2, 2));
  Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
      ->SetBundlesFolder(std::string(MG_SOURCE_DIR) + "/content/Bundles");
  // 24 stays below 40, the first amount of the open entry, which the check below expects to be
  // still in progress.
  UseHints(24);
  auto screen = Open();
  host.StepFrames(60);
  ASSERT_TRUE(screen && screen->List());
  // The rows in order: pending, separator, in progress, separator, completed. A wrong order ends
  // the test before a picture is written.
  ASSERT_EQ(Fixture::Shape(*screen->List()), "P-I-C");
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "achievements");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

}  // namespace
