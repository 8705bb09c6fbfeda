/*
 * Makes toasts from two templates loaded at construction, one plain and one with an arrow. The
 * first Init creates and starts a toast; the second builds on it and then places the body and the
 * arrow. Toasts made with `createNewOne` false share one weakly held slot and replace each other,
 * while the others are independent.
 */
#include "game/shell/ui/ToastMessageManager.hpp"

#include "game/shell/ui/ToastMessageItemController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

// A missing resource or component gives an empty reference, and Init then returns an empty toast.
Engyn::Ref<ToastMessageItemController> LoadBubble(const char* name) {
  Engyn::Ref<Engyn::SceneObject> prefab = Engyn::Resources::Load<Engyn::SceneObject>(name);
  return prefab ? prefab->GetComponent<ToastMessageItemController>()
                : Engyn::Ref<ToastMessageItemController>();
}

}  // namespace

ToastMessageManager::ToastMessageManager()
    : _template(LoadBubble(TemplateName)), _arrowTemplate(LoadBubble(ArrowTemplateName)) {}

Engyn::Ref<ToastMessageItemController> ToastMessageManager::Init(bool isToastWithArrow,
                                                                 Engyn::Transform* parent,
                                                                 const std::string& text, float autoDisappear,
                                                                 bool useCanvas, bool createNewOne) {
  const Engyn::Ref<ToastMessageItemController>& prefab = isToastWithArrow ? _arrowTemplate : _template;
  if (!parent || !prefab) return {};
  // This follows the check of parent and template, so a request that fails there leaves the
  // current toast in place.
  if (!createNewOne) {
    if (auto current = _currentToast.Lock()) Engyn::Destroy(&current->GetSceneObject());
  }
  Engyn::Ref<ToastMessageItemController> toast = Engyn::Instantiate(prefab, parent, false);
  if (!toast) return {};
  // A toast made with `createNewOne` is not recorded, so later calls do not remove it.
  if (!createNewOne) _currentToast = Engyn::WeakRef<ToastMessageItemController>(toast);
  Engyn::Transform& t = toast->GetTransform();
  t.SetLocalScale(Engyn::Vector3::one());
  t.SetLocalPosition(Engyn::Vector3::zero());
  // Placement and activation come before the toast's own Init, which measures the body against the
  // screen and, without an animator, starts a timer that needs an active object.
  toast->GetSceneObject().SetActive(true);
  toast->Init(text, autoDisappear, useCanvas);
  return toast;
}

Engyn::Ref<ToastMessageItemController> ToastMessageManager::Init(Engyn::Transform* parent,
                                                                 const std::string& text,
                                                                 const Engyn::Vector3& offset,
                                                                 bool arrowFollowParent, float autoDisappear,
                                                                 bool useCanvas, bool createNewOne) {
  Engyn::Ref<ToastMessageItemController> toast =
      Init(true, parent, text, autoDisappear, useCanvas, createNewOne);
  if (!toast) return {};
  // The offset must come first: it puts the arrow back at its template x, which would undo an
  // arrow position set earlier.
  toast->UpdateMessageOffset(offset.x, offset.y, offset.z);
  // `parent` cannot be null here, because the first Init would have returned an empty toast.
  if (arrowFollowParent) toast->UpdateArrowPosition(parent->Position());
  return toast;
}
