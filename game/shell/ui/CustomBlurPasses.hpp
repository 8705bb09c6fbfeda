#pragma once
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/assets/RenderTarget.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The blur both blur components run: the keyword "GAMMA_CORRECTION" set as asked (it stays so),
// then per iteration i the material's pair of passes for the kernel (2k + 1 into a temporary
// target, 2k + 2 back) at radius interpolation x (i + 1); the last iteration writes into the
// destination. Source and destination may be the same target; 0 iterations draw nothing.
struct CustomBlurPasses {
  static void Run(const Engyn::Ref<Engyn::Material>& material, int kernel, float interpolation,
                  int iterations, bool gammaCorrection, const Engyn::Ref<Engyn::RenderTarget>& source,
                  const Engyn::Ref<Engyn::RenderTarget>& destination);
};
