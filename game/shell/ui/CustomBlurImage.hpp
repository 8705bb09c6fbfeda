#pragma once
#include <cstdint>

#include <span>
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/assets/RenderTarget.hpp"
#include "platform/engyn/assets/Texture2D.hpp"

#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class BlurBackgroundDataModel;

// A blurred copy of a picture shown in a UI image as a new sprite: scaled down, then blurred by
// the blur material for a number of iterations of two passes each. Without a material nothing
// is blurred. It holds a temporary render target only while it draws.
class CustomBlurImage : public Engyn::Behaviour {
  ENGYN_TYPE(CustomBlurImage, (Engyn::Behaviour))
 public:
  enum class BlurKernelSize : int32_t { Small = 0, Medium = 1, Big = 2 };
  static constexpr const char* kGammaKeyword = "GAMMA_CORRECTION";
  static constexpr const char* kRadius = "_Radius";
  // The material properties it sets (materials name their properties by text).
  struct Uniforms {
    static constexpr const char* _Radius = kRadius;
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("image", image);
    v("kernelSize", kernelSize);
    v("interpolation", interpolation);
    v("downsample", downsample);
    v("iterations", iterations);
    v("gammaCorrection", gammaCorrection);
    v("blurMaterial", blurMaterial);
  }

  // Takes the settings of an enabled configuration; none or a disabled one changes nothing.
  void Setup(const BlurBackgroundDataModel* data);
  void DoBlur(const Engyn::Ref<Engyn::Texture2D>& source);
  // The plain picture again, at the size of the last blur; nothing before a blur.
  void UnBlur();
  void Blur(const Engyn::Ref<Engyn::RenderTarget>& source,
            const Engyn::Ref<Engyn::RenderTarget>& destination);

  const Engyn::Ref<Engyn::Texture2D>& Texture() const { return texture; }
  // A blur was made and shows (UnBlur turns it off).
  bool Blurred() const { return _blurred; }

  Engyn::Ref<Engyn::Image> image;
  Engyn::Ref<Engyn::Texture2D> texture;
  BlurKernelSize kernelSize = BlurKernelSize::Small;
  float interpolation = 1.f;
  int32_t downsample = 1;
  int32_t iterations = 1;
  bool gammaCorrection = true;
  Engyn::Ref<Engyn::Material> blurMaterial;
  // The temporary target while a blur is made; none between blurs.
  Engyn::Ref<Engyn::RenderTarget> rt;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Show(const Engyn::Ref<Engyn::RenderTarget>& target);
  // Gives `rt` back, once.
  void ReleaseTarget();

  int _width = 0;
  int _height = 0;
  bool _blurred = false;
  bool _made = false;
};

std::span<const Engyn::EnumName> EngynEnumNames(CustomBlurImage::BlurKernelSize*);
