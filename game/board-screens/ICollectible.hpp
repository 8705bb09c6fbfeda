#pragma once
#include <cstdint>

#include "game/model/BaseCollectibleModel.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class SceneObject;
}
class TileState;

// The item placed on a board tile (a component of the item's object).
class ICollectible {
 public:
  virtual ~ICollectible() = default;
  // Turns the item off, so that it is not offered again on this board.
  virtual void Disable() = 0;
  // The tile the item stands on (none before it is placed).
  virtual Engyn::Ref<TileState> GetTile() const = 0;
  // The tile takes the item (Tile.UpdateCollectible); nothing in the base.
  virtual void SetTile(const Engyn::Ref<TileState>& tile) { (void)tile; }
  // The item's kind; NONE for an item that does not say.
  virtual BaseCollectibleModel::CollectibleType Type() const {
    return BaseCollectibleModel::CollectibleType::NONE;
  }
  // Tries left before the item acts; −1 for an item without tries.
  virtual int32_t RemainingTries() const { return -1; }
  virtual void SetRemainingTries(int32_t tries) { (void)tries; }
  // The item is collected: its tile's letter was revealed. Nothing in the base.
  virtual void OnCollecting() {}
  // A word was completed on the board (or a single tile revealed). Nothing in the base.
  virtual void OnWordCompleted() {}
  // Takes the item off the board; the base switches it off.
  virtual void Remove() { Disable(); }
  // The scene object the item is a component of; none for an item that is not a component.
  virtual Engyn::Ref<Engyn::SceneObject> CollectibleObject() const;
};
