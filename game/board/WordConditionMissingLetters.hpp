/*
 * Declares a run filter whose wanted number of hidden letters is fixed at construction; 0 selects
 * runs without any.
 */
#pragma once
#include <cstdint>

#include "game/board/WordCondition.hpp"

// Runs with exactly `count` hidden letters.
class WordConditionMissingLetters : public WordCondition {
 public:
  explicit WordConditionMissingLetters(int32_t count) : _count(count) {}
  bool DoesFillcondition(const std::vector<Engyn::Ref<TileState>>& tileWord) const override;

 private:
  int32_t _count;
};
