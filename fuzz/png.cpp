// PNG decoding of outside bytes: any input fails cleanly or gives pixels within the bounds, and the
// header-only read and the decode on first use agree with the full decode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/engyn/assets/PngCodec.hpp"
#include "platform/engyn/assets/Texture2D.hpp"

// Runs the same bytes through the full decode, the header-only size read and the texture that
// decodes on first use, and aborts when their answers disagree. The full decode comes first, as
// its result and error text are the measure for the other two.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  Engyn::PngCodec::Image image;
  std::string error;
  const bool decoded = Engyn::PngCodec::Decode(bytes, image, error);
  if (decoded) {
    // The sides are widened to size_t before they are multiplied, so the product cannot overflow
    // int.
    if (image.width < 1 || image.height < 1 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) ||
        image.pixels.size() > Engyn::PngCodec::MaxPixels)
      std::abort();
  } else if (error.empty()) {
    std::abort();
  }
  int width = 0, height = 0;
  std::string sizeError;
  const bool sized = Engyn::PngCodec::ReadSize(bytes, width, height, sizeError);
  // The size may be read although the decode failed, as damage can lie behind the header, but not
  // the other way round.
  if (decoded && (!sized || width != image.width || height != image.height)) std::abort();
  if (!sized && sizeError != error) std::abort();

  std::string laterError;
  Engyn::Ref<Engyn::Texture2D> later = Engyn::Texture2D::FromPngOnFirstUse(
      std::string(reinterpret_cast<const char*>(data), size), "fuzzed", laterError);
  if (!later) {
    if (decoded || laterError != error) std::abort();
  } else {
    if (!sized || later->Width() != width || later->Height() != height) std::abort();
    // Holds even when the full decode failed: the texture must still give a full-sized pixel
    // array.
    if (later->GetPixels32().size() != static_cast<size_t>(width) * static_cast<size_t>(height)) std::abort();
    // Compares the last pixel: for 4 by 3 that is index 2 * 4 + 3 = 11 of 12.
    if (decoded && later->GetPixel32(width - 1, height - 1) !=
                       image.pixels[static_cast<size_t>(height - 1) * static_cast<size_t>(width) +
                                    static_cast<size_t>(width - 1)])
      std::abort();
  }
  return 0;
}
