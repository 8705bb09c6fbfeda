/*
 * Rebuilds a set of widgets from a resource pool by cloning one template widget, and keeps the
 * clones in a list so that the next fill or a clear can remove them.
 */
#include "game/store/ui/SimpleResourceWidgetContainer.hpp"

#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void SimpleResourceWidgetContainer::ClearResourceViews() {
  for (const auto& widget : _instantiatedResourceViews)
    if (widget) {
      // Destroyed at the frame's end: hidden now so a refill never shows both pools.
      widget->GetSceneObject().SetActive(false);
      Engyn::Destroy(&widget->GetSceneObject());
    }
  _instantiatedResourceViews.clear();
}

void SimpleResourceWidgetContainer::SetResourceViews(const ResourcePool& resourcePool,
                                                     SimpleResourceWidget::Format format) {
  if (!_initialized) {
    _resourceContainer = GetSceneObject().GetComponent<Engyn::RectTransform>();
    _initialized = true;
  }
  ClearResourceViews();
  // Without a template the old widgets are already gone by now, so the container ends up empty.
  if (!_resourceWidgetReference) return;
  // The template is hidden so that it does not show as an extra entry; each clone is activated
  // after Setup has filled it.
  _resourceWidgetReference->GetSceneObject().SetActive(false);
  Engyn::Transform* parent = _resourceContainer ? static_cast<Engyn::Transform*>(_resourceContainer.Get())
                                                : &GetSceneObject().GetTransform();
  for (const auto& [name, amount] : resourcePool.Entries()) {
    Engyn::Ref<SimpleResourceWidget> widget = Engyn::Instantiate(_resourceWidgetReference, parent, false);
    if (!widget) continue;
    widget->Setup(QPResourcesUtils::ResourceNameToType(name), name, amount, format);
    widget->GetSceneObject().SetActive(true);
    _instantiatedResourceViews.push_back(widget);
  }
}
