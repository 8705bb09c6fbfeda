#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engyn/core/Color32.hpp"

namespace Engyn {

// PNG files to and from RGBA pixels (through libpng). Pixels are rows from the bottom up, as
// textures keep them. PNG data comes from outside (bundles, downloads): the header's size is
// checked against the bounds before anything is allocated, and every decode fault is a false
// with a message, never an abort.
class PngCodec {
 public:
  static constexpr uint32_t MaxSide = 16384;
  static constexpr uint64_t MaxPixels = uint64_t{1} << 28;

  struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // width * height, bottom row first
  };

  // False with `error` set when the data is no PNG, is damaged or is too large.
  static bool Decode(std::span<const uint8_t> data, Image& out, std::string& error);
  // The size in the header, after Decode's checks of the signature, the header and the bounds
  // (false with Decode's error when one fails); the pixels are not read.
  static bool ReadSize(std::span<const uint8_t> data, int& width, int& height, std::string& error);
  // True when every chunk up to IEND is whole with a matching CRC, IHDR first and image data
  // present: what Decode could still find wrong then is inside the compressed pixels.
  static bool ChunksIntact(std::span<const uint8_t> data);
  // False with `error` set when the size is out of bounds or the pixels do not match it.
  static bool Encode(int width, int height, std::span<const Color32> pixels, std::vector<uint8_t>& out,
                     std::string& error);
};

}  // namespace Engyn
