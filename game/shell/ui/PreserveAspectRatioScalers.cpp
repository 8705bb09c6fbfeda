/*
 * Fits an effect or the component's own object to the component's rect by one uniform scale
 * measured against a reference size. Both classes read the rect through OwnSize and use scale 1
 * when a reference side is not positive.
 */
#include "game/shell/ui/FxPreserveAspectRatioScaler.hpp"
#include "game/shell/ui/ObjectPreserveAspectRatioScaler.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

Engyn::Vector2 OwnSize(const Engyn::Component& component) {
  auto* rect = dynamic_cast<const Engyn::RectTransform*>(&component.GetTransform());
  return rect ? rect->GetRect().size() : Engyn::Vector2();
}

}  // namespace

float FxPreserveAspectRatioScaler::GetFxScale() const {
  if (_referenceSize.x <= 0.f || _referenceSize.y <= 0.f) return 1.f;
  const Engyn::Vector2 size = OwnSize(*this);
  // The shorter side of the rect picks the axis, not the smaller ratio: 300 x 400 against a
  // reference of 200 x 100 gives 300 / 200 = 1.5. Equal sides go by height.
  return size.x < size.y ? size.x / _referenceSize.x : size.y / _referenceSize.y;
}

void FxPreserveAspectRatioScaler::ModifyFx(Engyn::SceneObject& fx) {
  const float scale = GetFxScale();
  fx.GetTransform().SetLocalScale(Engyn::Vector3(scale, scale, scale));
}

void ObjectPreserveAspectRatioScaler::UpdateSize() {
  float scale = 1.f;
  if (_referenceSize.x > 0.f && _referenceSize.y > 0.f && _referenceScale != 0.f) {
    const Engyn::Vector2 size = OwnSize(*this);
    // With a reference scale of 2, a width of 300 against 200 gives 3.
    const float byWidth = size.x * _referenceScale / _referenceSize.x;
    const float byHeight = _referenceScale * size.y / _referenceSize.y;
    switch (_scaleBy) {
      case ScaleBy::WIDTH:
        scale = byWidth;
        break;
      case ScaleBy::HEIGHT:
        scale = byHeight;
        break;
      default:
        scale = size.x < size.y ? byWidth : byHeight;
        break;
    }
  }
  GetTransform().SetLocalScale(Engyn::Vector3(scale, scale, scale));
}
