/*
 * Runs a two-pass blur repeatedly with a growing radius, going back and forth between the caller's
 * targets and one borrowed temporary target.
 */
#include "game/shell/ui/CustomBlurPasses.hpp"

#include "platform/engyn/assets/Blit.hpp"
#include "platform/engyn/assets/GlobalKeywords.hpp"

void CustomBlurPasses::Run(const Engyn::Ref<Engyn::Material>& material, int kernel, float interpolation,
                           int iterations, bool gammaCorrection,
                           const Engyn::Ref<Engyn::RenderTarget>& source,
                           const Engyn::Ref<Engyn::RenderTarget>& destination) {
  if (!source || !destination || !material) return;
  constexpr const char* kGamma = "GAMMA_CORRECTION";
  if (gammaCorrection)
    Engyn::GlobalKeywords::Enable(kGamma);
  else
    Engyn::GlobalKeywords::Disable(kGamma);
  Engyn::Ref<Engyn::RenderTarget> temporary =
      Engyn::RenderTarget::Borrow(source->Width(), source->Height(), 0, source->Format());
  // The targets are CPU images, so the contents a pass discards need no clearing.
  for (int i = 0; i < iterations; ++i) {
    // With interpolation 1.5 and 3 iterations the radii are 1.5, 3 and 4.5; kernel 1 uses passes 3
    // and 4.
    material->SetFloat("_Radius", interpolation * static_cast<float>(i + 1));
    Engyn::Blit(source, temporary, material, 2 * kernel + 1);
    // Earlier iterations write back into the source, which is the next one's input, so the
    // caller's source is overwritten when there is more than one.
    Engyn::Blit(temporary, i + 1 == iterations ? destination : source, material, 2 * kernel + 2);
  }
  Engyn::RenderTarget::GiveBack(temporary);
}
