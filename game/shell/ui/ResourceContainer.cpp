/*
 * Shows, fades and moves one resource counter between parents. RememberParent has to run before
 * RestoreParent can do anything, as it records the place to go back to.
 */
#include "game/shell/ui/ResourceContainer.hpp"

#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void ResourceContainer::SetActive(bool active) const {
  if (Container) Container->GetSceneObject().SetActive(active);
}

void ResourceContainer::MoveToParent(Engyn::Transform* parent) const {
  if (Container && parent) Container->SetParent(parent, false);
}

void ResourceContainer::RememberParent() {
  if (!Container) return;
  Engyn::Transform* parent = Container->Parent();
  // A counter at the root has no parent to remember, and RestoreParent then leaves it where it is.
  _homeParent = parent ? Engyn::Ref<Engyn::Transform>(parent) : Engyn::Ref<Engyn::Transform>();
  _homeSiblingIndex = Container->GetSiblingIndex();
  _homeLocalPosition = Container->LocalPosition();
}

void ResourceContainer::RestoreParent() const {
  if (!Container || !_homeParent || Container->Parent() == _homeParent.Get()) return;
  Container->SetParent(_homeParent.Get(), false);
  // The sibling place counts among the children of the current parent, so it is set after the move
  // home.
  Container->SetSiblingIndex(_homeSiblingIndex);
  Container->SetLocalPosition(_homeLocalPosition);
}

void ResourceContainer::DOFade(float endValue, float duration) const {
  // Each part fades on its own and may be missing.
  if (Icon) Engyn::tween::Fade(*Icon, endValue, duration);
  if (Amount) Engyn::tween::Fade(*Amount, endValue, duration);
  if (Background) Engyn::tween::Fade(*Background, endValue, duration);
}
