#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/GoalTypeModel.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

class IPlayerResources;

// The player's state of one goal: one counter per condition of its definition (a saved list
// longer than that keeps its extra counters), completed once and for good, then claimed once.
class GoalModel : public Engyn::Object, public Engyn::IDisposable {
 public:
  static constexpr const char* kOutOfBounds =
      "Out of bounds trying to validate the condition {0} of the goal {1}";

  GoalModel(std::string id, bool completed, bool claimed, std::shared_ptr<GoalTypeModel> type,
            std::vector<int32_t> repetitions = {});

  bool Completed() const { return _completed; }
  // Throws GoalCompletionException on a completed goal, whatever the value.
  void SetCompleted(bool completed);
  const std::string& Id() const { return _id; }
  bool Claimed() const { return _claimed; }
  void SetClaimed(bool claimed) { _claimed = claimed; }
  const std::vector<int32_t>& RepetitionsValidated() const { return _repetitionsValidated; }
  const std::shared_ptr<GoalTypeModel>& TypeModel() const { return _typeModel; }

  // Completed once no condition needing repetitions is short of them.
  void CheckCompleted();
  // One more repetition of condition `index`; the counter stops at the top of its range.
  void OnRepetitionValidated(size_t index);
  // Marks the goal claimed and gives its reward ("achievements", "<achievement id> <goal id>").
  // Throws GoalNotCompletedException or GoalAlreadyClaimedException first, changing nothing.
  bool Claim(IPlayerResources& playerModel, std::string_view achievementId);
  void Dispose() override { std::vector<int32_t>().swap(_repetitionsValidated); }
  std::string ToString() const override { return "[GoalModel: " + _id + "]"; }

 private:
  bool _completed = false;
  std::string _id;
  bool _claimed;
  std::vector<int32_t> _repetitionsValidated;
  std::shared_ptr<GoalTypeModel> _typeModel;
};
