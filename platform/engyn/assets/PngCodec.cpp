/*
 * Converts between PNG bytes and bottom-up RGBA pixels through libpng's simplified API, and can
 * check a file's chunks without decompressing it. Decode and ReadSize share the same opening
 * checks, so they refuse the same headers with the same messages. Failures come back as false,
 * with text in error where the method takes one.
 */
#include "platform/engyn/assets/PngCodec.hpp"

#include <png.h>
#include <zlib.h>

#include <cstring>

namespace Engyn {

namespace {
// Releases what libpng holds for the image on every way out of a function, early returns included.
// It has to be declared after the image it refers to.
struct ImageGuard {
  png_image& image;
  ~ImageGuard() { png_image_free(&image); }
};

// The 64-bit parameters keep the product from overflowing. A square of 16384 a side is 2^28
// pixels, exactly MaxPixels, and still passes.
bool InBounds(uint64_t width, uint64_t height) {
  return width >= 1 && height >= 1 && width <= PngCodec::MaxSide && height <= PngCodec::MaxSide &&
         width * height <= PngCodec::MaxPixels;
}

// Decode's checks before the pixels: the signature, the header, the bounds. `image` comes zeroed.
bool Begin(std::span<const uint8_t> data, png_image& image, std::string& error) {
  // The signature first: libpng's simplified reader would say the same less plainly.
  if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) {
    error = "not a PNG file";
    return false;
  }
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) {
    error = std::string("damaged PNG: ") + image.message;
    return false;
  }
  if (!InBounds(image.width, image.height)) {
    error = "PNG of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
            " pixels is larger than " + std::to_string(PngCodec::MaxSide) + " per side or " +
            std::to_string(PngCodec::MaxPixels) + " pixels";
    return false;
  }
  return true;
}

uint32_t BigEndian32(const uint8_t* p) {
  // Each byte is widened before it is shifted, so a high first byte does not run into a sign bit.
  // The bytes 0, 0, 1, 2 give 258.
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}
}  // namespace

bool PngCodec::ReadSize(std::span<const uint8_t> data, int& width, int& height, std::string& error) {
  png_image image{};
  ImageGuard guard{image};
  if (!Begin(data, image, error)) return false;
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

bool PngCodec::ChunksIntact(std::span<const uint8_t> data) {
  if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) return false;
  bool imageData = false;
  // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so 12 bytes is the
  // smallest. The position never passes the end, so the subtraction cannot wrap.
  for (size_t at = 8; data.size() - at >= 12;) {
    const uint32_t length = BigEndian32(data.data() + at);
    // PNG limits a length to 2^31 - 1. The length is compared with the bytes that remain, not
    // added to the position, so a huge one cannot overflow.
    if (length > 0x7fffffffu || data.size() - at - 12 < length) return false;
    const uint8_t* type = data.data() + at + 4;
    const bool first = at == 8;
    // Refuses both a first chunk that is not IHDR and an IHDR further on.
    if (first != (std::memcmp(type, "IHDR", 4) == 0)) return false;
    // The CRC covers the type and the data but not the length field, hence length + 4 from the
    // type onwards.
    if (::crc32(::crc32(0, nullptr, 0), type, length + 4) != BigEndian32(type + 4 + length)) return false;
    if (std::memcmp(type, "IDAT", 4) == 0) imageData = true;
    // The walk ends here, so bytes after IEND are not looked at.
    if (std::memcmp(type, "IEND", 4) == 0) return imageData;
    at += 12 + size_t{length};
  }
  return false;
}

bool PngCodec::Decode(std::span<const uint8_t> data, Image& out, std::string& error) {
  static_assert(sizeof(Color32) == 4, "pixels are read as packed RGBA");
  png_image image{};
  ImageGuard guard{image};
  if (!Begin(data, image, error)) return false;
  image.format = PNG_FORMAT_RGBA;
  const int width = static_cast<int>(image.width);
  const int height = static_cast<int>(image.height);
  // Allocated only after Begin has checked the size. The caller's image is filled at the end, so a
  // failed decode leaves it as it was.
  std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  // A negative stride writes the rows from the bottom up.
  const png_int_32 stride = -static_cast<png_int_32>(width * 4);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
    error = std::string("damaged PNG: ") + image.message;
    return false;
  }
  out.width = width;
  out.height = height;
  out.pixels = std::move(pixels);
  return true;
}

bool PngCodec::Encode(int width, int height, std::span<const Color32> pixels, std::vector<uint8_t>& out,
                      std::string& error) {
  if (width < 1 || height < 1 || !InBounds(static_cast<uint64_t>(width), static_cast<uint64_t>(height))) {
    error = "cannot encode an image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    return false;
  }
  if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    error = "the pixels do not match the image size";
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  ImageGuard guard{image};
  // Negative as in Decode, because the first row in memory is the bottom one.
  const png_int_32 stride = -static_cast<png_int_32>(width * 4);
  png_alloc_size_t size = 0;
  // With no buffer, libpng only reports the size needed; the second call does the writing.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), stride, nullptr)) {
    error = std::string("PNG encoding failed: ") + image.message;
    return false;
  }
  out.resize(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), stride, nullptr)) {
    error = std::string("PNG encoding failed: ") + image.message;
    out.clear();
    return false;
  }
  // The second call sets size to the bytes really written, so the buffer is trimmed to that.
  out.resize(size);
  return true;
}

}  // namespace Engyn
