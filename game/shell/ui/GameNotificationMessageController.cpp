/*
 * Casts the view's transform to a RectTransform and caches it; null if it isn't one.
 */
#include "game/shell/ui/GameNotificationMessageController.hpp"

Engyn::RectTransform* GameNotificationMessageController::RectTransform() {
  if (!_rectTransform)
    _rectTransform = Engyn::Ref<Engyn::RectTransform>(dynamic_cast<Engyn::RectTransform*>(&GetTransform()));
  return _rectTransform.Get();
}
