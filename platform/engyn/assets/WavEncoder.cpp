/*
 * Writes a 44-byte header followed by the samples. Numbers are split into bytes by shifting,
 * lowest byte first, so the host's byte order has no effect.
 */
#include "platform/engyn/assets/WavEncoder.hpp"

namespace Engyn {

std::vector<uint8_t> EncodeWav16(std::span<const int16_t> samples, int frequency, int channels) {
  std::vector<uint8_t> b;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  b.reserve(44 + dataBytes);
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
  };
  const uint32_t ch = static_cast<uint32_t>(channels);
  const uint32_t rate = static_cast<uint32_t>(frequency);
  tag("RIFF");
  // The size leaves out the 8 bytes of "RIFF" and this field itself: 44 - 8 = 36.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(ch);
  u32(rate);
  // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
  u32(rate * ch * 2);
  u16(ch * 2);
  u16(16);
  tag("data");
  u32(dataBytes);
  // The cast keeps the bit pattern of negative samples: -2 becomes 0xFFFE, written as FE FF.
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
  return b;
}

}  // namespace Engyn
