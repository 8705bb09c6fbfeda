#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace Engyn {

// 16-bit PCM samples (interleaved when `channels` > 1) as a RIFF/WAVE file's bytes, the same bytes
// on every machine (little-endian whatever the host).
std::vector<uint8_t> EncodeWav16(std::span<const int16_t> samples, int frequency, int channels);

}  // namespace Engyn
