#pragma once
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

// The views of one shown item of a list adapter. Made once, then rebound to other items as
// they scroll into view; subclasses keep the item's components found by CollectViews.
class ItemViewsHolder {
 public:
  virtual ~ItemViewsHolder() = default;

  int ItemIndex = -1;
  Ref<RectTransform> root;  // the item's rectangle
  // The item a disabled spare still shows (-1: none), for an adapter that keeps bindings.
  int KeptItem = -1;

  // Clones `prefab` under `parent` (an empty object when there is no template), then
  // collects the views. What CreateViewsHolder hooks call.
  void Init(const Ref<SceneObject>& prefab, Transform& parent, int itemIndex);
  // Finds the item's components below `root`, once when the holder is made.
  virtual void CollectViews() {}
};

}  // namespace Engyn
