#pragma once
#include <string>

#include "framework/base/Liveness.hpp"
#include "game/board/WordRules.hpp"
#include "platform/engyn/core/Action.hpp"

// Raises one event per word checked on the board, after its result was applied.
class IWordValidator {
 public:
  using Result = WordValidationResult;
  // (result, userWritten, word)
  using Validated = Engyn::Event<Result, bool, const std::string&>;

  virtual ~IWordValidator() = default;
  virtual Validated& OnWordValidated() = 0;
  // Ends with the validator: the board's feedback holds a guard of it.
  virtual const Liveness& Life() const = 0;
};

// The counts of the player's own words by result in the level in play.
class IWordValidationLevelData {
 public:
  virtual ~IWordValidationLevelData() = default;
  virtual int32_t GetValidatedWordsWithResult(WordValidationResult result) const = 0;
};
