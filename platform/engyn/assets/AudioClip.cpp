/*
 * Builds clips that carry only facts about a sound, either from given numbers or by walking the
 * chunks of a WAV header. FromWav is the header reader with the whole file supplied, so both share
 * one set of checks. The walk needs the format chunk before the data chunk and stops at the data
 * chunk.
 */
#include "platform/engyn/assets/AudioClip.hpp"

#include <cstring>
#include <utility>

namespace Engyn {

namespace {
uint32_t U32(const uint8_t* p) {
  // The top byte is widened to unsigned first, since shifting it as an int could reach the sign
  // bit.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
}  // namespace

Ref<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int frequency, int channels) {
  auto c = std::make_shared<AudioClip>();
  c->SetName(std::move(name));
  // The comparison is false for NaN too, so a NaN or negative length becomes 0.
  c->_length = lengthSeconds > 0.f ? lengthSeconds : 0.f;
  c->_frequency = frequency;
  c->_channels = channels;
  c->_samples = static_cast<int64_t>(static_cast<double>(c->_length) * frequency);
  return Ref<AudioClip>(std::move(c));
}

Ref<AudioClip> AudioClip::FromWav(std::span<const uint8_t> b, std::string name, std::string& error) {
  return FromWavHeader(b, b.size(), std::move(name), error, nullptr);
}

Ref<AudioClip> AudioClip::FromWavHeader(std::span<const uint8_t> b, uint64_t total, std::string name,
                                        std::string& error, bool* more) {
  // Bounds are checked against the whole file; bytes are read only from the ones given.
  auto missing = [&](uint64_t end) {
    // True means the caller must stop: the needed bytes lie beyond those supplied, though they may
    // exist in the file.
    if (end <= b.size()) return false;
    if (more) *more = true;
    error = "the header runs past the bytes read";
    return true;
  };
  if (more) *more = false;
  if (total < 12 || missing(12) || std::memcmp(b.data(), "RIFF", 4) != 0 ||
      std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    // Keeps the message already set when the bytes merely ran out.
    if (!(more && *more)) error = "not a RIFF/WAVE file";
    return {};
  }
  uint64_t pos = 12;
  bool haveFormat = false;
  uint16_t channels = 0, blockAlign = 0, bits = 0;
  uint32_t rate = 0;
  while (pos + 8 <= total) {
    if (missing(pos + 8)) return {};
    const uint8_t* chunk = b.data() + pos;
    const uint64_t size = U32(chunk + 4);
    const uint64_t body = pos + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // The loop condition guarantees body is at most total, so this unsigned subtraction cannot
      // wrap.
      if (size < 16 || size > total - body) {
        error = "the format chunk is cut short";
        return {};
      }
      if (missing(body + 16)) return {};
      const uint8_t* f = b.data() + body;
      channels = U16(f + 2);
      rate = U32(f + 4);
      blockAlign = U16(f + 12);
      bits = U16(f + 14);
      // Block align must match exactly: 2 channels of 16 bits need 4. This also rules out 0, which
      // the sample count divides by.
      if (channels < 1 || channels > 16 || rate < 1 || rate > 768000 || bits < 8 || bits > 64 ||
          bits % 8 != 0 || blockAlign != channels * (bits / 8)) {
        error = "unsupported format (channels " + std::to_string(channels) + ", rate " +
                std::to_string(rate) + ", bits " + std::to_string(bits) + ")";
        return {};
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) {
        error = "sample data before the format chunk";
        return {};
      }
      if (size > total - body) {
        error = "the sample data is cut short";
        return {};
      }
      auto clip = std::make_shared<AudioClip>();
      clip->SetName(std::move(name));
      clip->_channels = channels;
      clip->_frequency = static_cast<int>(rate);
      // 88200 bytes at block align 4 give 22050 samples, or 0.5 seconds at a rate of 44100.
      clip->_samples = static_cast<int64_t>(size / blockAlign);
      clip->_length = static_cast<float>(static_cast<double>(clip->_samples) / rate);
      return Ref<AudioClip>(std::move(clip));
    }
    // Chunks are padded to an even size.
    const uint64_t next = body + size + (size & 1);
    // A chunk of 5 bytes advances the position by 8 + 6.
    if (next > total) break;
    pos = next;
  }
  error = haveFormat ? "no sample data" : "no format chunk";
  return {};
}

}  // namespace Engyn
