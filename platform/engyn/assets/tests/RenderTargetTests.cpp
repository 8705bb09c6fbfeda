// Render targets and blits: the pool, size checks, the blur passes with and without gamma
// correction, scaling, and ReadPixels from the active target or the frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/assets/Blit.hpp"
#include "platform/engyn/assets/GlobalKeywords.hpp"
#include "platform/engyn/assets/ImageEffects.hpp"
#include "platform/engyn/assets/RenderTarget.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Engyn;

const Color32 kBlack(0, 0, 0, 255), kWhite(255, 255, 255, 255);

// `host` is declared before `blur`, so it is up before the material is created and is torn down
// after it. Its 64 x 32 screen is the frame that ReadPixels falls back to once no target is
// active.
struct Targets : ::testing::Test {
  HeadlessHost host{HeadlessOptions{.screen = {64, 32}}};
  Ref<Material> blur = ScriptableObject::Create<Material>();
  Targets() {
    blur->SetShader("UI/Blur");
    blur->SetFloat("_Radius", 1);
  }
  // A `size` x `size` opaque black texture with a white dot at its centre.
  static Ref<Texture2D> Dot(int size) {
    Ref<Texture2D> t = Texture2D::Create(size, size);
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(size * size), kBlack));
    t->SetPixel32(size / 2, size / 2, kWhite);
    return t;
  }
  // Two blits through a pair of passes, as the blur component does.
  Ref<RenderTarget> Blurred(const Ref<Texture2D>& source, int firstPass) {
    // Each pass reads one target and writes another, so two are borrowed. `a` can go back to the
    // pool as soon as the second blit has read it; the caller receives `b` still borrowed.
    Ref<RenderTarget> a = RenderTarget::Borrow(source->Width(), source->Height());
    Ref<RenderTarget> b = RenderTarget::Borrow(source->Width(), source->Height());
    Blit(source, a, blur, firstPass);
    Blit(a, b, blur, firstPass + 1);
    RenderTarget::GiveBack(a);
    return b;
  }
  // Pixels lie row by row, so (8, 4) in a target 16 wide is pixel 4 * 16 + 8 = 72. The caller
  // keeps x and y inside the target.
  static Color32 At(const Ref<RenderTarget>& t, int x, int y) {
    return t->Pixels()[static_cast<size_t>(y * t->Width() + x)];
  }
};

TEST_F(Targets, BlurPassesSpreadTheBoxKernel) {
  Ref<RenderTarget> near = Blurred(Dot(15), 1);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x) {
      // The first pair reaches one pixel each way at radius 1: 255 / 3 = 85 after one pass, 85 / 3
      // = 28 after the other, over the 3 x 3 pixels round (7, 7). Alpha stays 255 because the
      // source is opaque everywhere.
      const bool inside = std::abs(x - 7) <= 1 && std::abs(y - 7) <= 1;
      EXPECT_EQ(At(near, x, y), Color32(inside ? 28 : 0, inside ? 28 : 0, inside ? 28 : 0, 255))
          << x << "," << y;
    }
  // The pair from pass 5 averages seven pixels in each direction: 255 / 7 gives 36, and 36 / 7
  // gives 5. The point (10, 4) is a corner of that 7 x 7 box, while (11, 7) is four pixels away
  // and stays black.
  Ref<RenderTarget> far = Blurred(Dot(15), 5);
  EXPECT_EQ(At(far, 7, 7).r, 5) << "255 / 49";
  EXPECT_EQ(At(far, 10, 4).r, 5) << "three times as far";
  EXPECT_EQ(At(far, 11, 7).r, 0);
  // Five pixels in each direction: 255 / 5 = 51, then 51 / 5 = 10. The box ends two pixels from
  // the centre, at x = 9.
  Ref<RenderTarget> middle = Blurred(Dot(15), 3);
  EXPECT_EQ(At(middle, 9, 7).r, 10) << "255 / 25";
  EXPECT_EQ(At(middle, 10, 7).r, 0);

  // A radius of 0 copies exactly; so does any other shader.
  Ref<Texture2D> noise = Texture2D::Create(5, 3);
  std::vector<Color32> pixels;
  // Alpha runs from 0 to 14 here, so a copy that weighted colours by their alpha would not match.
  for (int i = 0; i < 15; ++i)
    pixels.push_back(
        Color32(static_cast<uint8_t>(i * 17), static_cast<uint8_t>(255 - i), 3, static_cast<uint8_t>(i)));
  noise->SetPixels32(pixels);
  blur->SetFloat("_Radius", 0);
  Ref<RenderTarget> copy = Blurred(noise, 1);
  EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), copy->Pixels().begin()));
  // With the radius above 0 again, the exact copy below must come from the other shader and not
  // from the radius.
  blur->SetFloat("_Radius", 2);
  blur->SetShader("UI/Default");
  copy = Blurred(noise, 1);
  EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), copy->Pixels().begin()));
}

