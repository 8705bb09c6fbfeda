// The engine's drawing effects seen off-screen: the screen capture facade over the SDL host,
// and a review frame with UI lines, a greyscale image beside the plain one and a blurred render
// target, compared loosely with the committed reference (scripts/shot --update makes a new one).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Blit.hpp"
#include "platform/engyn/assets/PngCodec.hpp"
#include "platform/engyn/assets/RenderTarget.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/ScreenCapture.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/RawImage.hpp"
#include "platform/engyn/ui/UILine.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace Engyn {
namespace {

namespace fs = std::filesystem;

// Only read here. The frame just drawn is saved in the current directory under another name, so a
// test run never overwrites the reference.
const fs::path kReference = fs::path(MG_TEST_DATA_DIR) / "effects-reference.png";
// Fully opaque, and laid over the whole canvas by the review frame, so a pixel that equals it
// exactly has nothing else drawn on it.
const Color32 kBackground(20, 40, 60, 255);

// False when the encoder refuses the image or the stream is bad after the write. A file that could
// not be opened leaves the stream failed too, so the last line reports that case as well.
bool WritePng(const fs::path& file, const Texture2D& image) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!PngCodec::Encode(image.Width(), image.Height(), image.GetPixels32(), bytes, error)) return false;
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A texture of 4 x 4 flat blocks, 16 texels each way (the software renderer samples a texture's
// last texel only at its very edge, so a block is wider than that).
Ref<Texture2D> Blocks() {
  // Sixteen different colours, so a block that lands in the wrong place or a flipped image fails
  // the check of its block. The first four are the bottom row of the drawn image.
  const Color32 palette[] = {
      {230, 60, 50, 255},   {60, 170, 80, 255},   {50, 90, 220, 255},   {240, 200, 40, 255},
      {250, 250, 250, 255}, {30, 30, 30, 255},    {200, 80, 200, 255},  {60, 200, 210, 255},
      {120, 60, 20, 255},   {255, 140, 0, 255},   {90, 90, 160, 255},   {160, 220, 120, 255},
      {10, 120, 60, 255},   {220, 150, 170, 255}, {100, 100, 100, 255}, {0, 0, 0, 255}};
  Ref<Texture2D> t = Texture2D::Create(64, 64, "Blocks");
  std::vector<Color32> pixels(64 * 64);
  // The block row picks four palette entries and the block column one of them: texel (20, 40)
  // gives (40 / 16) * 4 + 20 / 16 = 9, the orange (255, 140, 0).
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) pixels[static_cast<size_t>(y * 64 + x)] = palette[(y / 16) * 4 + x / 16];
  t->SetPixels32(pixels);
  return t;
}

// White bars on blue: sharp edges for the blur to soften.
Ref<Texture2D> Bars() {
  Ref<Texture2D> t = Texture2D::Create(256, 128, "Bars");
  std::vector<Color32> pixels(256 * 128, Color32(30, 60, 200, 255));
  // Columns 0 to 31 are white, 32 to 63 blue, and so on; rows 60 to 67 are white all the way
  // across. Texel (40, 10) stays blue, while (40, 62) is white because of that band.
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 256; ++x)
      if ((x / 32) % 2 == 0 || (y >= 60 && y < 68))
        pixels[static_cast<size_t>(y * 256 + x)] = Color32(255, 255, 255, 255);
  t->SetPixels32(pixels);
  return t;
}

// Sets neither curve flag; a caller that wants a bend sets the flag and its position together.
UILine::Point LinePoint(float x, float y, float width) {
  UILine::Point p;
  p.position = {x, y};
  p.width = width;
  return p;
}

// The SDL host is built from the headless host's engine, so `host` has to be declared first:
// members are built in order of declaration and destroyed in reverse.
struct EffectsShot : ::testing::Test {
  HeadlessHost host{HeadlessOptions{.screen = {540, 960}}};
  SdlHost sdl{host.GetEngine(), App::Current(), OffscreenOptions()};

