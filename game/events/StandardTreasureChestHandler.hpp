#pragma once

// Whether a level may hold a treasure chest, fixed when it is made.
class StandardTreasureChestHandler {
 public:
  explicit StandardTreasureChestHandler(bool canHaveChest) : _canHaveChest(canHaveChest) {}
  bool CanHaveChest() const { return _canHaveChest; }

 private:
  bool _canHaveChest;
};
