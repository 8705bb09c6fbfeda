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
#include "platform/engyn/ui/UiTypes.hpp"

namespace Engyn {
namespace {

namespace fs = std::filesystem;

const fs::path kReference = fs::path(MG_TEST_DATA_DIR) / "shot-reference.png";

bool WritePng(const fs::path& file, const PngCodec::Image& image) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!PngCodec::Encode(image.width, image.height, image.pixels, bytes, error)) return false;
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

PngCodec::Image ReadPng(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  PngCodec::Image image;
  std::string error;
  PngCodec::Decode(bytes, image, error);
  return image;
}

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
  if (std::getenv("MG_SHOT_WRITE_ACTUAL")) ASSERT_TRUE(WritePng(out / "shot-actual.png", actual));

  // Flat areas, exactly: the panel, the background beside the mask (its child is clipped
  // there) and the white group at half alpha over the background.
  EXPECT_EQ(At(actual, 135, 105), Color32(204, 102, 0, 255)) << "panel";
  EXPECT_EQ(At(actual, 500, 555), Color32(0, 51, 102, 255)) << "clipped away by the mask";
  const Color32 blend = At(actual, 135, 705);
  EXPECT_NEAR(blend.r, 128, 1);
  EXPECT_NEAR(blend.g, 153, 1);
  EXPECT_NEAR(blend.b, 178, 1);

  PngCodec::Image reference = ReadPng(kReference);
  ASSERT_EQ(reference.width, actual.width)
      << "no reference at " << kReference << "; run scripts/shot --update";
  ASSERT_EQ(reference.height, actual.height);
  PngCodec::Image difference = actual;
  double sum = 0;
  size_t far = 0;
  for (size_t i = 0; i < actual.pixels.size(); ++i) {
    const Color32 a = actual.pixels[i], r = reference.pixels[i];
    const int d[] = {std::abs(a.r - r.r), std::abs(a.g - r.g), std::abs(a.b - r.b), std::abs(a.a - r.a)};
    int worst = 0;
    for (int c : d) {
      sum += c;
      worst = std::max(worst, c);
    }
    if (worst > 48) ++far;
    const auto v = static_cast<uint8_t>(std::min(255, worst * 4));
    difference.pixels[i] = Color32(v, v, v, 255);
  }
  const double mean = sum / (actual.pixels.size() * 4.0);
  const double farShare = static_cast<double>(far) / actual.pixels.size();
  const bool alike = mean <= 2.0 && farShare <= 0.005;
  if (!alike) {
    WritePng(out / "shot-actual.png", actual);
    WritePng(out / "shot-difference.png", difference);
  }
  EXPECT_TRUE(alike)
      << "mean channel difference " << mean << "/255, " << farShare * 100
      << " % of pixels off by more than 48/255; see shot-actual.png and shot-difference.png in " << out;
}

}  // namespace
}  // namespace Engyn
