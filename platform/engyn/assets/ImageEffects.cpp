/*
 * Greys, blurs and resizes images held in memory as rows of Color32 pixels. BoxBlur works in place
 * along one axis per call, so a blur in both directions takes two calls, and it picks a routine by
 * axis and by whether averaging is done on the stored values or in linear light. The blur routines
 * share one scheme: copy the source, sum a window, then slide it by adding the entering pixel and
 * subtracting the leaving one, which makes the cost per pixel independent of the radius. Reads
 * past an edge repeat the edge pixel, in blurring and scaling alike.
 */
#include "platform/engyn/assets/ImageEffects.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Engyn::ImageEffects {

namespace {

// Lookup tables for the sRGB curve and its inverse, so that blurring needs no pow per pixel.
// toLinear is indexed by the stored byte, toSrgb by linear light scaled to 0-255.
struct GammaTables {
  std::array<float, 256> toLinear{};
  std::array<uint8_t, 256> toSrgb{};  // by round(linear x 255)
  GammaTables() {
    for (int i = 0; i < 256; ++i) {
      const double s = i / 255.0;
      toLinear[static_cast<size_t>(i)] =
          static_cast<float>(s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4));
      const double l = i / 255.0;
      const double back = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
      toSrgb[static_cast<size_t>(i)] = static_cast<uint8_t>(std::lround(std::clamp(back, 0.0, 1.0) * 255.0));
    }
  }
};

const GammaTables& Tables() {
  // Built on the first call and shared by later ones; initialisation of a local static is
  // thread-safe.
  static const GammaTables tables;
  return tables;
}

// One line of `count` pixels `stride` apart, blurred through `line` (the scratch copy).
void BlurLine(Color32* first, int count, ptrdiff_t stride, int radius, std::vector<Color32>& line) {
  line.resize(static_cast<size_t>(count));
  // The results overwrite the line in place, yet the window still needs the original of a pixel up
  // to `radius` steps back, hence the copy.
  for (int i = 0; i < count; ++i) line[static_cast<size_t>(i)] = first[i * stride];
  const int window = 2 * radius + 1;
  auto at = [&](int i) -> const Color32& { return line[static_cast<size_t>(std::clamp(i, 0, count - 1))]; };
  uint32_t r = 0, g = 0, b = 0, a = 0;
  // The window around pixel 0 starts partly outside the line. For 10, 20, 60 with radius 1 the sum
  // is 10 + 10 + 20 = 40.
  for (int i = -radius; i <= radius; ++i) {
    const Color32& c = at(i);
    r += c.r, g += c.g, b += c.b, a += c.a;
  }
  const auto w = static_cast<uint32_t>(window);
  for (int i = 0; i < count; ++i) {
    // Adding w / 2 rounds to nearest: in the example above (40 + 1) / 3 gives 13. A window full of
    // 255 still gives 255, so the cast cannot overflow.
    first[i * stride] = Color32(static_cast<uint8_t>((r + w / 2) / w), static_cast<uint8_t>((g + w / 2) / w),
                                static_cast<uint8_t>((b + w / 2) / w), static_cast<uint8_t>((a + w / 2) / w));
    const Color32& in = at(i + radius + 1);
    const Color32& out = at(i - radius);
    // Slides the window to pixel i + 1. A negative difference wraps in unsigned arithmetic, but
    // the sum comes out right because the true total is never below zero. In the example 40 + 60 -
    // 10 = 90, so the middle pixel becomes 30.
    r += in.r - out.r, g += in.g - out.g, b += in.b - out.b, a += in.a - out.a;
  }
}

