#pragma once
#include <cstdint>
#include <span>

#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/assets/RenderTarget.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/RawImage.hpp"

// A blurred copy of a picture shown through a raw UI image that displays the render target the
// blur was drawn in: scaled down, then blurred by the blur material for a number of iterations
// of two passes each. It keeps that target until ResetTexture, a new blur, or its destruction.
class CustomBlurRawImage : public Engyn::Behaviour {
  ENGYN_TYPE(CustomBlurRawImage, (Engyn::Behaviour))
 public:
  enum class BlurKernelSize : int32_t { Small = 0, Medium = 1, Big = 2 };
  // The material properties it sets (materials name their properties by text).
  struct Uniforms {
    static constexpr const char* _Radius = "_Radius";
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

  void DoBlur(const Engyn::Ref<Engyn::Texture2D>& source);
  // Gives back the target the raw image shows, when there is one, and forgets it.
  void ResetTexture();
  void Blur(const Engyn::Ref<Engyn::RenderTarget>& source,
            const Engyn::Ref<Engyn::RenderTarget>& destination);

  const Engyn::Ref<Engyn::Texture2D>& Texture() const { return texture; }

  Engyn::Ref<Engyn::RawImage> image;
  Engyn::Ref<Engyn::Texture2D> texture;
  BlurKernelSize kernelSize = BlurKernelSize::Small;
  float interpolation = 1.f;
  int32_t downsample = 1;
  int32_t iterations = 1;
  bool gammaCorrection = true;
  Engyn::Ref<Engyn::Material> blurMaterial;
  // The target the raw image shows; none before a blur and after ResetTexture.
  Engyn::Ref<Engyn::RenderTarget> rt;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

std::span<const Engyn::EnumName> EngynEnumNames(CustomBlurRawImage::BlurKernelSize*);
