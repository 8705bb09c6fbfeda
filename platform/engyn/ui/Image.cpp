/*
 * Builds the quads of a sprite image and reports its native size. Setters skip equal values and
 * otherwise mark the vertices dirty, so OnPopulateMesh runs again at a later canvas pass. That
 * method either emits nine sliced quads and returns, or falls through to a single quad, first
 * fitted to the sprite's aspect and then cut by the fill.
 */
#include "platform/engyn/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/LayoutRebuilder.hpp"

namespace Engyn {

namespace {
// NaN needs its own test because std::clamp would hand it back unchanged.
float Fraction(float v) {
  return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
}
// Rectangle units per sprite pixel: sprites at 100 pixels per unit map one to one.
float UnitsPerPixel(const Sprite& s) {
  // A sprite at 50 pixels per unit gives 100 / 50 = 2, so it shows twice as large as its pixel
  // count.
  return Sprite::DefaultPixelsPerUnit / s.PixelsPerUnit();
}
}  // namespace

void Image::SetSprite(const Ref<Sprite>& sprite) {
  if (sprite.Target() == _sprite.Target()) return;
  _sprite = sprite;
  SetVerticesDirty();
  // The preferred size comes from the sprite, so a swap can move the layout as well as the quads.
  if (RectTransform* rt = GetRectTransform(); rt && IsActiveAndEnabled())
    LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void Image::SetImageType(Type t) {
  if (t == _type) return;
  _type = t;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool v) {
  if (v == _preserveAspect) return;
  _preserveAspect = v;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod m) {
  if (m == _fillMethod) return;
  _fillMethod = m;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  if (origin == _fillOrigin) return;
  _fillOrigin = origin;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so asking for 1.5 on a full image changes nothing.
  float a = Fraction(amount);
  if (a == _fillAmount) return;
  _fillAmount = a;
  SetVerticesDirty();
}

Ref<Texture2D> Image::MainTexture() const {
  return _sprite ? _sprite->Texture() : Ref<Texture2D>();
}

Vector2 Image::NativeSize() const {
  if (!_sprite) return {};
  return _sprite->GetRect().size() * UnitsPerPixel(*_sprite);
}

void Image::SetNativeSize() {
  RectTransform* rt = GetRectTransform();
  if (!_sprite || !rt) return;
  // The size delta is relative to the anchors' span, so it equals the size only once the anchors
  // coincide.
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta(NativeSize());
}

void Image::OnPopulateMesh(const Rect& rect, std::vector<UIVertex>& out) {
  out.clear();
  const Color color = GetColor();
  // A sprite without a texture counts as no sprite, which also rules out slicing and aspect
  // fitting below.
  const Sprite* sprite = _sprite && _sprite->Texture() ? _sprite.Get() : nullptr;
  const Rect uv = sprite ? sprite->UvRect() : Rect(0, 0, 1, 1);
  float x0 = rect.xMin(), y0 = rect.yMin(), x1 = rect.xMax(), y1 = rect.yMax();

  if (_type == Type::Sliced && sprite) {
    Vector4 b = sprite->Border();  // left, bottom, right, top in pixels
    // Without any border the image is drawn as a simple one, preserveAspect included.
    if (b.x + b.y + b.z + b.w > 0.f) {
      const float k = UnitsPerPixel(*sprite);
      float l = b.x * k, bo = b.y * k, r = b.z * k, t = b.w * k;
      // Borders wider than the rectangle shrink in proportion, so no part turns inside out.
      const float w = x1 - x0, h = y1 - y0;
      // With l = r = 30 and w = 40, s is 2/3: both sides become 20 and the middle column has no
      // width.
      if (l + r > w) {
        float s = l + r > 0.f ? w / (l + r) : 0.f;
        l *= s;
        r *= s;
      }
      if (bo + t > h) {
        float s = bo + t > 0.f ? h / (bo + t) : 0.f;
        bo *= s;
        t *= s;
      }
      const Texture2D& tex = *sprite->Texture();
      const float tw = static_cast<float>(tex.Width()), th = static_cast<float>(tex.Height());
      const float xs[4] = {x0, x0 + l, x1 - r, x1};
      const float ys[4] = {y0, y0 + bo, y1 - t, y1};
      // The texture cuts use the unscaled border, so corners that shrank still show their whole
      // part of the sprite.
      const float us[4] = {uv.x, uv.x + b.x / tw, uv.x + uv.width - b.z / tw, uv.x + uv.width};
      const float vs[4] = {uv.y, uv.y + b.y / th, uv.y + uv.height - b.w / th, uv.y + uv.height};
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
          AddQuad(out, xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row], us[col + 1], vs[row + 1],
                  color);
      return;
    }
  }

  // Simple and filled draw the sprite's aspect inside the rectangle when asked, keeping the
  // pivot's place.
  if (_preserveAspect && sprite && sprite->GetRect().width > 0.f && sprite->GetRect().height > 0.f) {
    const float w = x1 - x0, h = y1 - y0;
    if (w > 0.f && h > 0.f) {
      const float aspect = sprite->GetRect().width / sprite->GetRect().height;
      const Vector2 pivot = GetRectTransform() ? GetRectTransform()->Pivot() : Vector2(0.5f, 0.5f);
      // A 200x100 sprite in a 100x100 rectangle has aspect 2 > 1: the height becomes 50, and a
      // pivot of 0.5 moves the bottom up by 25.
      if (aspect > w / h) {
        float nh = w / aspect;
        y0 += (h - nh) * pivot.y;
        y1 = y0 + nh;
      } else {
        float nw = h * aspect;
        x0 += (w - nw) * pivot.x;
        x1 = x0 + nw;
      }
    }
  }
  float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
  if (_type == Type::Filled) {
    // Clamped again because Fields hands the member itself to its visitor, past the setter.
    const float a = Fraction(_fillAmount);
    if (a <= 0.f) return;
    // Any origin other than 1 fills from the left or the bottom.
    const bool fromFar = _fillOrigin == 1;
    if (_fillMethod == FillMethod::Horizontal) {
      // Position and texture are cut by the same share, so the sprite is uncovered rather than
      // squeezed: for x from 0 to 200, u from 0 to 1 and a = 0.25, the quad starts at x 150 and u
      // 0.75.
      if (fromFar) {
        x0 = x1 - (x1 - x0) * a;
        u0 = u1 - (u1 - u0) * a;
      } else {
        x1 = x0 + (x1 - x0) * a;
        u1 = u0 + (u1 - u0) * a;
      }
    } else {
      if (fromFar) {
        y0 = y1 - (y1 - y0) * a;
        v0 = v1 - (v1 - v0) * a;
      } else {
        y1 = y0 + (y1 - y0) * a;
        v1 = v0 + (v1 - v0) * a;
      }
    }
  }
  AddQuad(out, x0, y0, x1, y1, u0, v0, u1, v1, color);
}

}  // namespace Engyn
