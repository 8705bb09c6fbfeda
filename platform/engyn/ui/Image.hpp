#pragma once
#include <cstdint>
#include <span>

#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/ui/Graphic.hpp"
#include "platform/engyn/ui/ILayoutElement.hpp"

namespace Engyn {

// A sprite drawn in the rectangle: stretched (simple, optionally keeping the sprite's aspect),
// sliced into nine parts by the sprite's border (corners keep their size, edges and centre
// stretch), or filled from one side up to a fraction of the rectangle. Without a sprite it
// draws the rectangle in its colour. As a layout element its preferred size is the sprite's.
class Image final : public Graphic, public ILayoutElement {
  ENGYN_TYPE(Image, (Graphic))
 public:
  enum class Type : uint8_t { Simple = 0, Sliced = 1, Filled = 2 };
  enum class FillMethod : uint8_t { Horizontal = 0, Vertical = 1 };
  // fillOrigin for a horizontal fill: Left 0, Right 1; for a vertical one: Bottom 0, Top 1.
  enum class OriginHorizontal : uint8_t { Left = 0, Right = 1 };
  enum class OriginVertical : uint8_t { Bottom = 0, Top = 1 };
  friend std::span<const EnumName> EngynEnumNames(Type*) {
    static const EnumName names[] = {{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}};
    return names;
  }
  friend std::span<const EnumName> EngynEnumNames(FillMethod*) {
    static const EnumName names[] = {{"Horizontal", 0}, {"Vertical", 1}};
    return names;
  }

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("sprite", _sprite);
    v("type", _type);
    v("preserveAspect", _preserveAspect);
    v("fillMethod", _fillMethod);
    v("fillOrigin", _fillOrigin);
    v("fillAmount", _fillAmount);
  }

  const Ref<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(const Ref<Sprite>& sprite);
  Type ImageType() const { return _type; }
  void SetImageType(Type t);
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool v);
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod m);
  int FillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin);
  // Clamped to [0, 1]; NaN counts as 0.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);

  Ref<Texture2D> MainTexture() const override;
  // The sprite's size in rectangle units (its pixels at 100 pixels per unit); (0, 0) without one.
  Vector2 NativeSize() const;
  // Sizes the rectangle to the sprite: the anchors close on the minimum one, the size delta
  // becomes the native size. Nothing without a sprite or a RectTransform.
  void SetNativeSize();

  float PreferredWidth() const override { return NativeSize().x; }
  float PreferredHeight() const override { return NativeSize().y; }

 protected:
  void OnPopulateMesh(const Rect& rect, std::vector<UIVertex>& out) override;

 private:
  Ref<Sprite> _sprite;
  Type _type = Type::Simple;
  bool _preserveAspect = false;
  FillMethod _fillMethod = FillMethod::Horizontal;
  int _fillOrigin = 0;
  float _fillAmount = 1.f;
};

}  // namespace Engyn
