// Skeleton files: any input is read or refused with ArgumentError, and a read file's animation
// lengths are finite and not negative.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/core/Exceptions.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    auto skeleton = Engyn::SkeletonData::Parse(text, "fuzz");
    for (const auto& a : skeleton->Animations())
      FuzzCheck(std::isfinite(a.duration) && a.duration >= 0.f, "bad animation length");
  } catch (const Engyn::ArgumentError&) {
  }
  return 0;
}
