/*
 * Spreads the bank's state and amounts from two controllers to the parts below them, which switch
 * objects on and off, choose a description and fill a progress bar. ModifyVisuals and
 * ModifyProgress each collect their parts anew and then pass the values on in the same call. The
 * parts keep no amounts, so each update must bring the full set of values. Amounts stay 64 bits
 * wide until the bar's values are clamped.
 */
#include "game/store/ui/PiggyBankUIParts.hpp"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "game/model/QPResourcesUtils.hpp"
#include "game/store/PiggyBankLocalizationKey.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

int32_t ClampToInt32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Nearest, ties to the even neighbour; the value is finite and well inside the 64-bit range.
int64_t RoundHalfEven(double value) {
  // Floor keeps the difference between 0 and 1 for negative values too. The parity test settles
  // only exact ties: 2.5 stays 2, 3.5 becomes 4, and -2.5 has floor -3, which is odd, so it
  // becomes -2.
  const double floor = std::floor(value);
  const double diff = value - floor;
  auto result = static_cast<int64_t>(floor);
  if (diff > 0.5 || (diff == 0.5 && result % 2 != 0)) ++result;
  return result;
}

int64_t SaturatingDouble(int64_t value) {
  // Compares with half the limit before multiplying, because signed overflow is undefined; a
  // larger value ends at the limit.
  if (value > std::numeric_limits<int64_t>::max() / 2) return std::numeric_limits<int64_t>::max();
  if (value < std::numeric_limits<int64_t>::min() / 2) return std::numeric_limits<int64_t>::min();
  return value * 2;
}

}  // namespace

void PiggyBankUIStateController::ModifyVisuals(PiggyBankVisualState state,
                                               const ResourcePool& minContentRequired) {
  // Searched on each call, so parts added since the last one are reached. The true takes in
  // inactive objects, which UpdateVisualState needs to be able to show a hidden part again.
  _childStateComponentsController =
      GetSceneObject().GetComponentsInChildren<IPiggyBankStateComponentController>(true);
  UpdateStateComponentsView(state, minContentRequired);
}

void PiggyBankUIStateController::UpdateStateComponentsView(PiggyBankVisualState state,
                                                           const ResourcePool& minContentRequired) {
  for (const auto& child : _childStateComponentsController)
    if (child) child->UpdateVisualState(state, minContentRequired);
}

void PiggyBankUIProgressController::ModifyProgress(const ResourcePool& maxAmount,
                                                   const ResourcePool& minAmountToCollect,
                                                   const ResourcePool& currentAmount) {
  _childProgressComponents =
      GetSceneObject().GetComponentsInChildren<IPiggyBankProgressComponentController>(true);
  // Each pool is reduced to one number here, so the parts need not know about resource pools.
  const int64_t max = QPResourcesUtils::GetResourceAmount(maxAmount);
  const int64_t min = QPResourcesUtils::GetResourceAmount(minAmountToCollect);
  const int64_t current = QPResourcesUtils::GetResourceAmount(currentAmount);
  for (const auto& child : _childProgressComponents)
    if (child) child->UpdateProgress(max, min, current);
}

void PiggyBankStateComponentController::UpdateVisualState(PiggyBankVisualState state, const ResourcePool&) {
  // The set is built from the listed states at the first update and kept. SetActiveStates clears
  // the flag, so a new list takes effect at the next update, not at once.
  if (!_initialized) {
    _activeStatesSet = std::set<int32_t>(_activeStates.begin(), _activeStates.end());
    _initialized = true;
  }
  // An empty list hides the object in every state.
  GetSceneObject().SetActive(_activeStatesSet.contains(static_cast<int32_t>(state)));
}

void PiggyBankStateDescriptionController::UpdateVisualState(PiggyBankVisualState state,
                                                            const ResourcePool& minContentRequired) {
  // The base decides visibility first; the text is then set even if the object has just been
  // hidden.
  PiggyBankStateComponentController::UpdateVisualState(state, minContentRequired);
  if (!_descriptionText) return;
  const char* key = nullptr;
  switch (state) {
    case PiggyBankVisualState::EMPTY:
      key = PiggyBankLocalizationKey::DESCRIPTION_STATUS_NO_CONTENT;
      break;
    case PiggyBankVisualState::READY_TO_COLLECT:
      key = PiggyBankLocalizationKey::DESCRIPTION_STATUS_READY_TO_COLLECT;
      break;
    case PiggyBankVisualState::FULL:
      key = PiggyBankLocalizationKey::DESCRIPTION_STATUS_FULL;
      break;
  }
  // A state without a case above keeps the text shown before.
  if (!key) return;
  auto text = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(key);
  text->AddParamText(std::to_string(QPResourcesUtils::GetResourceAmount(minContentRequired)));
  _descriptionText->SetLocalizedTextKey(std::move(text));
}

PiggyBankProgressComponentController::BarValues PiggyBankProgressComponentController::ComputeBar(
    int64_t currentAmount, int64_t maxAmount, int64_t minAmountToCollect) {
  // With a capacity of 1000 and a minimum of 200, a content of 200 gives 200 of 400, the middle,
  // while 300 gives 300 of 1000. The comparison is strict, so reaching the minimum exactly still
  // uses the doubled scale.
  const int64_t barMax =
      currentAmount > minAmountToCollect ? maxAmount : SaturatingDouble(minAmountToCollect);
  int64_t barValue = currentAmount;
  const double visualMinimum = static_cast<double>(maxAmount) * _kProgresssVisualPercentageLimit;
  // The floor is taken from the capacity even while the bar's length is twice the minimum: with
  // capacity 1000, minimum 200 and content 20, the bar shows 50 of 400. An empty bank stays at 0.
  // The number labels are not affected, as they are set from the real amounts.
  if (currentAmount > 0 && visualMinimum > static_cast<double>(currentAmount))
    barValue = RoundHalfEven(visualMinimum);
  return {ClampToInt32(barValue), ClampToInt32(barMax)};
}

void PiggyBankProgressComponentController::UpdateProgress(int64_t maxAmount, int64_t minAmountToCollect,
                                                          int64_t currentAmount) {
  if (_maxAmountText) _maxAmountText->SetText(std::to_string(maxAmount));
  if (_minAmountToCollectText) _minAmountToCollectText->SetText(std::to_string(minAmountToCollect));
  if (_currentAmountText) _currentAmountText->SetText(std::to_string(currentAmount));
  UpdateProgressBar(currentAmount, maxAmount, minAmountToCollect);
}

void PiggyBankProgressComponentController::UpdateProgressBar(int64_t currentAmount, int64_t maxAmount,
                                                             int64_t minAmountToCollect) {
  // A part without a bar is valid and shows only its numbers.
  if (!_progressBar) return;
  const BarValues bar = ComputeBar(currentAmount, maxAmount, minAmountToCollect);
  _progressBar->Init(bar.Value, bar.Max, 0);
}
