// WAV headers of outside bytes: any input fails cleanly with a reason or gives sane facts.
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
  return 0;
}
