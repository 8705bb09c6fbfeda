#pragma once
#include <string>

#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Rect.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector4.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// A part of a texture drawn as an image: the rectangle (pixels, from the bottom left), the
// pivot (a fraction of the rectangle), the border of a sliced image (left, bottom, right, top
// in pixels) and the pixels per world unit.
class Sprite final : public EngineObject {
  ENGYN_TYPE(Sprite, (EngineObject))
 public:
  static constexpr float DefaultPixelsPerUnit = 100.f;

  // None for no texture. The rectangle is clipped to the texture; the sprite takes its name.
  static Ref<Sprite> Create(const Ref<Texture2D>& texture, const Rect& rect, Vector2 pivot,
                            float pixelsPerUnit = DefaultPixelsPerUnit, Vector4 border = {});

  const Ref<Texture2D>& Texture() const { return _texture; }
  const Rect& GetRect() const { return _rect; }
  Vector2 Pivot() const { return _pivot; }
  Vector4 Border() const { return _border; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  // The rectangle in texture coordinates (0..1).
  Rect UvRect() const;

 private:
  Ref<Texture2D> _texture;
  Rect _rect;
  Vector2 _pivot{0.5f, 0.5f};
  Vector4 _border;
  float _pixelsPerUnit = DefaultPixelsPerUnit;
};

}  // namespace Engyn
