/*
 * Software blits between textures and render targets. Both overloads reduce their source to a span
 * of pixels and share one routine, which scales into a scratch buffer, optionally blurs that
 * buffer, and writes it to the destination once at the end.
 */
#include "platform/engyn/assets/Blit.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/engyn/assets/GlobalKeywords.hpp"
#include "platform/engyn/assets/ImageEffects.hpp"
#include "platform/engyn/core/Debug.hpp"

namespace Engyn {

namespace {

constexpr const char* BlurShader = "UI/Blur";
constexpr const char* GammaKeyword = "GAMMA_CORRECTION";

void BlitPixels(std::span<const Color32> pixels, int width, int height, const Ref<RenderTarget>& destination,
                const Ref<Material>& material, int pass) {
  if (!destination || destination->IsReleased()) {
    Debug::LogError("Blit into a render target that is destroyed or was given back");
    return;
  }
  std::vector<Color32> out(static_cast<size_t>(destination->Width()) *
                           static_cast<size_t>(destination->Height()));
  ImageEffects::ScaleBilinear(pixels, width, height, out, destination->Width(), destination->Height());
  if (material && material->Shader() == BlurShader && pass >= 1 && pass <= 6) {
    // Integer division maps passes 1 and 2 to 1, 3 and 4 to 2, 5 and 6 to 3. Rounding comes after
    // the multiplication: a _Radius of 1.4 in pass 3 gives 2.8 and so 3 pixels, not 2.
    const float radius = material->GetFloat("_Radius") * static_cast<float>((pass + 1) / 2);
    // Finiteness is tested first because clamp would let NaN through to lround; such a radius
    // becomes 0.
    const long r = std::isfinite(radius) ? std::lround(std::clamp(radius, 0.f, 4096.f)) : 0;
    const bool linear = GlobalKeywords::IsEnabled(GammaKeyword) || material->IsKeywordEnabled(GammaKeyword);
    ImageEffects::BoxBlur(out, destination->Width(), destination->Height(), static_cast<int>(r),
                          pass % 2 == 1, linear);
  }
  destination->SetPixels(out);
}

}  // namespace

void Blit(const Ref<Texture2D>& source, const Ref<RenderTarget>& destination, const Ref<Material>& material,
          int pass) {
  // Tested before the destination, so a missing source stays silent even when the destination is
  // unusable.
  if (!source) return;
  BlitPixels(source->GetPixels32(), source->Width(), source->Height(), destination, material, pass);
}

void Blit(const Ref<RenderTarget>& source, const Ref<RenderTarget>& destination,
          const Ref<Material>& material, int pass) {
  if (!source) return;
  if (source == destination) {  // read from a copy: the pass writes where it reads
    std::vector<Color32> pixels(source->Pixels().begin(), source->Pixels().end());
    BlitPixels(pixels, source->Width(), source->Height(), destination, material, pass);
    return;
  }
  BlitPixels(source->Pixels(), source->Width(), source->Height(), destination, material, pass);
}

}  // namespace Engyn
