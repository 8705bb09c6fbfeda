/*
 * Shifts a float one unit away from zero before packing it, so the integer part is never 0 and
 * keeps the sign even of -0.5; Decode undoes the shift.
 */
#include "framework/io/ShortEncoding.hpp"

#include <cmath>

namespace Lanternfold::IO {

int16_t ShortEncoding::Encode(float value) {
  // Clamping keeps the casts below defined.
  if (std::isnan(value)) value = 0.0f;
  if (value < MinEncodable) value = MinEncodable;
  if (value > MaxEncodable) value = MaxEncodable;
  float s = value < 0.0f ? -1.0f : 1.0f;
  float w = value + s;
  auto i = static_cast<int32_t>(w);
  auto f = static_cast<int32_t>(std::fabs((w - static_cast<float>(i)) * 64.0f));
  // The fraction is added for negatives too: 1.5 gives 2 * 64 + 32 = 160, and -1.5 gives -2 * 64 +
  // 32 = -96, which Decode splits back into -2 and 32.
  return static_cast<int16_t>(i * 64 + f);
}

float ShortEncoding::Decode(int16_t encoded) {
  int32_t f = encoded & 0x3F;
  int32_t i = encoded >> 6;  // arithmetic shift: rounds down
  float sign = i < 0 ? -1.0f : (i > 0 ? 1.0f : 0.0f);
  float x = (static_cast<float>(f) * 0.015625f) * sign + static_cast<float>(i);
  return x < 0.0f ? x + 1.0f : x - 1.0f;
}

}  // namespace Lanternfold::IO
