// The engine's test scene drawn off-screen and compared loosely with the committed reference, so
// a drawing change shows up as a picture. scripts/shot --update makes a new reference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/PngCodec.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/SdlTextLayout.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ShotCompare.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace Engyn {
namespace {

namespace fs = std::filesystem;

const fs::path kReference = fs::path(MG_TEST_DATA_DIR) / "shot-reference.png";

struct ShotTest : ::testing::Test {
  HeadlessHost host{HeadlessOptions{.screen = {540, 960}}};
  SdlHost sdl{host.GetEngine(), App::Current(), OffscreenOptions()};

  PngCodec::Image Render() {
    static TypeRegistry registry;
    static bool registered = (RegisterUiTypes(registry), RegisterControlsTypes(registry), true);
    (void)registered;
    Resources::SetRoot(fs::path(MG_TEST_DATA_DIR) / Resources::FolderName);
    Ref<SceneObject> scene = Instantiate(Resources::Load<SceneObject>("ShotScene"));
    EXPECT_TRUE(scene);
    for (int i = 0; i < 2; ++i) {
      sdl.BeginFrame();
      host.Step();
    }
    sdl.EndFrame(false);
    PngCodec::Image image;
    if (Ref<Texture2D> shot = sdl.Capture()) {
      image.width = shot->Width();
      image.height = shot->Height();
      image.pixels.assign(shot->GetPixels32().begin(), shot->GetPixels32().end());
    }
    return image;
  }

  // A point given from the top left, as in an image viewer.
  static Color32 At(const PngCodec::Image& image, int x, int yFromTop) {
    return image.pixels[static_cast<size_t>((image.height - 1 - yFromTop) * image.width + x)];
  }
};

TEST_F(ShotTest, TheTestSceneLooksLikeItsReference) {
  SdlTextLayout fonts;
  if (fonts.FacePath(nullptr, FontStyle::Normal).empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
  PngCodec::Image actual = Render();
  ASSERT_EQ(actual.width, 540);
  ASSERT_EQ(actual.height, 960);
  const fs::path out = fs::current_path();
  if (std::getenv("MG_SHOT_WRITE_ACTUAL")) {
    ASSERT_TRUE(WriteShot(out / "shot-actual.png", actual));
  }

  // Flat areas, exactly: the panel, the background beside the mask (its child is clipped
  // there) and the white group at half alpha over the background.
  EXPECT_EQ(At(actual, 135, 105), Color32(204, 102, 0, 255)) << "panel";
  EXPECT_EQ(At(actual, 500, 555), Color32(0, 51, 102, 255)) << "clipped away by the mask";
  const Color32 blend = At(actual, 135, 705);
  EXPECT_NEAR(blend.r, 128, 1);
  EXPECT_NEAR(blend.g, 153, 1);
  EXPECT_NEAR(blend.b, 178, 1);

  PngCodec::Image reference = ReadShot(kReference);
  ASSERT_EQ(reference.width, actual.width)
      << "no reference at " << kReference << "; run scripts/shot --update";
  ASSERT_EQ(reference.height, actual.height);
  const ShotDifference difference = CompareShots(actual, reference);
  if (!difference.Alike()) {
    WriteShot(out / "shot-actual.png", actual);
    WriteShot(out / "shot-difference.png", difference.picture);
  }
  EXPECT_TRUE(difference.Alike())
      << "mean channel difference " << difference.mean << "/255, " << difference.farShare * 100
      << " % of pixels off by more than 48/255; see shot-actual.png and shot-difference.png in " << out;
}

}  // namespace
}  // namespace Engyn
