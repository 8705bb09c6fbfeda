#pragma once
#include <cstdint>

// The stages run at each level start before the grid is generated, lowest order first.
enum class OnBaseBoardStartInitManagerOrder : int32_t {
  FIRSTS = 0,
  GROWING_LAYOUT = 1,
  PYRAMID = 2,
  WHACK_A_MOLE = 3,
  LEVEL_COMPLETE_VALIDATOR = 4
};

// A part of the board run at each level start, before the grid is generated.
class OnBaseBoardStartInitManager {
 public:
  // Both stage kinds key on the count of the initialized stage orders.
  static constexpr int32_t kOrderCount = 9;

  explicit OnBaseBoardStartInitManager(OnBaseBoardStartInitManagerOrder order)
      : _key(kOrderCount - static_cast<int32_t>(order)) {}
  virtual ~OnBaseBoardStartInitManager() = default;

  // The stored key: the order count minus the order value.
  int32_t Key() const { return _key; }
  int32_t Order() const { return kOrderCount - _key; }
  // Other's key minus own key: negative when this stage runs after `other`.
  int32_t CompareTo(const OnBaseBoardStartInitManager& other) const { return other._key - _key; }
  virtual void OnStartInit() = 0;

 private:
  int32_t _key;
};
