/*
 * Holds RGBA pixels that come from a size, a ready pixel list, a PNG or the screen. A texture may
 * start with its size known, its pixel buffer empty and the PNG bytes waiting; methods that need
 * the old pixels call Decoded() first, which fills the buffer once. Pixels are stored row by row,
 * so (x, y) is at y * width + x. Setting pixels or loading an image raises the version, while a
 * late decode does not, since the picture is the same.
 */
#include "platform/engyn/assets/Texture2D.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/assets/PngCodec.hpp"
#include "platform/engyn/assets/RenderTarget.hpp"
#include "platform/engyn/assets/ScreenCapture.hpp"
#include "platform/engyn/core/Debug.hpp"

namespace Engyn {

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
  // A waiting PNG leaves the pixel buffer empty, so it must be decoded before the loop writes by
  // index.
  Decoded();
  // Declared outside the branch because `from` only views the frame's pixels; the handle keeps
  // them alive until the copy is done.
  Ref<Texture2D> frame;
  std::span<const Color32> from;
  int fw = 0, fh = 0;
  if (Ref<RenderTarget> active = RenderTarget::Active()) {
    from = active->Pixels();
    fw = active->Width();
    fh = active->Height();
  } else {
    frame = ScreenCapture::FrameAsTexture();
    from = frame->GetPixels32();
    fw = frame->Width();
    fh = frame->Height();
  }
  // NaN and infinity become 0. The limit of 1e9 keeps the cast defined and lets a start plus a
  // size, at most 2e9, still fit an int.
  auto whole = [](float v) {
    return std::isfinite(v) ? static_cast<int>(std::clamp(std::floor(v), -1e9f, 1e9f)) : 0;
  };
  const int sx = whole(source.x), sy = whole(source.y);
  // Adding a half before the floor rounds to the nearest: 2.4 gives 2 and 2.5 gives 3.
  const int sw = whole(source.width + 0.5f), sh = whole(source.height + 0.5f);
  // The source clipped to the image read, then the destination to this texture.
  int x0 = std::max(sx, 0), y0 = std::max(sy, 0);
  // Clipping does not shift the picture: with source x -2, width 5 and destX 0, columns 0 to 2 are
  // read and land at 2 to 4, because the offset is taken from sx and not from x0.
  int x1 = std::min(sx + std::max(sw, 0), fw), y1 = std::min(sy + std::max(sh, 0), fh);
  for (int y = y0; y < y1; ++y) {
    const int ty = destY + (y - sy);
    if (ty < 0 || ty >= _height) continue;
    for (int x = x0; x < x1; ++x) {
      const int tx = destX + (x - sx);
      if (tx < 0 || tx >= _width) continue;
      _pixels[static_cast<size_t>(ty) * static_cast<size_t>(_width) + static_cast<size_t>(tx)] =
          from[static_cast<size_t>(y) * static_cast<size_t>(fw) + static_cast<size_t>(x)];
    }
  }
}

Ref<Texture2D> Texture2D::Create(int width, int height, std::string name) {
  auto t = std::make_shared<Texture2D>();
  t->_width = std::clamp(width, 1, static_cast<int>(PngCodec::MaxSide));
  t->_height = std::clamp(height, 1, static_cast<int>(PngCodec::MaxSide));
  t->_pixels.assign(static_cast<size_t>(t->_width) * static_cast<size_t>(t->_height), Color32());
  t->SetName(std::move(name));
  return Ref<Texture2D>(std::move(t));
}

Ref<Texture2D> Texture2D::FromPng(std::span<const uint8_t> png, std::string name, std::string& error) {
  PngCodec::Image image;
  if (!PngCodec::Decode(png, image, error)) return {};
  auto t = std::make_shared<Texture2D>();
  t->_width = image.width;
  t->_height = image.height;
  t->_pixels = std::move(image.pixels);
  t->SetName(std::move(name));
  return Ref<Texture2D>(std::move(t));
}

// Unlike Create, which clamps, this refuses a bad size. The sides are checked before the product,
// as a negative one would turn huge when cast to size_t.
Ref<Texture2D> Texture2D::FromPixels(int width, int height, std::vector<Color32> pixels, std::string name) {
  const auto side = static_cast<int>(PngCodec::MaxSide);
  if (width < 1 || height < 1 || width > side || height > side ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    return {};
  auto t = std::make_shared<Texture2D>();
  t->_width = width;
  t->_height = height;
  t->_pixels = std::move(pixels);
  t->SetName(std::move(name));
  return Ref<Texture2D>(std::move(t));
}

Ref<Texture2D> Texture2D::FromPngOnFirstUse(std::string png, std::string name, std::string& error) {
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(png.data()), png.size());
  int width = 0, height = 0;
  // Only the chunks and the size are checked here. If either check fails, the full decode runs at
  // once and its result and error are the answer.
  if (!PngCodec::ChunksIntact(bytes) || !PngCodec::ReadSize(bytes, width, height, error))
    return FromPng(bytes, std::move(name), error);
  auto t = std::make_shared<Texture2D>();
  t->_width = width;
  t->_height = height;
  // Drops the single default pixel, so the buffer stays empty until Decode fills it.
  t->_pixels.clear();
  // `bytes` views this string, so it must not be used after the move.
  t->_png = std::move(png);
  t->SetName(std::move(name));
  return Ref<Texture2D>(std::move(t));
}

void Texture2D::Decode() const {
  const std::string png = std::move(_png);
  // Emptied before decoding, whatever the outcome: a damaged picture is tried and logged once, not
  // at each read.
  _png.clear();
  PngCodec::Image image;
  std::string error;
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(png.data()), png.size());
  // The size was already given out from the header, so a decoded image of another size counts as a
  // failure; indexing relies on width x height pixels.
  if (PngCodec::Decode(bytes, image, error) && image.width == _width && image.height == _height) {
    _pixels = std::move(image.pixels);
    return;
  }
  // The blank pixels are in place before the error is logged, so the texture is usable from then
  // on.
  _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), Color32());
  Debug::LogError("The picture '" + Name() + "' could not be decoded: " + error, this);
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  Decoded();
  x = std::clamp(x, 0, _width - 1);
  y = std::clamp(y, 0, _height - 1);
  return _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
  Decoded();
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)] = color;
  ++_version;
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
  // Needed before the size check: while a PNG waits the buffer is empty, and a list of the right
  // length would be refused.
  Decoded();
  if (pixels.size() != _pixels.size()) return false;
  std::copy(pixels.begin(), pixels.end(), _pixels.begin());
  ++_version;
  return true;
}

bool Texture2D::LoadImage(std::span<const uint8_t> png, std::string& error) {
  // Decoded into a local image first, so a failure leaves this texture as it was.
  PngCodec::Image image;
  if (!PngCodec::Decode(png, image, error)) return false;
  _width = image.width;
  _height = image.height;
  _pixels = std::move(image.pixels);
  // An older PNG still waiting must go, or the next read would decode it over the new pixels.
  _png.clear();
  ++_version;
  return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG(std::string& error) const {
  Decoded();
  std::vector<uint8_t> out;
  PngCodec::Encode(_width, _height, _pixels, out, error);
  return out;
}

}  // namespace Engyn
