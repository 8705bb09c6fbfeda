#pragma once
#include <functional>
#include <memory>

#include "platform/engyn/core/Vector2Int.hpp"

class BaseBoardController;

// The giant board's entry: a wave from the centre outwards, each tile (and its item) popping
// through a scale sequence after a delay that grows with its distance from the centre. The tile
// that ends last runs the callback.
class GiantEnterLevelTileAnimation : public std::enable_shared_from_this<GiantEnterLevelTileAnimation> {
 public:
  static constexpr float kMinDelay = 0.8f;
  static constexpr float kDelaySpread = 2.2f;
  static constexpr float kDistanceFactor = 5.f;
  static constexpr float kMaxDelayFactor = 0.8f;
  static constexpr float kFadeDuration = 0.05f;
  // The four steps of the scale sequence, after the delay.
  static constexpr float kSequenceDuration = 0.15f + 0.35f + 0.35f + 0.2f;

  GiantEnterLevelTileAnimation(std::function<void()> onFinished, BaseBoardController& board);

  // Starts every tile's entry; the seconds until the last one ends.
  float Play();
  // The delay of the tile at (row, column) on a grid of that many rows and columns.
  static float Delay(Engyn::Vector2Int position, int32_t rows, int32_t columns);
  bool IsAnimating() const { return _isAnimating; }

 private:
  void Finish();

  std::function<void()> _onFinished;
  BaseBoardController& _board;
  bool _isAnimating = false;
};
