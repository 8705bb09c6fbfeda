/*
 * Passes a collected item and the number of the current level to the game mode's collectible
 * remover, and turns a collectible kind into its lower-case name for tracking.
 */
#include "game/board-screens/ui/CollectibleRecords.hpp"

#include <algorithm>
#include <cctype>

#include "framework/utils/EnumUtils.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/model/CollectibleRemover.hpp"
#include "game/model/LevelModel.hpp"
#include "game/modes/GameModeDefinition.hpp"

namespace CollectibleRecords {

void RecordCollected(const ICollectible& collectible, BaseBoardController* board) {
  // Without a board, a mode definition or a level, nothing is recorded.
  if (!board || !board->Model().GameModeDefinition() || !board->Model().Level()) return;
  const int32_t level = board->Model().Level()->Level();
  board->Model().GameModeDefinition()->WithCollectibleRemover(
      [&](CollectibleRemover& remover) { remover.OnCollectingCollectible(collectible, level); });
}

std::string TrackingName(BaseCollectibleModel::CollectibleType type) {
  std::string name = Lanternfold::Utils::EnumUtils<BaseCollectibleModel::CollectibleType>::GetName(type);
  // The parameter is unsigned because std::tolower is undefined for negative values, which a plain
  // char may hold.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

}  // namespace CollectibleRecords
