/*
 * Stores an asset and, in a separate step, applies its rectangle and rotation to the element. Init
 * comes first, as SetValues works from what Take stored.
 */
#include "game/shell/ui/UiAssetController.hpp"

#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

bool UiAssetController::Take(std::shared_ptr<UiAsset> uiAsset) {
  // Without an asset the fields keep their earlier values; the inactive object is what stops
  // SetValues from applying them.
  GetSceneObject().SetActive(uiAsset != nullptr);
  if (!uiAsset) return false;
  _rectTransform = GetComponent<Engyn::RectTransform>();
  _uiAsset = std::move(uiAsset);
  return true;
}

void UiAssetController::Init(std::shared_ptr<UiAsset> uiAsset) {
  Take(std::move(uiAsset));
}

void UiAssetController::SetValues() {
  if (!GetSceneObject().ActiveSelf() || !_uiAsset) return;
  const Engyn::Rect& rect = _uiAsset->Rect;
  if (_rectTransform) {
    _rectTransform->SetAnchoredPosition({rect.x, rect.y});
    _rectTransform->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Horizontal, rect.width);
    _rectTransform->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Vertical, rect.height);
  }
  // Applied even when the object has no RectTransform.
  GetTransform().SetLocalRotation(Engyn::Quaternion::Euler(_uiAsset->Rotation));
}
