#include "game/shell/ui/ToastMessageItemController.hpp"

#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"

void ToastMessageItemController::Init(const std::string& text, float closeAfter, bool useCanvas) {
  if (_textContent) _textContent->SetText(text);
  _autoCloseAfter = closeAfter;
  if (_animator)
    _animator->SetTrigger(AppearTrigger);
  else
    OnAnimationAppearFinished();
  if (useCanvas) {
    Engyn::Ref<Engyn::Canvas> canvas = GetComponent<Engyn::Canvas>();
    if (!canvas) canvas = GetSceneObject().AddComponent<Engyn::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kCanvasSortingOrder);
  }
}

void ToastMessageItemController::UpdateMessageOffset(float x, float y, float z) {
  if (_rectBackground) _rectBackground->SetLocalPosition({x, y, z});
}

void ToastMessageItemController::UpdateArrowPosition(const Engyn::Vector3& position) {
  if (!_arrowTransform) return;
  Engyn::Vector3 p = _arrowTransform->Position();
  p.x = position.x;
  _arrowTransform->SetPosition(p);
}

void ToastMessageItemController::OnAnimationAppearFinished() {
  if (_autoCloseRoutine) StopCoroutine(_autoCloseRoutine);
  _autoCloseRoutine = {};
  if (!GetSceneObject().ActiveInHierarchy()) return;
  _autoCloseRoutine = StartCoroutine(AutoClose(_autoCloseAfter));
}

Engyn::Routine ToastMessageItemController::AutoClose(float after) {
  if (after < 0.f) co_return;
  co_yield Engyn::WaitForSeconds{after};
  if (_animator)
    _animator->SetTrigger(DisappearTrigger);
  else
    Engyn::Destroy(&GetSceneObject());
}

void ToastMessageItemController::OnAnimationDisappearFinished() {
  Engyn::Destroy(&GetSceneObject());
}

void ToastMessageItemController::OnDisable() {
  // A bubble hidden with its parent would come back stale; it goes instead.
  if (!GetSceneObject().IsDestroyed()) Engyn::Destroy(&GetSceneObject());
}
