// Frames of the collection's screens drawn off-screen for a person to look at, over the shipped
// pictures. The files go to the test's folder; their paths are printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/collection/tests/CollectionScreensSupport.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

namespace fs = std::filesystem;
using namespace CollectionScreensTest;

constexpr const char* kShippedRegions = R"([
    {"id":"meadow","name":"region_meadow_name","rq_lvl":1,"bg_bundle":"bg_hills","score":100,"color":"#F9B768"},
    {"id":"wetland","name":"region_wetland_name","rq_lvl":6,"bg_bundle":"bg_lake","score":150,"color":"#8CC7C2"},
    {"id":"forest","name":"region_forest_name","rq_lvl":16,"bg_bundle":"bg_forest","score":200,"color":"#9DBF7A"}])";

struct CollectionFrames : CollectionScreens {
  CollectionFrames() : CollectionScreens(kShippedRegions, std::string(MG_SOURCE_DIR) + "/content/Bundles") {}
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
};

TEST_F(CollectionFrames, TheRegionList) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Start(8, R"({"anid":"frog","rgid":"wetland","res_ani":["hare"]})");
  auto tpl = Engyn::Resources::Load<RegionListPopupController>("Collection/RegionListPopup");
  ASSERT_TRUE(tpl);
  auto list = UIStackControllerExtension::InstantiateAndPushView<RegionListPopupController>(*stack, tpl);
  list->Init();
  Settle();
  host.StepFrames(60);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "region-list");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

}  // namespace
