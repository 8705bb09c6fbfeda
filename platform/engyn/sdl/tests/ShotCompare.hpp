#pragma once
// A loose comparison of a drawn frame with its committed reference: small differences of
// anti-aliasing and font hinting pass, a changed drawing does not.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engyn/assets/PngCodec.hpp"

namespace Engyn {

struct ShotDifference {
  double mean = 0;          // mean channel difference, of 255
  double farShare = 0;      // share of pixels with a channel off by more than 48
  PngCodec::Image picture;  // the worst channel difference of each pixel, brightened
  bool Alike() const { return mean <= 2.0 && farShare <= 0.005; }
};

// Both images must have the same size.
inline ShotDifference CompareShots(const PngCodec::Image& actual, const PngCodec::Image& reference) {
  ShotDifference result;
  result.picture = actual;
  double sum = 0;
  size_t far = 0;
  for (size_t i = 0; i < actual.pixels.size(); ++i) {
    const Color32 a = actual.pixels[i], r = reference.pixels[i];
    const int d[] = {std::abs(a.r - r.r), std::abs(a.g - r.g), std::abs(a.b - r.b), std::abs(a.a - r.a)};
    int worst = 0;
    for (int c : d) {
      sum += c;
      worst = std::max(worst, c);
    }
    if (worst > 48) ++far;
    const auto v = static_cast<uint8_t>(std::min(255, worst * 4));
    result.picture.pixels[i] = Color32(v, v, v, 255);
  }
  if (!actual.pixels.empty()) {
    result.mean = sum / (static_cast<double>(actual.pixels.size()) * 4.0);
    result.farShare = static_cast<double>(far) / static_cast<double>(actual.pixels.size());
  }
  return result;
}

inline PngCodec::Image ReadShot(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  PngCodec::Image image;
  std::string error;
  PngCodec::Decode(bytes, image, error);
  return image;
}

inline bool WriteShot(const std::filesystem::path& file, const PngCodec::Image& image) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!PngCodec::Encode(image.width, image.height, image.pixels, bytes, error)) return false;
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace Engyn
