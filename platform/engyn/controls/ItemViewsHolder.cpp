/*
 * Builds a holder's scene object from the template, or an empty "Item" when there is none,
 * switches it on, guarantees a RectTransform, then lets CollectViews search below it.
 */
#include "platform/engyn/controls/ItemViewsHolder.hpp"

#include <string>

#include "platform/engyn/scene/Instantiate.hpp"

namespace Engyn {

void ItemViewsHolder::Init(const Ref<SceneObject>& prefab, Transform& parent, int itemIndex) {
  ItemIndex = itemIndex;
  Ref<SceneObject> o = prefab ? Instantiate(prefab, &parent) : SceneObject::Create("Item", parent);
  if (!o->ActiveSelf()) o->SetActive(true);
  root = o->GetComponent<RectTransform>();
  if (!root) root = o->AddComponent<RectTransform>();
  CollectViews();
}

}  // namespace Engyn
