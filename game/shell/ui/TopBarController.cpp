#include "game/shell/ui/TopBarController.hpp"

#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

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
  // An area stretched over its screen's width has no width yet while the screen is being made:
  // the bar then spans the area, whatever width it takes once placed.
  auto* bar = dynamic_cast<Engyn::RectTransform*>(&_topBarView->GetTransform());
  if (bar && _rectTransform && !_fromFernhaven &&
      _rectTransform->AnchorMin().x != _rectTransform->AnchorMax().x) {
    bar->SetAnchorMin({0.f, bar->AnchorMin().y});
    bar->SetAnchorMax({1.f, bar->AnchorMax().y});
    bar->SetSizeDelta({0.f, size.y});
    bar->SetAnchoredPosition({0.f, 0.f});
  }
}
