#pragma once
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/assets/RenderTarget.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// Copies `source` into `destination`, scaled bilinearly to its size, through the material's
// pass when one is given. The "UI/Blur" shader's passes 1 and 2 blur horizontally and
// vertically by round(_Radius) pixels, 3 and 4 by twice that, 5 and 6 by three times (a box,
// edges clamped), in linear light under the global or material keyword "GAMMA_CORRECTION";
// any other shader or pass copies. A destroyed or given-back destination logs one error and is
// left alone; a missing source does nothing.
void Blit(const Ref<Texture2D>& source, const Ref<RenderTarget>& destination,
          const Ref<Material>& material = {}, int pass = -1);
void Blit(const Ref<RenderTarget>& source, const Ref<RenderTarget>& destination,
          const Ref<Material>& material = {}, int pass = -1);

}  // namespace Engyn
