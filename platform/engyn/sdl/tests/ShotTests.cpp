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
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/SdlTextLayout.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ShotCompare.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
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

// A picture of four quarters (red, green above blue, yellow) drawn upright, mirrored, turned and
// from a rectangle off whole texels: each corner shows its quarter, whichever way it is drawn.
TEST_F(ShotTest, PicturesKeepTheirCornersUprightMirroredTurnedAndOffWholeTexels) {
  const Color32 red(230, 40, 40, 255), green(40, 200, 70, 255), blue(50, 80, 230, 255),
      yellow(240, 220, 50, 255);
  // Quarters of 32 x 32 texels: the rasteriser's triangles read a texture of a few texels coarsely.
  Ref<Texture2D> texture = Texture2D::Create(64, 64, "corners");
  std::vector<Color32> texels(64 * 64);
  for (int y = 0; y < 64; ++y)  // bottom row first
    for (int x = 0; x < 64; ++x)
      texels[static_cast<size_t>(y * 64 + x)] = y < 32 ? (x < 32 ? blue : yellow) : (x < 32 ? red : green);
  texture->SetPixels32(texels);
  texture->Apply();
  Ref<SceneObject> root = SceneObject::Create("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  struct Case {
    const char* name;
    Vector2 at;     // the picture's centre, from the screen's centre
    Vector3 scale;  // -1 in x mirrors
    float turn;     // degrees, anticlockwise
    Rect texels;
    Color32 topLeft, topRight, bottomLeft, bottomRight;
  };
  const Case cases[] = {
      {"upright", {-135, 240}, {1, 1, 1}, 0, Rect(0, 0, 64, 64), red, green, blue, yellow},
      {"mirrored", {135, 240}, {-1, 1, 1}, 0, Rect(0, 0, 64, 64), green, red, yellow, blue},
      {"turned", {-135, -240}, {1, 1, 1}, 90, Rect(0, 0, 64, 64), green, yellow, red, blue},
      {"off whole texels", {135, -240}, {1, 1, 1}, 0, Rect(15.5f, 15.5f, 33, 33), red, green, blue, yellow},
  };
  for (const Case& c : cases) {
    Ref<SceneObject> o = SceneObject::Create(c.name, root->GetTransform());
    Ref<RectTransform> rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta({160, 160});
    rt->SetAnchoredPosition(c.at);
    rt->SetLocalScale(c.scale);
    rt->SetLocalEulerAngles({0, 0, c.turn});
    o->AddComponent<Image>()->SetSprite(Sprite::Create(texture, c.texels, {0.5f, 0.5f}));
  }
  sdl.BeginFrame();
  host.Step();
  sdl.EndFrame(false);
  Ref<Texture2D> shot = sdl.Capture();
  ASSERT_TRUE(shot);
  PngCodec::Image image;
  image.width = shot->Width();
  image.height = shot->Height();
  image.pixels.assign(shot->GetPixels32().begin(), shot->GetPixels32().end());
  for (const Case& c : cases) {
    const int x = 270 + static_cast<int>(c.at.x), y = 480 - static_cast<int>(c.at.y);
    EXPECT_EQ(At(image, x - 40, y - 40), c.topLeft) << c.name;
    EXPECT_EQ(At(image, x + 40, y - 40), c.topRight) << c.name;
    EXPECT_EQ(At(image, x - 40, y + 40), c.bottomLeft) << c.name;
    EXPECT_EQ(At(image, x + 40, y + 40), c.bottomRight) << c.name;
  }
}

}  // namespace
}  // namespace Engyn
