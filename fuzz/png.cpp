// PNG decoding of outside bytes: any input fails cleanly or gives pixels within the bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/engyn/assets/PngCodec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Engyn::PngCodec::Image image;
  std::string error;
  if (Engyn::PngCodec::Decode(std::span<const uint8_t>(data, size), image, error)) {
    if (image.width < 1 || image.height < 1 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) ||
        image.pixels.size() > Engyn::PngCodec::MaxPixels)
      std::abort();
  } else if (error.empty()) {
    std::abort();
  }
  return 0;
}
