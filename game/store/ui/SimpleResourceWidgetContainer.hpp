#pragma once
#include <vector>

#include "game/model/ResourcePool.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

// One SimpleResourceWidget per entry of a resource pool, copies of a template widget under the
// container's own rectangle.
class SimpleResourceWidgetContainer : public Engyn::Behaviour {
  ENGYN_TYPE(SimpleResourceWidgetContainer, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_resourceWidgetReference", _resourceWidgetReference);
  }

  // Replaces the widgets by one per entry in the pool's order, the no-ads resource included.
  void SetResourceViews(const ResourcePool& resourcePool, SimpleResourceWidget::Format format);
  void ClearResourceViews();

  const std::vector<Engyn::Ref<SimpleResourceWidget>>& Widgets() const { return _instantiatedResourceViews; }

 private:
  bool _initialized = false;
  std::vector<Engyn::Ref<SimpleResourceWidget>> _instantiatedResourceViews;
  Engyn::Ref<Engyn::RectTransform> _resourceContainer;
  Engyn::Ref<SimpleResourceWidget> _resourceWidgetReference;
};
