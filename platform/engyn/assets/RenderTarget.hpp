#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Color32.hpp"
#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// Every format asked for maps to the one the CPU images have.
enum class RenderTargetFormat : uint8_t { Rgba32 = 0 };

// An image blits draw into: a CPU image of Color32 (row 0 at the bottom, as textures).
// Temporary targets come from a pool keyed by size, depth and format: a target given back is
// reused by the next Borrow of its kind, never handed out twice while held, and dropped after
// 60 frames unused. A RawImage shows one through its texture, updated on every change.
class RenderTarget final : public EngineObject {
  ENGYN_TYPE(RenderTarget, (EngineObject))
 public:
  static constexpr int MaxSide = 8192;
  static constexpr int UnusedFramesKept = 60;

  // A target of its own (not pooled). A side of 0 or less, or above MaxSide, throws
  // OutOfRangeError naming the size.
  static Ref<RenderTarget> Create(int width, int height, int depthBits = 0,
                                  RenderTargetFormat format = RenderTargetFormat::Rgba32);
  // A temporary target (checked as Create); GiveBack returns it to the pool. Giving back one
  // that is not held (twice, or never borrowed) logs one warning and changes nothing.
  static Ref<RenderTarget> Borrow(int width, int height, int depthBits = 0,
                                  RenderTargetFormat format = RenderTargetFormat::Rgba32);
  static void GiveBack(const Ref<RenderTarget>& target);
  // Targets in the pool, held or not (tests).
  static int PooledCount();

  // What Texture2D::ReadPixels reads; none: the frame drawn last.
  static Ref<RenderTarget> Active();
  static void SetActive(const Ref<RenderTarget>& target);

  int Width() const { return _width; }
  int Height() const { return _height; }
  int DepthBits() const { return _depthBits; }
  RenderTargetFormat Format() const { return _format; }
  std::span<const Color32> Pixels() const { return _pixels; }
  // Replaces the pixels (the count must be width x height, else false) and bumps the version.
  bool SetPixels(std::span<const Color32> pixels);
  uint32_t Version() const { return _version; }
  // A borrowed target given back: drawing into it is an error.
  bool IsReleased() const { return _released; }

  // The texture showing the target's pixels, kept in step with every change.
  Ref<Texture2D> AsTexture();

 private:
  friend class RenderTargetPool;
  void Changed();

  int _width = 1, _height = 1, _depthBits = 0;
  RenderTargetFormat _format = RenderTargetFormat::Rgba32;
  std::vector<Color32> _pixels = std::vector<Color32>(1);
  uint32_t _version = 1;
  bool _pooled = false;
  bool _released = false;
  Ref<Texture2D> _texture;
};

}  // namespace Engyn