  EffectsShot() {
    static TypeRegistry registry;
    // A fixture is built for each test, but the static makes the registration run once in the
    // process; the comma expression only gives it a value to hold.
    static bool registered = (RegisterUiTypes(registry), true);
    (void)registered;
  }
  // The engine steps between the SDL host's begin and end, so the frame is complete when this
  // returns. The tests capture only after that.
  void Frame() {
    sdl.BeginFrame();
    host.Step();
    sdl.EndFrame(false);
  }
  // Anchors and pivot are left as created, which puts `at` relative to the middle of the parent.
  // The pixel numbers in the tests are worked out from that.
  Ref<RectTransform> Rect(const std::string& name, Transform& parent, Vector2 size, Vector2 at) {
    Ref<RectTransform> rt = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
  }
};

TEST_F(EffectsShot, CaptureFacadeGivesTheHostsFrameAndSurvivesPng) {
  // The test sets no source itself; the fixture's hosts alone must have provided one.
  ASSERT_TRUE(ScreenCapture::HasSource());
  Ref<SceneObject> canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  Rect("Red", canvas->GetTransform(), {100, 60}, {-50, 100})
      ->GetSceneObject()
      .AddComponent<Image>()
      ->SetColor({1, 0, 0, 1});
  Frame();
  // No frame runs between the two captures, so they show the same picture and must agree in every
  // pixel.
  Ref<Texture2D> facade = ScreenCapture::FrameAsTexture();
  Ref<Texture2D> direct = sdl.Capture();
  ASSERT_TRUE(facade && direct);
  ASSERT_EQ(facade->Width(), 540);
  ASSERT_EQ(facade->Height(), 960);
  EXPECT_TRUE(
      std::equal(facade->GetPixels32().begin(), facade->GetPixels32().end(), direct->GetPixels32().begin()));
  // The canvas centre (270, 480) moved by (-50, 100) is (220, 580), the middle of the 100 x 60
  // image and well away from its edges.
  EXPECT_EQ(facade->GetPixel32(220, 580), Color32(255, 0, 0, 255)) << "the image, rows from the bottom";

  std::vector<uint8_t> png;
  std::string error;
  ASSERT_TRUE(PngCodec::Encode(facade->Width(), facade->Height(), facade->GetPixels32(), png, error))
      << error;
  // The red image lies above the middle of the frame, so rows turned over in only one of the two
  // directions would fail the pixel comparison below.
  Ref<Texture2D> back = Texture2D::FromPng(png, "shot", error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->Width(), 540);
  EXPECT_EQ(back->Height(), 960);
  EXPECT_TRUE(
      std::equal(back->GetPixels32().begin(), back->GetPixels32().end(), facade->GetPixels32().begin()));
}

