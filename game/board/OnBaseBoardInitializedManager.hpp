#pragma once
#include <cstdint>

#include "game/board/OnBaseBoardStartInitManager.hpp"

// The stages run at each level start after the grid is generated, lowest order first.
enum class OnBaseBoardInitializedManagerOrder : int32_t {
  GIANT = 0,
  ANIMATION = 1,
  WORD_CHECKER = 2,
  BLOCKED_TILE_MANAGER = 3,
  GROWING_LAYOUT = 4,
  PYRAMID = 5,
  WHACK_A_MOLE = 6,
  LEVEL_COMPLETE_VALIDATOR = 7,
  END = 8
};

// A part of the board run at each level start, after the grid is generated.
class OnBaseBoardInitializedManager {
 public:
  static constexpr int32_t kOrderCount = OnBaseBoardStartInitManager::kOrderCount;

  explicit OnBaseBoardInitializedManager(OnBaseBoardInitializedManagerOrder order)
      : _key(kOrderCount - static_cast<int32_t>(order)) {}
  virtual ~OnBaseBoardInitializedManager() = default;

  int32_t Key() const { return _key; }
  int32_t Order() const { return kOrderCount - _key; }
  int32_t CompareTo(const OnBaseBoardInitializedManager& other) const { return other._key - _key; }
  virtual void OnInitialized() = 0;

 private:
  int32_t _key;
};
