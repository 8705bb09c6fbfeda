#pragma once
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Image;
class RectTransform;
}  // namespace Engyn

// The giant mode's screen objects on the board screen (arrows, the rectangles the tiles move
// into); the giant mode's view drives them.
class GiantPanelController : public Engyn::Behaviour {
  ENGYN_TYPE(GiantPanelController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("GiantTileParent", GiantTileParent);
    v("GiantFrontBoard", GiantFrontBoard);
  }

  Engyn::Ref<Engyn::RectTransform> GiantTileParent;
  Engyn::Ref<Engyn::RectTransform> GiantFrontBoard;
};
