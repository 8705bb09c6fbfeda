/*
 * Counts repetitions per condition and turns the counters into two steps: completed, then claimed.
 * Each counted repetition checks the conditions again, and Claim accepts only a completed goal
 * that is not yet claimed. Without a definition there are no conditions, so the goal completes at
 * construction and a claim pays nothing.
 */
#include "game/progression/GoalModel.hpp"

#include <limits>

#include "framework/base/Format.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/progression/GoalException.hpp"

GoalModel::GoalModel(std::string id, bool completed, bool claimed, std::shared_ptr<GoalTypeModel> type,
                     std::vector<int32_t> repetitions)
    : _id(std::move(id)),
      _claimed(claimed),
      _repetitionsValidated(std::move(repetitions)),
      _typeModel(std::move(type)) {
  // _completed still has its default of false here, so a state saved as completed does not throw.
  SetCompleted(completed);
  const size_t conditions = _typeModel ? _typeModel->GetConditions().size() : 0;
  // CheckCompleted reads one counter per condition, so a short list is filled up first: {2} with
  // three conditions becomes {2, 0, 0}.
  if (_repetitionsValidated.size() < conditions) _repetitionsValidated.resize(conditions, 0);
  CheckCompleted();
}

void GoalModel::SetCompleted(bool completed) {
  if (_completed) throw GoalCompletionException(_id);
  _completed = completed;
}

void GoalModel::CheckCompleted() {
  if (_completed) return;
  if (_typeModel) {
    const auto& conditions = _typeModel->GetConditions();
    for (size_t i = 0; i < conditions.size(); ++i) {
      const int32_t required = conditions[i]->RequiredRepetitions();
      // A requirement of 0 never holds the goal back: with requirements 2 and 0, counters 1 and 0
      // leave it open, and 2 and 0 complete it.
      if (required != 0 && _repetitionsValidated[i] < required) {
        SetCompleted(false);
        return;
      }
    }
  }
  SetCompleted(true);
}

void GoalModel::OnRepetitionValidated(size_t index) {
  const size_t conditions = _typeModel ? _typeModel->GetConditions().size() : 0;
  if (index >= conditions)
    throw Engyn::Exception(Lanternfold::Utils::Format(kOutOfBounds, static_cast<int64_t>(index), _id));
  // A saved counter may already stand at the top.
  if (_repetitionsValidated[index] < std::numeric_limits<int32_t>::max()) ++_repetitionsValidated[index];
  CheckCompleted();
}

bool GoalModel::Claim(IPlayerResources& playerModel, std::string_view achievementId) {
  if (!_completed) throw GoalNotCompletedException(_id);
  if (_claimed) throw GoalAlreadyClaimedException(_id);
  // Marked before the reward is given, so a second claim made while the resources are handed out
  // throws instead of paying again.
  _claimed = true;
  if (_typeModel && _typeModel->Reward()) {
    const std::string subcategory = std::string(achievementId) + " " + _id;
    QPResourcesUtils::GiveRewardOrPayCost(playerModel, _typeModel->Reward()->Resources(), true,
                                          EconomyTracking::FromRoot(), "achievements", subcategory, "",
                                          false);
  }
  return _claimed;
}
