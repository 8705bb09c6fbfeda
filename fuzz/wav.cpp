// WAV headers of outside bytes: any input fails cleanly with a reason or gives sane facts, and the
// same from the file's first bytes alone.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/engyn/assets/AudioClip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  Engyn::Ref<Engyn::AudioClip> clip =
      Engyn::AudioClip::FromWav(std::span<const uint8_t>(data, size), "fuzz", error);
  if (clip.IsPlainNull()) {
    if (error.empty()) std::abort();
  } else if (!(clip->Length() >= 0.f) || !std::isfinite(clip->Length()) || clip->Channels() < 1 ||
             clip->Frequency() < 1 || clip->Samples() < 0 || static_cast<size_t>(clip->Samples()) > size) {
    std::abort();
  }
  // Read from its first bytes only (the first input byte picks how many), the header says the same
  // or asks for more.
  if (size > 0) {
    const size_t cut = static_cast<size_t>(data[0]) * size / 256;
    std::string headError;
    bool more = false;
    Engyn::Ref<Engyn::AudioClip> head =
        Engyn::AudioClip::FromWavHeader(std::span<const uint8_t>(data, cut), size, "fuzz", headError, &more);
    if (more) {
      if (!head.IsPlainNull()) std::abort();
    } else if (head.IsPlainNull() != clip.IsPlainNull() || (head.IsPlainNull() && headError != error) ||
               (!head.IsPlainNull() && head->Samples() != clip->Samples())) {
      std::abort();
    }
  }
  return 0;
}
