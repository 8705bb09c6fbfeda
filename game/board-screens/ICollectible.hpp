#pragma once
#include <cstdint>
#include <memory>

#include "game/board/WordRules.hpp"
#include "game/model/BaseCollectibleModel.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class SceneObject;
}
class TileState;

// The item placed on a board tile, as the board's data sees it. The items themselves are scene
// components built on CollectibleBehaviour (game/board-screens/ui), which holds their common
// state: tries, badge, animator and the word notice. The virtual slots run in this order.
class ICollectible {
 public:
  virtual ~ICollectible() = default;
  // The item's kind; NONE for an item that does not say.
  virtual BaseCollectibleModel::CollectibleType Type() const {
    return BaseCollectibleModel::CollectibleType::NONE;
  }
  // Shows the item (after the spawner set it up for its tile). Nothing here.
  virtual void Enable() {}
  // Turns the item off, so that it is not offered again on this board.
  virtual void Disable() = 0;
  // A costing word was written. Nothing here.
  virtual void UpdateTry(WordValidationResult result) { (void)result; }
  // The item is collected: its tile's letter was revealed. Nothing here.
  virtual void OnCollecting() {}
  // The board's removal check takes the item off; here it is switched off.
  virtual void Remove() { Disable(); }
  // A word was completed on the board (or a single tile revealed). Nothing here.
  virtual void OnWordCompleted() {}

  // The tile the item stands on (none before it is placed).
  virtual Engyn::Ref<TileState> GetTile() const = 0;
  // The tile takes the item (Tile.UpdateCollectible); nothing here.
  virtual void SetTile(const Engyn::Ref<TileState>& tile) { (void)tile; }
  // Tries left before the item acts; −1 for an item without tries.
  virtual int32_t RemainingTries() const { return -1; }
  virtual void SetRemainingTries(int32_t tries) { (void)tries; }
  // The scene object the item is a component of; none for an item that is not a component.
  virtual Engyn::Ref<Engyn::SceneObject> CollectibleObject() const;
};
