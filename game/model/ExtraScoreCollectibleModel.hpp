#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/BaseCollectibleModel.hpp"

// A score modifier that duels place on tiles.
class ExtraScoreCollectibleModel : public BaseCollectibleModel {
 public:
  enum class Function : int32_t { Sum = 0, Mult = 1 };

  ExtraScoreCollectibleModel(Function function, int32_t scoreValue)
      : BaseCollectibleModel(CollectibleType::EXTRA_SCORE, -1, {}),
        ModifierFunction(function),
        ModifierValue(scoreValue) {}

  // The points a word gains: Sum the value; Mult length × value − length (length in letters, kept
  // in the 32-bit range); 0 for another function.
  int32_t GetExtraScore(std::string_view word) const;

  Function ModifierFunction = Function::Sum;
  int32_t ModifierValue = 0;
};