TEST_F(Targets, GammaCorrectionBlursInLinearLight) {
  Ref<Texture2D> edge = Texture2D::Create(8, 1);
  std::vector<Color32> pixels(8, kBlack);
  for (size_t x = 4; x < 8; ++x) pixels[x] = kWhite;
  edge->SetPixels32(pixels);
  Ref<RenderTarget> out = RenderTarget::Borrow(8, 1);
  Blit(edge, out, blur, 1);
  // Pixel 4 averages pixels 3 to 5, two of them white: 255 * 2 / 3 = 170. Pixel 3 averages pixels
  // 2 to 4, one of them white: 85.
  const uint8_t plain = At(out, 4, 0).r;
  EXPECT_EQ(plain, 170);
  EXPECT_EQ(At(out, 3, 0).r, 85);
  GlobalKeywords::Enable("GAMMA_CORRECTION");
  EXPECT_TRUE(GlobalKeywords::IsEnabled("GAMMA_CORRECTION"));
  Blit(edge, out, blur, 1);
  const uint8_t global = At(out, 3, 0).r;
  EXPECT_GT(global, 85);
  // One white pixel in three is a third of the light. Encoded back with the sRGB curve, 1/3
  // becomes about 0.612, and 0.612 * 255 is about 156, far brighter than the 85 of a plain
  // average.
  EXPECT_NEAR(global, 156, 2) << "a third of the light";
  // The global keyword goes off before the material's own goes on, so each one is seen to work
  // alone.
  GlobalKeywords::Disable("GAMMA_CORRECTION");
  blur->EnableKeyword("GAMMA_CORRECTION");
  Blit(edge, out, blur, 1);
  EXPECT_EQ(At(out, 3, 0).r, global) << "the material's keyword does the same";
  blur->DisableKeyword("GAMMA_CORRECTION");
  Blit(edge, out, blur, 1);
  EXPECT_EQ(At(out, 3, 0).r, 85);
}

TEST_F(Targets, ThePoolReusesGivenBackTargetsAndNeverHandsOutAHeldOne) {
  Ref<RenderTarget> a = RenderTarget::Borrow(16, 8);
  Ref<RenderTarget> b = RenderTarget::Borrow(16, 8);
  EXPECT_NE(a, b) << "a held target is never returned twice";
  EXPECT_NE(RenderTarget::Borrow(8, 16), a) << "keyed by size";
  EXPECT_NE(RenderTarget::Borrow(16, 8, 24), a) << "and depth";
  RenderTarget::GiveBack(a);
  EXPECT_TRUE(a->IsReleased());
  EXPECT_EQ(RenderTarget::Borrow(16, 8), a);
  EXPECT_FALSE(a->IsReleased());
  // The count is taken while `b` is still held. It does not rise when `b` goes back, so held
  // targets are counted as well as free ones.
  const int pooled = RenderTarget::PooledCount();

  host.Log().Clear();
  RenderTarget::GiveBack(b);
  RenderTarget::GiveBack(b);
  RenderTarget::GiveBack(RenderTarget::Create(4, 4));
  EXPECT_EQ(host.Log().Count(LogType::Warning), 2u) << "twice, and never borrowed";
  EXPECT_EQ(RenderTarget::PooledCount(), pooled) << "no double entry";
  // The double return must not have listed `b` twice: the first Borrow gets it, and the second
  // must get another target.
  EXPECT_EQ(RenderTarget::Borrow(16, 8), b);
  EXPECT_NE(RenderTarget::Borrow(16, 8), b);

  // Drawing into a given-back or destroyed target is an error and changes nothing.
  RenderTarget::GiveBack(b);
  host.Log().Clear();
  Blit(Dot(16), b);
  Ref<RenderTarget> gone = RenderTarget::Create(4, 4);
  DestroyImmediate(gone);
  Blit(Dot(4), gone);
  EXPECT_EQ(host.Log().Count(LogType::Error), 2u);
  // The dot texture is opaque in every pixel, so any drawing would have left alpha 255 here.
  EXPECT_EQ(At(b, 8, 4), Color32(0, 0, 0, 0));

  // Unused for 60 frames, given-back targets are dropped.
  host.StepFrames(RenderTarget::UnusedFramesKept + 1);
  EXPECT_FALSE(b);
  EXPECT_TRUE(a) << "still held";
}

