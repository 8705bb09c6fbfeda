/*
 * Draws a texture as one quad over the rectangle; setters given the value already held return
 * early and dirty nothing.
 */
#include "platform/engyn/ui/RawImage.hpp"

namespace Engyn {

void RawImage::SetTexture(const Ref<Texture2D>& t) {
  if (t.Target() == _texture.Target()) return;
  _texture = t;
  SetVerticesDirty();
}

void RawImage::SetTexture(const Ref<RenderTarget>& target) {
  SetTexture(target ? target->AsTexture() : Ref<Texture2D>());
}

void RawImage::SetUvRect(const Rect& r) {
  if (r == _uvRect) return;
  _uvRect = r;
  SetVerticesDirty();
}

void RawImage::OnPopulateMesh(const Rect& rect, std::vector<UIVertex>& out) {
  out.clear();
  // A uvRect of x 0.5 and width 0.5 gives u from 0.5 to 1, the right half.
  AddQuad(out, rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax(), _uvRect.x, _uvRect.y,
          _uvRect.x + _uvRect.width, _uvRect.y + _uvRect.height, GetColor());
}

}  // namespace Engyn
