#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/shell/BlurBackgroundDataModel.hpp"
#include "game/shell/ui/CustomBlurImage.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using Engyn::Ref;

struct Blur {
  Engyn::HeadlessHost host;
  Ref<CustomBlurImage> blur;
  Blur() {
    auto object = Engyn::SceneObject::Create("Blur");
    object->AddComponent<Engyn::Image>();
    blur = object->AddComponent<CustomBlurImage>();
  }
  static Ref<Engyn::Material> Material() {
    auto m = Engyn::ScriptableObject::Create<Engyn::Material>();
    m->SetShader("UI/Blur");
    return m;
  }
  static Ref<Engyn::Texture2D> Picture(int w, int h) { return Engyn::Texture2D::Create(w, h, "picture"); }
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
  for (const Case& c : std::vector<Case>{{"no material", false, 1024, 512, 1, 0, 0},
                                         {"half size", true, 1024, 512, 1, 512, 256},
                                         {"a side below one pixel", true, 1024, 512, 10, 0, 0},
                                         {"the shift taken modulo 32", true, 64, 32, 33, 32, 16}}) {
    SCOPED_TRACE(c.what);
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
  f.blur->DoBlur(Blur::Picture(200, 100));
  EXPECT_FLOAT_EQ(f.blur->blurMaterial->GetFloat(CustomBlurImage::kRadius), 4.5f)
      << "the last iteration's radius";
  const auto blurred = f.blur->image->GetSprite();
  f.blur->UnBlur();
  EXPECT_NE(f.blur->image->GetSprite(), blurred);
  EXPECT_EQ(f.ShownWidth(), 100);
  EXPECT_EQ(f.ShownHeight(), 50);
  EXPECT_FALSE(f.blur->Blurred());
}

TEST(CustomBlurImage, SetupTakesAnEnabledConfigurationOnly) {
  auto model = [](const std::string& json) {
    return std::make_shared<BlurBackgroundDataModel>(
        Lanternfold::Attributes::JsonAttrParser().ParseString(json)->AsDic());
  };
  Blur f;
  f.blur->Setup(nullptr);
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
  f.blur->Setup(model(R"({"Enable": true, "KernelSize": -1})").get());
  EXPECT_EQ(f.blur->kernelSize, CustomBlurImage::BlurKernelSize::Small);
}

}  // namespace
