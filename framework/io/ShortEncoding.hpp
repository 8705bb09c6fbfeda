#pragma once
#include <cstdint>

namespace Lanternfold::IO {

// A float in 16 bits: 10 bits of integer part (moved one unit away from zero so it carries
// the sign) and 6 bits of fraction, truncated toward zero; resolution 1/64.
class ShortEncoding {
 public:
  static constexpr float MaxValue = 512.0f;
  static constexpr float MinEncodable = -511.984375f;
  static constexpr float MaxEncodable = 510.984375f;

  // Values outside [MinEncodable, MaxEncodable] are clamped to it, NaN becomes 0.
  static int16_t Encode(float value);
  static float Decode(int16_t encoded);
};

}  // namespace Lanternfold::IO
