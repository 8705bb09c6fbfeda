/*
 * Blurs a texture in a borrowed render target that the raw image displays directly, without
 * copying pixels. DoBlur gives back the old target, borrows and fills a new one and blurs it in
 * place. The target must stay borrowed while it is shown, so ResetTexture ends the display before
 * returning it.
 */
#include "game/shell/ui/CustomBlurRawImage.hpp"

#include "game/shell/ui/CustomBlurPasses.hpp"
#include "platform/engyn/assets/Blit.hpp"

namespace {
constexpr Engyn::EnumName kKernelNames[] = {{"Small", 0}, {"Medium", 1}, {"Big", 2}};
}

std::span<const Engyn::EnumName> EngynEnumNames(CustomBlurRawImage::BlurKernelSize*) {
  return kKernelNames;
}

void CustomBlurRawImage::Awake() {
  if (!image) image = GetComponent<Engyn::RawImage>();
}

void CustomBlurRawImage::DoBlur(const Engyn::Ref<Engyn::Texture2D>& source) {
  if (!blurMaterial || !source) return;
  texture = source;
  // Keeps the shift count within an int's 32 bits; a picture 300 wide at downsample 1 becomes 150.
  const auto shift = static_cast<unsigned>(downsample) % 32u;
  const int w = source->Width() >> shift;
  const int h = source->Height() >> shift;
  if (w < 1 || h < 1) return;
  // A target still held from an earlier blur would never be given back.
  ResetTexture();
  rt = Engyn::RenderTarget::Borrow(w, h, 24);
  Engyn::Blit(source, rt);
  if (image) {
    image->SetTexture(rt);
    Blur(rt, rt);
  }
}

void CustomBlurRawImage::ResetTexture() {
  if (!rt) return;
  // A texture that something else has put in the image since then is left alone.
  if (image && image->Texture() == rt->AsTexture()) image->SetTexture(Engyn::Ref<Engyn::Texture2D>());
  Engyn::RenderTarget::GiveBack(rt);
  rt = nullptr;
}

void CustomBlurRawImage::OnDestroy() {
  ResetTexture();
}

void CustomBlurRawImage::Blur(const Engyn::Ref<Engyn::RenderTarget>& source,
                              const Engyn::Ref<Engyn::RenderTarget>& destination) {
  CustomBlurPasses::Run(blurMaterial, static_cast<int>(kernelSize), interpolation, iterations,
                        gammaCorrection, source, destination);
}
