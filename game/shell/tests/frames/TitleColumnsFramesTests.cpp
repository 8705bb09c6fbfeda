// Review frames of the title's side columns on a test title: the bottom-right list expanded over
// its three buttons (one with news), the top-left list collapsed beside it, on a phone and a tall
// phone. The files go to the test's folder; their paths are printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/tests/TitleColumnsFixture.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

namespace fs = std::filesystem;

struct TitleColumnsFrames : ScreenTest::ScreenFixture, testing::WithParamInterface<std::pair<int, int>> {
  Engyn::SdlHost sdl;
  TitleColumnsFrames()
      : sdl(host.GetEngine(), Engyn::App::Current(),
            Engyn::OffscreenOptions(GetParam().first, GetParam().second)) {
    if (!Engyn::ReviewFontsInstalled()) return;
    StartRoot();
  }
};

TEST_P(TitleColumnsFrames, OneColumnExpandedTheOtherCollapsed) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  const auto [w, h] = GetParam();
  TitleColumns::Title title;
  title.columns[0]->ExpandButtonList();
  host.StepFrames(60);
  const std::string name =
      w == 540 ? "title-columns" : "title-columns-" + std::to_string(w) + "x" + std::to_string(h);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, name);
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

INSTANTIATE_TEST_SUITE_P(Shell, TitleColumnsFrames,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 2340}), [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