// The review frame: a straight line and a curved one drawn to half its length (top), the same
// image plain and under the shared greyscale material (middle), and bars blurred through a
// quarter-size render target with the shared blur material (bottom).
TEST_F(EffectsShot, LinesGreyscaleAndBlurLookLikeTheirReference) {
  // Must come before the loads, whose names are relative to this root.
  Resources::SetRoot(fs::path(MG_SOURCE_DIR) / "content" / Resources::FolderName);
  Ref<Material> greyscale = Resources::Load<Material>("Materials/Greyscale");
  Ref<Material> blur = Resources::Load<Material>("Materials/Blur");
  // Stops the test here, since both materials are dereferenced from the next line on.
  ASSERT_TRUE(greyscale && blur) << "the shared materials in content/Resources/Materials";
  EXPECT_EQ(greyscale->Shader(), "UI/Greyscale");
  EXPECT_EQ(blur->Shader(), "UI/Blur");

  Ref<SceneObject> canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  // Has to be the first child: it covers the whole canvas, and what is created after it is drawn
  // on top.
  Rect("Background", canvas->GetTransform(), {540, 960}, {0, 0})
      ->GetSceneObject()
      .AddComponent<Image>()
      ->SetColor(kBackground);

  Ref<UILine> straight =
      Rect("Straight", canvas->GetTransform(), {400, 100}, {0, 0})->GetSceneObject().AddComponent<UILine>();
  // Points count from the middle of the rect, so the line runs from pixel (70, 780) to (470, 780).
  // At 12 wide it covers about y 774 to 786: the check at 780 falls inside it and the one at 790
  // outside. The points lie far above the 100 high rect, so the line must not be cut to it.
  straight->SetPoints({LinePoint(-200, 300, 12), LinePoint(200, 300, 12)});
  straight->SetLineColor(Color32(255, 80, 40, 255));
  Ref<UILine> curved =
      Rect("Curved", canvas->GetTransform(), {400, 100}, {0, 0})->GetSceneObject().AddComponent<UILine>();
  UILine::Point a = LinePoint(-200, 130, 6), b = LinePoint(200, 130, 16);
  // The first point pulls the curve upwards as it leaves and the second pulls it from below as it
  // arrives, which makes an S, widening from 6 to 16.
  a.hasNextCurve = true;
  a.nextCurvePosition = {-120, 280};
  b.hasPrevCurve = true;
  b.prevCurvePosition = {120, -20};
  curved->SetPoints({a, b, LinePoint(200, 130, 16)});  // a coincident point adds nothing
  curved->SetLineColor(Color32(250, 220, 60, 255));
  // The four curve positions mirror each other through (0, 130), so half the length ends near
  // pixel (270, 610), far short of the check at x = 468.
  curved->SetVisibleRatio(0.5f);

  Ref<Texture2D> blocks = Blocks();
  // The sprite is the whole texture. Drawn at 200 x 200, each block of 16 texels becomes 50
  // pixels, the step of the block loop below.
  Ref<Sprite> sprite = Sprite::Create(blocks, {0, 0, 64, 64}, {0.5f, 0.5f});
  Ref<Image> plain =
      Rect("Plain", canvas->GetTransform(), {200, 200}, {-125, -80})->GetSceneObject().AddComponent<Image>();
  plain->SetSprite(sprite);
  // Differs from the plain image only in its material and in lying 250 pixels further right, so
  // the two can be compared point by point.
  Ref<Image> grey =
      Rect("Grey", canvas->GetTransform(), {200, 200}, {125, -80})->GetSceneObject().AddComponent<Image>();
  grey->SetSprite(sprite);
  grey->SetMaterial(greyscale);

  Ref<Texture2D> bars = Bars();
  // Both targets are 128 x 64. Two are needed because the second blit reads what the first one
  // wrote.
  Ref<RenderTarget> first = RenderTarget::Borrow(bars->Width() / 2, bars->Height() / 2);
  Ref<RenderTarget> blurred = RenderTarget::Borrow(bars->Width() / 2, bars->Height() / 2);
  blur->SetFloat("_Radius", 2);
  Blit(bars, first, blur, 1);
  Blit(first, blurred, blur, 2);
  // Given back only after the second blit has read it. The other target is kept, because the raw
  // image still draws from it in the frames below.
  RenderTarget::GiveBack(first);
  Ref<RawImage> shown = Rect("Blurred", canvas->GetTransform(), {440, 220}, {0, -330})
                            ->GetSceneObject()
                            .AddComponent<RawImage>();
  shown->SetTexture(blurred);

  Frame();
  Frame();
  Ref<Texture2D> frame = ScreenCapture::FrameAsTexture();
  ASSERT_EQ(frame->Width(), 540);
  ASSERT_EQ(frame->Height(), 960);
  // Saved before the colour checks, so the picture is there to look at when one of them fails.
  const fs::path out = fs::current_path() / "effects-actual.png";
  ASSERT_TRUE(WritePng(out, *frame));
  std::cout << "effects frame: " << out.string() << std::endl;

  // Exact colours (points in pixels from the bottom left; the canvas centre is (270, 480)).
  EXPECT_EQ(frame->GetPixel32(270, 780), Color32(255, 80, 40, 255)) << "inside the straight line";
  EXPECT_EQ(frame->GetPixel32(270, 790), kBackground) << "beside it, past its half width";
  EXPECT_EQ(frame->GetPixel32(70 + 2, 610), Color32(250, 220, 60, 255)) << "the curved line's start";
  EXPECT_EQ(frame->GetPixel32(470 - 2, 610), kBackground) << "beyond its visible end";
  // The plain image starts at x = 270 - 125 - 100 = 45 and y = 480 - 80 - 100 = 300. Block (2, 1)
  // is therefore sampled at (170, 375) and compared with texel (40, 24), both at the middle of the
  // block, where filtering at block borders cannot reach.
  for (int bx = 0; bx < 4; ++bx)
    for (int by = 0; by < 4; ++by) {
      // Block (bx, by) of each image, at its centre.
      const int px = 45 + 25 + bx * 50, py = 300 + 25 + by * 50;
      const Color32 p = frame->GetPixel32(px, py), g = frame->GetPixel32(px + 250, py);
      EXPECT_EQ(p, blocks->GetPixel32(bx * 16 + 8, by * 16 + 8)) << "plain block " << bx << "," << by;
      // The weights add up to 1000, and the 500 rounds to the nearest whole value: (230, 60, 50)
      // gives (109690 + 500) / 1000 = 110. The expected grey comes from the plain pixel as drawn,
      // with one step of tolerance for rounding.
      const int luma = (299 * p.r + 587 * p.g + 114 * p.b + 500) / 1000;
      EXPECT_NEAR(g.r, luma, 1) << "grey block " << bx << "," << by;
      EXPECT_EQ(g.r, g.g);
      EXPECT_EQ(g.g, g.b);
    }
  // The blur softens the bars' edges: across one, the colour passes through blends of white and
  // blue, where the plain bars jump from one to the other.
  int blends = 0;
  // The blurred image spans x 50 to 489 and y 40 to 259. Row 100 is below the white band, so it
  // crosses only upright bars, with seven edges between them. Red is 30 in the blue and 255 in the
  // white, so values strictly between 40 and 240 are blends.
  for (int x = 50; x < 490; ++x) {
    const Color32 c = frame->GetPixel32(x, 100);
    if (c.r > 40 && c.r < 240) ++blends;
  }
  EXPECT_GT(blends, 40);

  // A file that cannot be opened reads as no bytes, so a missing reference shows up as a failed
  // decode.
  std::ifstream in(kReference, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  Ref<Texture2D> reference = Texture2D::FromPng(bytes, "reference", error);
  ASSERT_TRUE(reference) << "no reference at " << kReference << "; run scripts/shot --update";
  ASSERT_EQ(reference->Width(), 540);
  ASSERT_EQ(reference->Height(), 960);
  double sum = 0;
  size_t far = 0;
  // One index serves both images because their sizes were checked above. Alpha is left out of the
  // comparison.
  for (size_t i = 0; i < frame->GetPixels32().size(); ++i) {
    const Color32 x = frame->GetPixels32()[i], r = reference->GetPixels32()[i];
    const int d[] = {std::abs(x.r - r.r), std::abs(x.g - r.g), std::abs(x.b - r.b)};
    int worst = 0;
    for (int c : d) {
      sum += c;
      worst = std::max(worst, c);
    }
    // Counts a pixel by its worst channel: differences of (50, 0, 0) make it far, while (48, 48,
    // 48) do not, though they add more to the sum.
    if (worst > 48) ++far;
  }
  const double mean = sum / (frame->GetPixels32().size() * 3.0);
  const double farShare = static_cast<double>(far) / static_cast<double>(frame->GetPixels32().size());
  // Both limits are needed. If 1 % of the pixels were off by 100 in each channel, the mean would
  // be only 1.0 and pass, but the share of 0.01 would fail. In this frame 0.005 is 2592 pixels.
  EXPECT_TRUE(mean <= 2.0 && farShare <= 0.005)
      << "mean channel difference " << mean << "/255, " << farShare * 100
      << " % of pixels off by more than 48/255; see " << out;
}

}  // namespace
}  // namespace Engyn
