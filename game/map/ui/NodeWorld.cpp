/*
 * Puts a location's picture on a map node and passes its state, together with that picture, to the
 * state controller; an animated update plays the unlock instead and does not look at the state.
 */
#include "game/map/ui/NodeWorld.hpp"

#include "game/map/ui/NodeStateController.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/ui/Image.hpp"

void NodeWorld::Init(NodeState state, const std::string& worldSprite) {
  if (_image && !worldSprite.empty())
    TextureLoadManager::LoadTexture(worldSprite, _image, ShowSpinner::FALSE, 0.5f);
  if (_stateController) _stateController->Init(state, _image);
}

void NodeWorld::UpdateState(NodeState state, bool animated, MapViewController* mapView) {
  if (!_stateController) return;
  if (animated)
    _stateController->AnimateWorldUnlock(mapView, {});
  else
    _stateController->Init(state, _image);
}
