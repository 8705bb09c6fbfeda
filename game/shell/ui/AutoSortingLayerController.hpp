#pragma once
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/ui/Canvas.hpp"

// Gives its own canvas the sorting settings of a canvas above it, on its first frame.
class AutoSortingLayerController : public Engyn::Behaviour {
  ENGYN_TYPE(AutoSortingLayerController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_bigParent", _bigParent);
  }

 protected:
  void Start() override;

 private:
  Engyn::Ref<Engyn::Canvas> _bigParent;
};
