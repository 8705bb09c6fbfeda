#pragma once
#include <string>

#include "game/map/NodeState.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class MapViewController;
class NodeStateController;
namespace Engyn {
class Image;
}

// The node on a cell's world point: the location's picture, locked until the player reaches it.
class NodeWorld : public Engyn::Behaviour {
  ENGYN_TYPE(NodeWorld, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_image", _image);
    v("_stateController", _stateController);
  }

  // The picture named by the cell, and the state's look.
  void Init(NodeState state, const std::string& worldSprite);
  // Animated: the unlock, with nothing run after it; else the state's look at once.
  void UpdateState(NodeState state, bool animated, MapViewController* mapView);

  const Engyn::Ref<Engyn::Image>& NodeImage() const { return _image; }
  const Engyn::Ref<NodeStateController>& StateController() const { return _stateController; }

 private:
  Engyn::Ref<Engyn::Image> _image;
  Engyn::Ref<NodeStateController> _stateController;
};
