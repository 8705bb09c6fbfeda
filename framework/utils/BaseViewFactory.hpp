#pragma once
#include <algorithm>
#include <vector>

#include "framework/utils/IViewFactory.hpp"
#include "framework/utils/ViewFactoryConfigurer.hpp"
#include "platform/engyn/scene/Component.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::Utils {

// Picks, among the V views under a parent, the first that can show the model: that one is
// activated, every other V deactivated. Views after the chosen one are not asked.
template <class T, class V>
class BaseViewFactory : public IViewFactory<T> {
 public:
  bool Setup(const T& model, Engyn::Transform& parent) override {
    _behaviours.clear();
    Engyn::SceneObject& obj = parent.GetSceneObject();
    if (Engyn::Ref<ViewFactoryConfigurer> conf = obj.GetComponent<ViewFactoryConfigurer>()) {
      for (const auto& view : conf->Views) _behaviours.push_back(Engyn::Ref<Engyn::Component>(view));
    } else {
      obj.GetComponents(_behaviours);
      // The subtree walk starts at the parent again: each candidate is visited once.
      std::vector<Engyn::Ref<Engyn::Component>> below;
      obj.GetComponentsInChildren(below, true);
      for (auto& c : below)
        if (std::find(_behaviours.begin(), _behaviours.end(), c) == _behaviours.end())
          _behaviours.push_back(c);
    }
    bool loaded = false;
    for (const auto& c : _behaviours) {
      if (!c) continue;
      V* view = dynamic_cast<V*>(c.Get());
      if (!view) continue;
      if (!loaded && TryLoad(model, *view)) {
        loaded = true;
        view->GetSceneObject().SetActive(true);
      } else {
        view->GetSceneObject().SetActive(false);
      }
    }
    _behaviours.clear();
    return loaded;
  }

 protected:
  // Fills the view from the model; whether it can show it.
  virtual bool TryLoad(const T& model, V& view) = 0;

 private:
  std::vector<Engyn::Ref<Engyn::Component>> _behaviours;
};

}  // namespace Lanternfold::Utils
