/*
 * Turns a collectible type into a function that builds such an item from a button's settings.
 */
#include "game/level-editor/CollectibleFactory.hpp"

#include "game/level-editor/BagCollectible.hpp"
#include "game/level-editor/BombCollectible.hpp"

namespace LevelEditor {

CollectibleFactory::Factory CollectibleFactory::For(CollectibleType type) {
  switch (type) {
    case CollectibleType::Bomb:
      // Captures nothing and reads the settings when called, so one factory makes a separate item
      // on each call.
      return [](const CollectibleButtonSettings& s) { return std::make_shared<BombCollectible>(s.Tries); };
    case CollectibleType::Bag:
      return [](const CollectibleButtonSettings& s) {
        return std::make_shared<BagCollectible>(s.Tries, s.BagType, s.RewardQuantity);
      };
    default:
      // Other types get an empty factory, which a caller has to test before calling.
      return {};
  }
}

}  // namespace LevelEditor
