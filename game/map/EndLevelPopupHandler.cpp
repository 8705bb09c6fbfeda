/*
 * Hands a mode's stored animation hook to the caller's action if both are set.
 */
#include "game/map/EndLevelPopupHandler.hpp"

void EndLevelPopupHandler::DoWithEndLevelAndAnimationAction(
    const std::function<void(const EndLevelAndAnimation&)>& action) const {
  if (_endLevelAndAnimationAction && action) action(_endLevelAndAnimationAction);
}
