#pragma once
#include <cstdint>
#include <span>

#include "platform/engyn/core/Color32.hpp"

namespace Engyn {

// CPU stand-ins for the shaders the UI uses, over images of Color32 rows (width x height).
namespace ImageEffects {

// Luma 0.299 r + 0.587 g + 0.114 b in every colour channel, alpha kept. `out` may be `in`.
Color32 Grey(Color32 c);
void Greyscale(std::span<const Color32> in, std::span<Color32> out);

// One separable box-blur pass of `radius` pixels (each pixel the mean of 2 radius + 1 along
// the row or column, edges clamped), in place; `scratch` holds one row or column. In linear
// light the colour channels go through sRGB-to-linear and back (two 256-entry tables).
// A radius of 0 or less leaves the image as it is.
void BoxBlur(std::span<Color32> pixels, int width, int height, int radius, bool horizontal, bool linearLight);

// `source` (sw x sh) scaled bilinearly (pixel centres, edges clamped) into `dest` (dw x dh).
void ScaleBilinear(std::span<const Color32> source, int sw, int sh, std::span<Color32> dest, int dw, int dh);

}  // namespace ImageEffects
}  // namespace Engyn
