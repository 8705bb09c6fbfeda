/*
 * Takes a bubble from appearing through its closing timer to its destruction, and keeps its body
 * on the screen. With an animator, the two animation-finished methods carry it from one stage to
 * the next; without one, the code moves on directly. Placing the body resets the arrow, so
 * UpdateArrowPosition has to come after Init and UpdateMessageOffset.
 */
#include "game/shell/ui/ToastMessageItemController.hpp"

#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"

void ToastMessageItemController::Init(const std::string& text, float closeAfter, bool useCanvas) {
  if (_textContent) _textContent->SetText(text);
  // Stored before the branch below, because OnAnimationAppearFinished reads it at once when there
  // is no animator.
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
  KeepInsideScreen();
}

void ToastMessageItemController::UpdateMessageOffset(float x, float y, float z) {
  if (_rectBackground) _rectBackground->SetLocalPosition({x, y, z});
  KeepInsideScreen();
}

void ToastMessageItemController::KeepInsideScreen() {
  if (!_rectBackground) return;
  const Engyn::Ref<Engyn::Canvas> canvas = GetComponentInParent<Engyn::Canvas>(true);
  // The nearest canvas may be the bubble's own, added in Init, so the root canvas is the one
  // measured.
  const Engyn::Ref<Engyn::Canvas> root = canvas ? canvas->RootCanvas() : Engyn::Ref<Engyn::Canvas>();
  const Engyn::RectTransform* screen =
      root ? dynamic_cast<const Engyn::RectTransform*>(&root->GetTransform()) : nullptr;
  if (!screen) return;
  // Corner 0 supplies the left x and corner 2 the right x, in world units.
  const auto edges = screen->GetWorldCorners();
  const auto body = _rectBackground->GetWorldCorners();
  const float screenWidth = edges[2].x - edges[0].x;
  const float canvasWidth = screen->GetRect().width;
  if (screenWidth <= 0.f || canvasWidth <= 0.f) return;
  // Converts the margin from canvas to world units: a canvas 1920 wide that spans 19.2 world units
  // gives 16 * 19.2 / 1920 = 0.16.
  const float margin = kScreenMargin * screenWidth / canvasWidth;
  float shift = 0.f;
  // A body too wide for both margins is centred, so it overflows equally on each side. One that
  // fits can break only one margin: with the screen's left at 0, a margin of 0.16 and the body's
  // left at -0.5, the shift is 0.66.
  if (body[2].x - body[0].x > screenWidth - 2.f * margin) {
    shift = (edges[0].x + edges[2].x) / 2.f - (body[0].x + body[2].x) / 2.f;
  } else if (body[0].x < edges[0].x + margin) {
    shift = edges[0].x + margin - body[0].x;
  } else if (body[2].x > edges[2].x - margin) {
    shift = edges[2].x - margin - body[2].x;
  }
  if (_arrowTransform) {
    // Back where the template has it first, so a second placement does not add to the first.
    if (!_arrowHomeX) _arrowHomeX = _arrowTransform->LocalPosition().x;
    Engyn::Vector3 home = _arrowTransform->LocalPosition();
    home.x = *_arrowHomeX;
    _arrowTransform->SetLocalPosition(home);
  }
  if (shift == 0.f) return;
  // Taken before the body moves and restored afterwards, so an arrow parented to the body does not
  // slide along with it.
  const Engyn::Vector3 arrow = _arrowTransform ? _arrowTransform->Position() : Engyn::Vector3::zero();
  Engyn::Vector3 p = _rectBackground->Position();
  p.x += shift;
  _rectBackground->SetPosition(p);
  if (_arrowTransform) _arrowTransform->SetPosition(arrow);
}

void ToastMessageItemController::UpdateArrowPosition(const Engyn::Vector3& position) {
  if (!_arrowTransform) return;
  Engyn::Vector3 p = _arrowTransform->Position();
  p.x = position.x;
  _arrowTransform->SetPosition(p);
}

void ToastMessageItemController::OnAnimationAppearFinished() {
  // A repeated appear event restarts the timer, so two timers never run side by side.
  if (_autoCloseRoutine) StopCoroutine(_autoCloseRoutine);
  _autoCloseRoutine = {};
  // No timer is started on an object that is inactive in the hierarchy.
  if (!GetSceneObject().ActiveInHierarchy()) return;
  _autoCloseRoutine = StartCoroutine(AutoClose(_autoCloseAfter));
}

Engyn::Routine ToastMessageItemController::AutoClose(float after) {
  // Zero is not negative, so it still closes the bubble, after a wait of zero seconds.
  if (after < 0.f) co_return;
  co_yield Engyn::WaitForSeconds{after};
  // With an animator, destruction is left to OnAnimationDisappearFinished.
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