// The same sliding window as BlurLine, but with colours averaged as linear light in floats, four
// per pixel. Alpha is not gamma-encoded, so it is only scaled to 0-1 and bypasses both tables.
void BlurLineLinear(Color32* first, int count, ptrdiff_t stride, int radius, std::vector<float>& line) {
  const GammaTables& t = Tables();
  line.resize(static_cast<size_t>(count) * 4);
  for (int i = 0; i < count; ++i) {
    const Color32& c = first[i * stride];
    float* p = &line[static_cast<size_t>(i) * 4];
    p[0] = t.toLinear[c.r], p[1] = t.toLinear[c.g], p[2] = t.toLinear[c.b], p[3] = c.a / 255.f;
  }
  auto at = [&](int i) { return &line[static_cast<size_t>(std::clamp(i, 0, count - 1)) * 4]; };
  float sum[4] = {0, 0, 0, 0};
  for (int i = -radius; i <= radius; ++i)
    for (int k = 0; k < 4; ++k) sum[k] += at(i)[k];
  const float scale = 1.f / static_cast<float>(2 * radius + 1);
  // The clamp matters because adding and subtracting floats can drift slightly below 0 or above 1,
  // which would index outside the table.
  auto index = [](float v) { return static_cast<size_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  for (int i = 0; i < count; ++i) {
    first[i * stride] = Color32(t.toSrgb[index(sum[0] * scale)], t.toSrgb[index(sum[1] * scale)],
                                t.toSrgb[index(sum[2] * scale)], static_cast<uint8_t>(index(sum[3] * scale)));
    const float* in = at(i + radius + 1);
    const float* out = at(i - radius);
    for (int k = 0; k < 4; ++k) sum[k] += in[k] - out[k];
  }
}

}  // namespace

Color32 Grey(Color32 c) {
  // The weights add up to 1000 and the 500 rounds to nearest, so white stays 255 and pure red
  // gives (76245 + 500) / 1000 = 76.
  const auto y = static_cast<uint8_t>((299u * c.r + 587u * c.g + 114u * c.b + 500u) / 1000u);
  return Color32(y, y, y, c.a);
}

void Greyscale(std::span<const Color32> in, std::span<Color32> out) {
  // The shorter span sets the count. Each result depends on its own pixel alone, so `in` and `out`
  // may be the same pixels.
  const size_t n = std::min(in.size(), out.size());
  for (size_t i = 0; i < n; ++i) out[i] = Grey(in[i]);
}

// A vertical pass of the sRGB values, row by row with a running sum per column (the image
// walked in memory order), reading from a copy.
void BlurColumns(std::span<Color32> pixels, int width, int height, int radius) {
  const std::vector<Color32> in(pixels.begin(), pixels.begin() + static_cast<ptrdiff_t>(width) * height);
  auto row = [&](int y) { return in.data() + static_cast<ptrdiff_t>(std::clamp(y, 0, height - 1)) * width; };
  std::vector<uint32_t> sums(static_cast<size_t>(width) * 4, 0);
  // Before row y is written, each column's sums cover rows y - radius to y + radius, with rows
  // outside the image replaced by the nearest edge row.
  for (int i = -radius; i <= radius; ++i) {
    const Color32* r = row(i);
    for (int x = 0; x < width; ++x) {
      uint32_t* s = &sums[static_cast<size_t>(x) * 4];
      s[0] += r[x].r, s[1] += r[x].g, s[2] += r[x].b, s[3] += r[x].a;
    }
  }
  const auto w = static_cast<uint32_t>(2 * radius + 1);
  for (int y = 0; y < height; ++y) {
    Color32* out = pixels.data() + static_cast<ptrdiff_t>(y) * width;
    const Color32* enter = row(y + radius + 1);
    const Color32* leave = row(y - radius);
    for (int x = 0; x < width; ++x) {
      uint32_t* s = &sums[static_cast<size_t>(x) * 4];
      out[x] = Color32(static_cast<uint8_t>((s[0] + w / 2) / w), static_cast<uint8_t>((s[1] + w / 2) / w),
                       static_cast<uint8_t>((s[2] + w / 2) / w), static_cast<uint8_t>((s[3] + w / 2) / w));
      // As in BlurLine, negative differences wrap and cancel out in the unsigned sums.
      s[0] += enter[x].r - leave[x].r, s[1] += enter[x].g - leave[x].g;
      s[2] += enter[x].b - leave[x].b, s[3] += enter[x].a - leave[x].a;
    }
  }
}

void BoxBlur(std::span<Color32> pixels, int width, int height, int radius, bool horizontal,
             bool linearLight) {
  // Unusable arguments, or a span too short for the dimensions, leave the pixels unchanged.
  if (radius <= 0 || width <= 0 || height <= 0) return;
  if (pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) return;
  if (!horizontal && !linearLight) {
    BlurColumns(pixels, width, height, radius);
    return;
  }
  // A line is a row or a column: neighbours are 1 pixel apart along a row and `width` apart down a
  // column. The scratch buffers live outside the loop so that lines reuse their storage.
  const int lines = horizontal ? height : width;
  const int count = horizontal ? width : height;
  const ptrdiff_t stride = horizontal ? 1 : width;
  std::vector<Color32> scratch;
  std::vector<float> linear;
  for (int l = 0; l < lines; ++l) {
    Color32* first = pixels.data() + (horizontal ? static_cast<ptrdiff_t>(l) * width : l);
    if (linearLight)
      BlurLineLinear(first, count, stride, radius, linear);
    else
      BlurLine(first, count, stride, radius, scratch);
  }
}

