/*
 * Checks two blur components on a headless host by giving them small pictures and reading back
 * what their image or render target holds. Size, enabling and configuration are tested first,
 * through the sprite that DoBlur, UnBlur and Setup leave behind. The pixels are then compared with
 * a slow box blur written here, which takes the same pattern and the expected radius of each
 * iteration. The raw image variant keeps its render target while it is shown, so its tests follow
 * that target until it is released. A material has to be set before DoBlur for a picture to
 * appear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/shell/BlurBackgroundDataModel.hpp"
#include "game/shell/ui/CustomBlurImage.hpp"
#include "game/shell/ui/CustomBlurRawImage.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/RawImage.hpp"

namespace {

using Engyn::Ref;

// The host is declared before the component reference, so it exists when the constructor body
// creates scene objects and is destroyed after the reference is dropped.
struct Blur {
  Engyn::HeadlessHost host;
  Ref<CustomBlurImage> blur;
  Blur() {
    auto object = Engyn::SceneObject::Create("Blur");
    // Nothing here assigns blur->image, so the component has to find the Image on its own object,
    // and the Image is added before it.
    object->AddComponent<Engyn::Image>();
    blur = object->AddComponent<CustomBlurImage>();
  }
  static Ref<Engyn::Material> Material() {
    auto m = Engyn::ScriptableObject::Create<Engyn::Material>();
    m->SetShader("UI/Blur");
    return m;
  }
  static Ref<Engyn::Texture2D> Picture(int w, int h) { return Engyn::Texture2D::Create(w, h, "picture"); }
  // Gives 0 both without a sprite and for a sprite without a texture, which is how the case table
  // writes that nothing is shown.
  int ShownWidth() const {
    const auto& s = blur->image->GetSprite();
    return s && s->Texture() ? s->Texture()->Width() : 0;
  }
  int ShownHeight() const {
    const auto& s = blur->image->GetSprite();
    return s && s->Texture() ? s->Texture()->Height() : 0;
  }
};

TEST(CustomBlurImage, BlursAScaledDownCopyOnlyWithAMaterial) {
  struct Case {
    const char* what;
    bool material;
    int width, height, downsample;
    int shownWidth, shownHeight;  // 0: nothing shown
  };
  // Each side is shifted right by downsample. With 10, 1024 becomes 1 but 512 becomes 0, so
  // nothing is shown; 33 modulo 32 is 1, so 64 x 32 becomes 32 x 16.
  for (const Case& c : std::vector<Case>{{"no material", false, 1024, 512, 1, 0, 0},
                                         {"half size", true, 1024, 512, 1, 512, 256},
                                         {"a side below one pixel", true, 1024, 512, 10, 0, 0},
                                         {"the shift taken modulo 32", true, 64, 32, 33, 32, 16}}) {
    SCOPED_TRACE(c.what);
    // A new component for each case, so a sprite or blurred flag left by the case before cannot
    // satisfy this one.
    Blur f;
    if (c.material) f.blur->blurMaterial = Blur::Material();
    f.blur->downsample = c.downsample;
    f.blur->DoBlur(Blur::Picture(c.width, c.height));
    EXPECT_EQ(f.ShownWidth(), c.shownWidth);
    EXPECT_EQ(f.ShownHeight(), c.shownHeight);
    EXPECT_EQ(f.blur->Blurred(), c.shownWidth > 0);
  }
  Blur f;
  f.blur->blurMaterial = Blur::Material();
  f.blur->DoBlur(nullptr);
  EXPECT_FALSE(f.blur->image->GetSprite()) << "no texture: nothing";
}

TEST(CustomBlurImage, UnBlurShowsThePlainPictureAtTheBlurredSizeAfterABlurOnly) {
  Blur f;
  f.blur->blurMaterial = Blur::Material();
  f.blur->UnBlur();
  EXPECT_FALSE(f.blur->image->GetSprite()) << "before any blur";
  f.blur->iterations = 3;
  f.blur->interpolation = 1.5f;
  // The radius grows with the iteration, so the material ends with 3 * 1.5 = 4.5. Downsample keeps
  // its default here, which halves 200 x 100 to 100 x 50.
  f.blur->DoBlur(Blur::Picture(200, 100));
  EXPECT_FLOAT_EQ(f.blur->blurMaterial->GetFloat(CustomBlurImage::kRadius), 4.5f)
      << "the last iteration's radius";
  // A copy of the reference, so the comparison below still sees the blurred sprite after UnBlur
  // has replaced it in the image.
  const auto blurred = f.blur->image->GetSprite();
  f.blur->UnBlur();
  EXPECT_NE(f.blur->image->GetSprite(), blurred);
  EXPECT_EQ(f.ShownWidth(), 100);
  EXPECT_EQ(f.ShownHeight(), 50);
  EXPECT_FALSE(f.blur->Blurred());
}

TEST(CustomBlurImage, SetupTakesAnEnabledConfigurationOnly) {
  // The model is a temporary at each call and dies at the end of the statement, so Setup has to
  // copy the values and must not keep the pointer.
  auto model = [](const std::string& json) {
    return std::make_shared<BlurBackgroundDataModel>(
        Lanternfold::Attributes::JsonAttrParser().ParseString(json)->AsDic());
  };
  Blur f;
  f.blur->Setup(nullptr);
  // A null model and a disabled one both leave the defaults: the nine iterations are ignored and
  // one remains.
  f.blur->Setup(model(R"({"Enable": false, "KernelSize": 2, "Iterations": 9})").get());
  EXPECT_EQ(f.blur->kernelSize, CustomBlurImage::BlurKernelSize::Small);
  EXPECT_EQ(f.blur->iterations, 1);
  f.blur->Setup(model(R"({"Enable": true, "KernelSize": 5, "Interpolation": 2.5, "Downsample": 3,
                          "Iterations": 4, "GammaCorrection": false})")
                    .get());
  EXPECT_EQ(f.blur->kernelSize, CustomBlurImage::BlurKernelSize::Big);
  EXPECT_FLOAT_EQ(f.blur->interpolation, 2.5f);
  EXPECT_EQ(f.blur->downsample, 3);
  EXPECT_EQ(f.blur->iterations, 4);
  EXPECT_FALSE(f.blur->gammaCorrection);
  // Kernel sizes outside the enumeration go to the nearest end: 5 above became Big, and -1 becomes
  // Small.
  f.blur->Setup(model(R"({"Enable": true, "KernelSize": -1})").get());
  EXPECT_EQ(f.blur->kernelSize, CustomBlurImage::BlurKernelSize::Small);

  // A downloaded row past every bound: the blur takes the model's clamped values, not the raw ones.
  f.blur->Setup(model(R"({"Enable": true, "KernelSize": 7, "Interpolation": 1e300, "Downsample": 40,
                          "Iterations": 3000, "GammaCorrection": true})")
                    .get());
  EXPECT_EQ(f.blur->iterations, BlurBackgroundDataModel::kMaxIterations);
  EXPECT_EQ(f.blur->downsample, BlurBackgroundDataModel::kMaxDownsample);
  // 1e300 is far beyond the largest float, and the model answers 0 for it instead of a clamped
  // maximum.
  EXPECT_FLOAT_EQ(f.blur->interpolation, 0.f);
  EXPECT_EQ(f.blur->kernelSize, CustomBlurImage::BlurKernelSize::Big);
  // Negative counts end at zero, so neither a negative loop bound nor a negative shift reaches
  // DoBlur.
  f.blur->Setup(model(R"({"Enable": true, "Iterations": -5, "Downsample": -3})").get());
  EXPECT_EQ(f.blur->iterations, 0);
  EXPECT_EQ(f.blur->downsample, 0);
  f.blur->blurMaterial = Blur::Material();
  f.blur->Setup(model(R"({"Enable": true, "Iterations": 3000, "Downsample": 1})").get());
  // Runs a real blur with the clamped iteration count; one halving takes the width from 540 to
  // 270.
  f.blur->DoBlur(Blur::Picture(540, 960));
  EXPECT_EQ(f.ShownWidth(), 270) << "blurred with the bounded passes";
}

// The blur written out plainly: boxes of 2r + 1 pixels with clamped edges, rounded to nearest,
// first along rows, then along columns.
std::vector<Engyn::Color32> BoxPass(const std::vector<Engyn::Color32>& in, int w, int h, int r, bool rows) {
  // The result goes to a separate buffer, because neighbouring pixels still need the unblurred
  // input.
  std::vector<Engyn::Color32> out(in.size());
  const int n = 2 * r + 1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int d = -r; d <= r; ++d) {
        // Clamping repeats the border pixel: with r = 2 at x = 0 the samples are 0, 0, 0, 1 and 2,
        // so each box has n samples and n is the right divisor even in the corners.
        const int sx = rows ? std::clamp(x + d, 0, w - 1) : x;
        const int sy = rows ? y : std::clamp(y + d, 0, h - 1);
        const Engyn::Color32& c = in[static_cast<size_t>(sy * w + sx)];
        sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
      }
      // Adding half the divisor rounds to nearest in integers: for n = 5, a sum of 12 gives 14 / 5
      // = 2 and a sum of 13 gives 15 / 5 = 3.
      auto mean = [&](int v) { return static_cast<uint8_t>((v + n / 2) / n); };
      out[static_cast<size_t>(y * w + x)] =
          Engyn::Color32(mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3]));
    }
  return out;
}

// Gives each channel its own step, so mixed-up channels, rows or columns change the result. Pixel
// 3, for example, is (111, 17, 180, 252), since 3 * 91 = 273 wraps to 17.
std::vector<Engyn::Color32> Pattern(int w, int h) {
  std::vector<Engyn::Color32> p;
  for (int i = 0; i < w * h; ++i)
    p.emplace_back(static_cast<uint8_t>(i * 37 % 256), static_cast<uint8_t>(i * 91 % 256),
                   static_cast<uint8_t>((i % 5) * 60), static_cast<uint8_t>(255 - i % 7));
  return p;
}

TEST(CustomBlurImage, TheBlurMatchesAPlainBoxBlurForEachKernelAndIteration) {
  struct Case {
    const char* what;
    CustomBlurImage::BlurKernelSize kernel;
    float interpolation;
    int iterations;
    // Fractional radii round to nearest with halves going up: 1.5 becomes 2 and 4.5 becomes 5.
    // Medium doubles before rounding, so 1.5 gives 3 and not 4.
    std::vector<int> radii;  // box radii in pixels, one per iteration
  };
  using K = CustomBlurImage::BlurKernelSize;
  // Radii 1.5, 3 and 4.5; Medium's passes 3 and 4 double them, Big's 5 and 6 treble them.
  for (const Case& c : std::vector<Case>{{"small, three iterations", K::Small, 1.5f, 3, {2, 3, 5}},
                                         {"medium", K::Medium, 1.5f, 3, {3, 6, 9}},
                                         {"big, one iteration", K::Big, 1.f, 1, {3}},
                                         {"no iteration", K::Small, 1.f, 0, {}}}) {
    SCOPED_TRACE(c.what);
    // Smaller than the widest box, which is 2 * 9 + 1 = 19 pixels, so clamping is exercised on
    // both sides at once.
    constexpr int w = 12, h = 7;
    Blur f;
    f.blur->blurMaterial = Blur::Material();
    // Full size and no gamma correction, because the reference blur averages the raw bytes of the
    // unscaled pattern.
    f.blur->downsample = 0;
    f.blur->gammaCorrection = false;
    f.blur->kernelSize = c.kernel;
    f.blur->interpolation = c.interpolation;
    f.blur->iterations = c.iterations;
    f.blur->DoBlur(Engyn::Texture2D::FromPixels(w, h, Pattern(w, h), "pattern"));
    std::vector<Engyn::Color32> expected = Pattern(w, h);
    // The inner call runs first, so rows come before columns. Each pass rounds to bytes, so
    // swapping the passes or merging two iterations could change single pixels.
    for (int r : c.radii) expected = BoxPass(BoxPass(expected, w, h, r, true), w, h, r, false);
    const auto shown = f.blur->image->GetSprite()->Texture()->GetPixels32();
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(shown[i], expected[i]) << "pixel " << i;
    EXPECT_FALSE(f.blur->rt) << "the image holds no target after a blur";
    EXPECT_EQ(f.host.Log().Count(Engyn::LogType::Warning), 0u) << f.host.Log().Text();
  }
}

// With withImage false the object has no RawImage, which shows that the blur itself does not
// depend on one.
struct RawBlur {
  Engyn::HeadlessHost host;
  Ref<Engyn::SceneObject> object;
  Ref<CustomBlurRawImage> blur;
  explicit RawBlur(bool withImage = true) {
    object = Engyn::SceneObject::Create("RawBlur");
    if (withImage) object->AddComponent<Engyn::RawImage>();
    blur = object->AddComponent<CustomBlurRawImage>();
    blur->blurMaterial = Blur::Material();
  }
};

TEST(CustomBlurRawImage, ShowsTheScaledDownTargetAndGivesItBackOnce) {
  {
    RawBlur f;
    f.blur->DoBlur(Blur::Picture(1024, 512));
    // This extra reference keeps the target object reachable after the component drops its own, so
    // IsReleased can still be asked.
    const Ref<Engyn::RenderTarget> held = f.blur->rt;
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Width(), 512);
    EXPECT_EQ(held->Height(), 256);
    EXPECT_EQ(f.blur->image->Texture(), held->AsTexture());
    f.blur->ResetTexture();
    // The second call finds no target and has to do nothing; a repeated release would show in the
    // warning count below.
    f.blur->ResetTexture();
    EXPECT_TRUE(held->IsReleased());
    EXPECT_FALSE(f.blur->rt);
    EXPECT_FALSE(f.blur->image->Texture());
    Engyn::Destroy(f.object);
    // The step lets the destruction run, so a release made on destruction is counted as well.
    f.host.Step();
    EXPECT_EQ(f.host.Log().Count(Engyn::LogType::Warning), 0u) << "given back once: " << f.host.Log().Text();
  }
  {
    RawBlur f(false);
    f.blur->DoBlur(Blur::Picture(1024, 512));
    const Ref<Engyn::RenderTarget> first = f.blur->rt;
    ASSERT_TRUE(first) << "scaled without an image too";
    f.blur->DoBlur(Blur::Picture(64, 64));
    EXPECT_TRUE(first->IsReleased()) << "a new blur gives the earlier target back";
    const Ref<Engyn::RenderTarget> second = f.blur->rt;
    Engyn::Destroy(f.object);
    f.host.Step();
    EXPECT_TRUE(second->IsReleased()) << "given back on destruction";
    EXPECT_EQ(f.host.Log().Count(Engyn::LogType::Warning), 0u) << f.host.Log().Text();
  }
  RawBlur f;
  // 512 shifted right by 10 is 0, so no target is made although the width would still be 1.
  f.blur->downsample = 10;
  f.blur->DoBlur(Blur::Picture(1024, 512));
  EXPECT_FALSE(f.blur->rt) << "a side below one pixel: nothing";
}

}  // namespace