TEST_F(Targets, SizesAreChecked) {
  struct Case {
    int w, h;
  };
  // Both ways of getting a target must refuse zero, negative and too large sides. 8193 is one
  // above the largest side, which the last check shows to be accepted.
  for (const Case& c : {Case{0, 4}, Case{4, -1}, Case{8193, 4}, Case{4, 100000}}) {
    for (bool borrow : {false, true}) {
      try {
        borrow ? RenderTarget::Borrow(c.w, c.h) : RenderTarget::Create(c.w, c.h);
        ADD_FAILURE() << c.w << " x " << c.h;
      } catch (const OutOfRangeError& e) {
        // The message must quote the refused size, as in "8193 x 4".
        EXPECT_NE(std::string(e.what()).find(std::to_string(c.w) + " x " + std::to_string(c.h)),
                  std::string::npos)
            << e.what();
      }
    }
  }
  EXPECT_EQ(RenderTarget::Create(8192, 1)->Width(), 8192);
}

TEST_F(Targets, BlitsScaleAndReadPixelsClipsToTheActiveTarget) {
  Ref<Texture2D> quad = Texture2D::Create(2, 2);
  quad->SetPixels32(std::vector<Color32>{kBlack, kWhite, kWhite, kBlack});
  Ref<RenderTarget> big = RenderTarget::Create(4, 4);
  Blit(quad, big);
  EXPECT_EQ(At(big, 0, 0), kBlack);
  EXPECT_EQ(At(big, 3, 0), kWhite);
  // The centre of target pixel 1 falls at 1.5 / 4 * 2 - 0.5 = 0.25 in the source, so the weights
  // are 0.75 and 0.25. The two white pixels weigh 2 * 0.75 * 0.25 = 0.375 together, and 0.375 *
  // 255 rounds to 96.
  EXPECT_EQ(At(big, 1, 1).r, 96) << "bilinear between the four source pixels";

  RenderTarget::SetActive(big);
  Ref<Texture2D> read = Texture2D::Create(3, 3);
  const uint32_t version = read->Version();
  read->ReadPixels(Rect(2, 2, 10, 10), 1, 1);  // only 2 x 2 of it lies in the target
  EXPECT_EQ(read->GetPixel32(1, 1), At(big, 2, 2));
  EXPECT_EQ(read->GetPixel32(2, 2), At(big, 3, 3));
  EXPECT_EQ(read->GetPixel32(0, 0), Color32(0, 0, 0, 0)) << "outside the copy";
  // ReadPixels changes the pixels but not the version, which moves on with Apply.
  EXPECT_EQ(read->Version(), version);
  read->Apply();
  EXPECT_GT(read->Version(), version);

  // No active target: the frame (headless, the first camera's clear colour).
  RenderTarget::SetActive({});
  SceneObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(Color32(1, 2, 3, 255));
  Ref<Texture2D> frame = Texture2D::Create(64, 32);
  frame->ReadPixels(Rect(-5, -5, 100, 100), 0, 0);  // the source's origin lands at (0, 0)
  // Pixel (4, 4) would come from (-1, -1), outside the frame, and keeps its old value. The frame's
  // (0, 0) lands at (5, 5), and (63, 31) comes from (58, 26).
  EXPECT_EQ(frame->GetPixel32(4, 4), Color32(0, 0, 0, 0)) << "before the frame's corner";
  EXPECT_EQ(frame->GetPixel32(5, 5), Color32(1, 2, 3, 255));
  EXPECT_EQ(frame->GetPixel32(63, 31), Color32(1, 2, 3, 255));
}

TEST(ImageEffects, GreyIsTheLumaWithAlphaKept) {
  struct Case {
    Color32 in;
    uint8_t grey;
  };
  // The weights are 0.299, 0.587 and 0.114 for red, green and blue. For (10, 200, 30) that is 2.99
  // + 117.4 + 3.42 = 123.81, rounded to 124.
  for (const Case& c : {Case{{255, 0, 0, 7}, 76}, Case{{0, 255, 0, 255}, 150}, Case{{0, 0, 255, 0}, 29},
                        Case{{255, 255, 255, 255}, 255}, Case{{10, 200, 30, 128}, 124}}) {
    const Color32 g = ImageEffects::Grey(c.in);
    EXPECT_EQ(g, Color32(c.grey, c.grey, c.grey, c.in.a));
  }
}

}  // namespace
