#pragma once
#include "platform/engyn/assets/RenderTarget.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Rect.hpp"
#include "platform/engyn/ui/Graphic.hpp"

namespace Engyn {

// A texture drawn stretched over the rectangle, showing the part `uvRect` of it (texture
// coordinates, 0..1 from the bottom left).
class RawImage final : public Graphic {
  ENGYN_TYPE(RawImage, (Graphic))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("texture", _texture);
    v("uvRect", _uvRect);
  }

  const Ref<Texture2D>& Texture() const { return _texture; }
  void SetTexture(const Ref<Texture2D>& t);
  // Shows the target through its texture, which follows every change of its pixels.
  void SetTexture(const Ref<RenderTarget>& target);
  const Rect& UvRect() const { return _uvRect; }
  void SetUvRect(const Rect& r);
  Ref<Texture2D> MainTexture() const override { return _texture; }

 protected:
  void OnPopulateMesh(const Rect& rect, std::vector<UIVertex>& out) override;

 private:
  Ref<Texture2D> _texture;
  Rect _uvRect{0.f, 0.f, 1.f, 1.f};
};

}  // namespace Engyn
