#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/board/IWordValidator.hpp"
#include "game/board/WordRules.hpp"

class SavedLevelModel;

// Counts the results of the player's own words on the level. While a saved level is set the
// counts live in it, so they survive leaving and coming back to the level.
class WordValidatorTracker : public IWordValidationLevelData {
 public:
  using Result = WordValidationResult;
  // The results counted, in the order they are written.
  static constexpr std::array<Result, 7> KResultsList{Result::Invalid,
                                                      Result::InBoard,
                                                      Result::InBonus,
                                                      Result::BlockedWord,
                                                      Result::InBoardAlready,
                                                      Result::InBonusAlready,
                                                      Result::BonusCanNotBeCollected};

  explicit WordValidatorTracker(IWordValidator& wordValidationManager);

  const std::shared_ptr<::SavedLevelModel>& SavedLevelModel() const { return _savedLevelModel; }
  // Also puts the tracker's own counts back to 0.
  void SetSavedLevelModel(std::shared_ptr<::SavedLevelModel> savedLevel);

  // 0 for a result not counted.
  int32_t GetValidatedWordsWithResult(Result result) const override;
  // "number_<result>_combinations" per counted result, then "number_total_combinations".
  void AddTrackingGameData(Lanternfold::Attributes::AttrDic& gameData) const;

  void WordValidated(Result result, bool userWritten, const std::string& word);

 private:
  static bool IsCounted(Result result);

  std::vector<std::pair<Result, int32_t>> _validationAmountByType;
  std::shared_ptr<::SavedLevelModel> _savedLevelModel;
  Engyn::Subscription _validatedSubscription;
};
