#pragma once
#include <cstdint>

class Tile;

// Where a handler sits in the board's list: lower values are asked first.
enum class RevealHandlerOrder : int32_t { CLASSIC = 0, BLOCKEK_TILE = 1, PYRAMID = 2, WHACK_A_MOLE = 3 };

enum class IsTryingToRevealTileResult : int32_t { BLOCKED = 0, AUTHORIZED = 1 };

// A veto on single-tile reveals and on the tiles the power-ups may pick. The board asks every
// registered handler in order; the first refusal wins.
class RevealTileHandler {
 public:
  // The number of values of RevealHandlerOrder.
  static constexpr int32_t kOrderCount = 4;

  explicit RevealTileHandler(RevealHandlerOrder order)
      : _order(order), _priority(kOrderCount - static_cast<int32_t>(order)) {}
  virtual ~RevealTileHandler() = default;
  RevealTileHandler(const RevealTileHandler&) = delete;
  RevealTileHandler& operator=(const RevealTileHandler&) = delete;

  // Positive when `other` ranks above this one.
  virtual int32_t CompareTo(const RevealTileHandler& other) const { return other._priority - _priority; }
  virtual IsTryingToRevealTileResult IsTryingToRevealTile(Tile& tile) = 0;
  virtual bool CanUsePowerUpSelectOnTile(Tile& tile) = 0;

  RevealHandlerOrder Order() const { return _order; }
  int32_t Priority() const { return _priority; }

 protected:
  RevealHandlerOrder _order;
  int32_t _priority;
};
