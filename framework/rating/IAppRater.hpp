#pragma once
#include <cstdint>
#include <functional>

#include "framework/rating/RateRequestResult.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Rating {

// The player's level.
using GetUserLevelDelegate = std::function<int32_t()>;

// Decides when the player may be asked to rate the app and remembers the answer.
class IAppRater {
 public:
  virtual ~IAppRater() = default;
  virtual void SetGetUserLevel(GetUserLevelDelegate getUserLevel) = 0;
  // Asks the GUI now, without checking any condition.
  virtual void ShowRateView() = 0;
  virtual void IncrementUsesCounts(bool canPromptForRating) = 0;
  virtual void IncrementEventCounts(bool canPromptForRating) = 0;
  virtual void ResetStatistics() = 0;
  // The GUI's report of the answer.
  virtual void OnRequestResult(RateRequestResult result) = 0;
  virtual void AddOnRequestResultAction(const Engyn::Action<>& action) = 0;
  virtual void RemoveOnRequestResultAction(const Engyn::Action<>& action) = 0;
};

}  // namespace Lanternfold::Rating
