/*
 * Builds sprites over a texture and turns their pixel rectangle into texture coordinates. Create
 * puts bad input right once, so the stored rectangle lies within the texture and UvRect only has
 * to divide by the texture's size.
 */
#include "platform/engyn/assets/Sprite.hpp"

#include <algorithm>
#include <cmath>

namespace Engyn {

Ref<Sprite> Sprite::Create(const Ref<Texture2D>& texture, const Rect& rect, Vector2 pivot,
                           float pixelsPerUnit, Vector4 border) {
  if (!texture) return {};
  auto s = std::make_shared<Sprite>();
  const float w = static_cast<float>(texture->Width());
  const float h = static_cast<float>(texture->Height());
  // The edges are clamped rather than the size: on a texture 32 wide, a rectangle from -10 to 50
  // becomes 0 to 32.
  const float x0 = std::clamp(rect.xMin(), 0.f, w), x1 = std::clamp(rect.xMax(), 0.f, w);
  const float y0 = std::clamp(rect.yMin(), 0.f, h), y1 = std::clamp(rect.yMax(), 0.f, h);
  s->_texture = texture;
  s->_rect = Rect::MinMaxRect(x0, y0, x1, y1);
  s->_pivot = pivot;
  // Zero, negative, infinite and NaN values fall back to the default.
  s->_pixelsPerUnit =
      std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0.f ? pixelsPerUnit : DefaultPixelsPerUnit;
  auto nonNegative = [](float v) { return std::isfinite(v) && v > 0.f ? v : 0.f; };
  s->_border = {nonNegative(border.x), nonNegative(border.y), nonNegative(border.z), nonNegative(border.w)};
  s->SetName(texture->Name());
  return Ref<Sprite>(std::move(s));
}

Rect Sprite::UvRect() const {
  if (!_texture) return {0, 0, 1, 1};
  const float w = static_cast<float>(_texture->Width());
  const float h = static_cast<float>(_texture->Height());
  // On a texture 64 wide, x 16 and width 32 give 0.25 and 0.5.
  return {_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}

}  // namespace Engyn