void ScaleBilinear(std::span<const Color32> source, int sw, int sh, std::span<Color32> dest, int dw, int dh) {
  // Bad dimensions or short spans leave `dest` untouched.
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  if (source.size() < static_cast<size_t>(sw) * static_cast<size_t>(sh)) return;
  if (dest.size() < static_cast<size_t>(dw) * static_cast<size_t>(dh)) return;
  if (sw == dw && sh == dh) {
    std::copy_n(source.begin(), static_cast<size_t>(sw) * static_cast<size_t>(sh), dest.begin());
    return;
  }
  // Exact halving needs no fractions; the + 2 before dividing by 4 rounds to nearest.
  if (sw == 2 * dw && sh == 2 * dh) {
    // Pixel centres fall midway between source pixels: the mean of each 2 x 2 block.
    for (int y = 0; y < dh; ++y) {
      const Color32* a = source.data() + static_cast<ptrdiff_t>(2 * y) * sw;
      const Color32* b = a + sw;
      Color32* out = dest.data() + static_cast<ptrdiff_t>(y) * dw;
      for (int x = 0; x < dw; ++x) {
        const Color32 &p = a[2 * x], &q = a[2 * x + 1], &r = b[2 * x], &t = b[2 * x + 1];
        out[x] = Color32(static_cast<uint8_t>((p.r + q.r + r.r + t.r + 2) / 4),
                         static_cast<uint8_t>((p.g + q.g + r.g + t.g + 2) / 4),
                         static_cast<uint8_t>((p.b + q.b + r.b + t.b + 2) / 4),
                         static_cast<uint8_t>((p.a + q.a + r.a + t.a + 2) / 4));
      }
    }
    return;
  }
  const float fx = static_cast<float>(sw) / static_cast<float>(dw);
  const float fy = static_cast<float>(sh) / static_cast<float>(dh);
  auto px = [&](int x, int y) -> const Color32& {
    return source[static_cast<size_t>(std::clamp(y, 0, sh - 1)) * static_cast<size_t>(sw) +
                  static_cast<size_t>(std::clamp(x, 0, sw - 1))];
  };
  for (int y = 0; y < dh; ++y) {
    // Maps pixel centres, not corners. Going from 2 pixels to 4, output 0 lands at 0.5 * 0.5 - 0.5
    // = -0.25 and output 1 at 0.25.
    const float sy = (static_cast<float>(y) + 0.5f) * fy - 0.5f;
    // floor, not a plain cast, keeps the fraction in 0-1 for negative positions: -0.25 gives index
    // -1 and fraction 0.75, and px then reads the edge pixel for index -1.
    const int y0 = static_cast<int>(std::floor(sy));
    const float ty = sy - static_cast<float>(y0);
    for (int x = 0; x < dw; ++x) {
      const float sx = (static_cast<float>(x) + 0.5f) * fx - 0.5f;
      const int x0 = static_cast<int>(std::floor(sx));
      const float tx = sx - static_cast<float>(x0);
      const Color32 &a = px(x0, y0), &b = px(x0 + 1, y0), &c = px(x0, y0 + 1), &d = px(x0 + 1, y0 + 1);
      // Blends along x in the upper and lower rows, then between them along y. The 0.5 is added
      // after the clamp, so 255 becomes 255.5 and still casts to 255.
      auto mix = [&](uint8_t va, uint8_t vb, uint8_t vc, uint8_t vd) {
        const float top = va + (vb - va) * tx, bottom = vc + (vd - vc) * tx;
        return static_cast<uint8_t>(std::clamp(top + (bottom - top) * ty, 0.f, 255.f) + 0.5f);
      };
      dest[static_cast<size_t>(y) * static_cast<size_t>(dw) + static_cast<size_t>(x)] = Color32(
          mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a));
    }
  }
}

}  // namespace Engyn::ImageEffects
