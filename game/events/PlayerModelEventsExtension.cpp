/*
 * Zeroes both event point resources of the player through QPResourcesUtils, as setting one does
 * not by itself cover the other.
 */
#include "game/events/PlayerModelEventsExtension.hpp"

#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"

void PlayerModelEventsExtension::ResetEventPoints(PlayerModel& playerModel) {
  QPResourcesUtils::SetResource(playerModel, QPResourcesUtils::ResourceType::EVENT_POINTS, 0);
  QPResourcesUtils::SetResource(playerModel, QPResourcesUtils::ResourceType::CURRENT_LEVEL_EVENT_POINTS, 0);
}
