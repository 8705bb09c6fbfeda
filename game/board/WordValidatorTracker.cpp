/*
 * Listens to the word validator and counts its results for the player's own words, then writes the
 * counts into tracking data. The counts have two homes: the saved level while one is set,
 * otherwise the tracker's own list. Reads and writes pick the home by the same test, so they
 * agree.
 */
#include "game/board/WordValidatorTracker.hpp"

#include <algorithm>

#include "framework/attributes/AttrInt.hpp"
#include "game/model/SavedLevelModel.hpp"

using Lanternfold::Attributes::AttrInt;
using Lanternfold::Attributes::MakeAttr;

WordValidatorTracker::WordValidatorTracker(IWordValidator& wordValidationManager) {
  for (Result result : KResultsList) _validationAmountByType.emplace_back(result, 0);
  // The callback captures this, so the subscription is kept as a member, tied to the tracker's
  // lifetime.
  _validatedSubscription = wordValidationManager.OnWordValidated().Subscribe(
      [this](Result result, bool userWritten, const std::string& word) {
        WordValidated(result, userWritten, word);
      });
}

// Counts made before a saved level is set are dropped, not merged into it. The leading :: is
// needed because the accessor SavedLevelModel hides the class name here.
void WordValidatorTracker::SetSavedLevelModel(std::shared_ptr<::SavedLevelModel> savedLevel) {
  _savedLevelModel = std::move(savedLevel);
  for (auto& entry : _validationAmountByType) entry.second = 0;
}

bool WordValidatorTracker::IsCounted(Result result) {
  return std::find(KResultsList.begin(), KResultsList.end(), result) != KResultsList.end();
}

int32_t WordValidatorTracker::GetValidatedWordsWithResult(Result result) const {
  if (!IsCounted(result)) return 0;
  if (_savedLevelModel) return _savedLevelModel->GetValidationAmount(result);
  for (const auto& [key, count] : _validationAmountByType)
    if (key == result) return count;
  return 0;
}

void WordValidatorTracker::AddTrackingGameData(Lanternfold::Attributes::AttrDic& gameData) const {
  int32_t total = 0;
  for (Result result : KResultsList) {
    const int32_t count = GetValidatedWordsWithResult(result);
    total += count;
    gameData.Set("number_" + ToString(result) + "_combinations", MakeAttr<AttrInt>(count));
  }
  // The total leaves out TooShort, Offensive and NO_RESULT, which KResultsList does not hold.
  gameData.Set("number_total_combinations", MakeAttr<AttrInt>(total));
}

void WordValidatorTracker::WordValidated(Result result, bool userWritten, const std::string&) {
  if (!userWritten || !IsCounted(result)) return;
  if (_savedLevelModel) {
    _savedLevelModel->SetValidationAmount(result, _savedLevelModel->GetValidationAmount(result) + 1);
    return;
  }
  for (auto& [key, count] : _validationAmountByType)
    if (key == result) ++count;
}
