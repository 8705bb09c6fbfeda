#include "game/shell/ui/TopBarController.hpp"

#include "platform/engyn/scene/Instantiate.hpp"

void TopBarController::Awake() {
  if (!_topBarTemplate) return;
  _topBarView = Engyn::Instantiate(_topBarTemplate, &GetTransform(), false);
  if (!_topBarView) return;
  TopBarView::ShowFlags flags = _flags;
  // The bar starts with its language button hidden, whatever the screen asks.
  flags.Languages = false;
  Engyn::Vector2 size{};
  if (_rectTransform) {
    const Engyn::Rect rect = _rectTransform->GetRect();
    size = {rect.width, rect.height};
  }
  _topBarView->Init(&GetTransform(), size, flags, _fromFernhaven);
}
