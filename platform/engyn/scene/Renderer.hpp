#pragma once
#include <cstdint>

#include "platform/engyn/scene/Behaviour.hpp"

namespace Engyn {

// The base of components that draw something of their own (particle effects, trails, meshes).
// Under a canvas they draw in its sequence, keyed by their sorting layer and order.
class Renderer : public Behaviour {
  ENGYN_TYPE(Renderer, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("sortingOrder", _sortingOrder);
    v("sortingLayerID", _sortingLayerID);
  }

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int v);
  int SortingLayerID() const { return _sortingLayerID; }
  void SetSortingLayerID(int v);

 protected:
  Renderer() = default;
  // Subclasses that override these call them: the canvas pass learns of the switch.
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _sortingOrder = 0;
  int _sortingLayerID = 0;
};

}  // namespace Engyn
