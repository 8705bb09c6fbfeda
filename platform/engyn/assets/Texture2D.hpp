#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Color32.hpp"
#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Rect.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// An image in memory: a name, a size and RGBA pixels. Pixel (0, 0) is the bottom-left one and
// rows run from the bottom up, as texture coordinates do (0, 0 at the bottom left).
class Texture2D final : public EngineObject {
  ENGYN_TYPE(Texture2D, (EngineObject))
 public:
  // A texture of the given size, transparent black; sizes are clamped to 1..PngCodec::MaxSide.
  static Ref<Texture2D> Create(int width, int height, std::string name = {});
  // A texture decoded from PNG bytes; none, with `error` set, when they are no usable PNG.
  static Ref<Texture2D> FromPng(std::span<const uint8_t> png, std::string name, std::string& error);
  // A texture over pixels decoded elsewhere (rows from the bottom up); none when the count is not
  // width x height or a side is out of 1..PngCodec::MaxSide.
  static Ref<Texture2D> FromPixels(int width, int height, std::vector<Color32> pixels, std::string name);
  // The same, with the pixels decoded when first read (drawn, read, changed or encoded): a picture
  // only referred to and never drawn, as in a headless run, costs its header alone. Fails now as
  // FromPng does whenever the header or any chunk is damaged (those are decoded at once); should the
  // compressed pixels of an intact file turn out damaged, the pixels stay transparent and the
  // fault is logged as an error.
  static Ref<Texture2D> FromPngOnFirstUse(std::string png, std::string name, std::string& error);

  int Width() const { return _width; }
  int Height() const { return _height; }

  // Out-of-range coordinates are clamped to the edge.
  Color32 GetPixel32(int x, int y) const;
  Color GetPixel(int x, int y) const { return GetPixel32(x, y); }
  // Out-of-range coordinates are ignored.
  void SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, Color32(color)); }
  void SetPixel32(int x, int y, Color32 color);
  std::span<const Color32> GetPixels32() const {
    Decoded();
    return _pixels;
  }
  // False (and nothing changed) when the count is not width x height.
  bool SetPixels32(std::span<const Color32> pixels);
  // Takes the size and pixels of the PNG; false, unchanged, with `error` set when it is no usable PNG.
  bool LoadImage(std::span<const uint8_t> png, std::string& error);
  // Empty with `error` set when encoding fails.
  std::vector<uint8_t> EncodeToPNG(std::string& error) const;
  std::vector<uint8_t> EncodeToPNG() const {
    std::string error;
    return EncodeToPNG(error);
  }

  // Copies `source` (pixels, from the bottom left) of the active render target, or with none of
  // the frame drawn last, to (destX, destY) here; both clipped to the images. Apply() shows it.
  void ReadPixels(const Rect& source, int destX, int destY);
  // Marks the pixels changed, so drawing backends upload them again.
  void Apply() { ++_version; }

  // Grows with every change of the pixels (drawing backends re-upload then).
  uint32_t Version() const { return _version; }

 private:
  // The pixels of a PNG still waiting, decoded now.
  void Decoded() const {
    if (!_png.empty()) Decode();
  }
  void Decode() const;

  int _width = 1;
  int _height = 1;
  mutable std::vector<Color32> _pixels = std::vector<Color32>(1);
  mutable std::string _png;  // the PNG not yet decoded, or empty
  uint32_t _version = 1;
};

}  // namespace Engyn
