#pragma once
#include <string>

#include "game/board-screens/ICollectible.hpp"

class BaseBoardController;

// What the kinds that a replay must not offer again share.
namespace CollectibleRecords {

// The item's tile position goes to the mode's collectible remover, with the level being played.
void RecordCollected(const ICollectible& collectible, BaseBoardController* board);
// The kind's name as a tracking subcategory ("bag", "resource").
std::string TrackingName(BaseCollectibleModel::CollectibleType type);

}  // namespace CollectibleRecords
