#pragma once
#include <cstdint>
#include <memory>

#include "game/events/PlayerEventModel.hpp"
#include "game/model/CollectibleRemover.hpp"

// The player's record of a level event: how far they got and the last level rewarded.
class PlayerEventLevelsModel : public PlayerEventModel {
 public:
  PlayerEventLevelsModel(InitializationData data, std::shared_ptr<::CollectibleRemover> collectibleRemover,
                         int32_t lastLevelRewarded, int32_t level);

  EventModel::EventType Type() const override { return EventModel::EventType::LEVELS; }

  int32_t Level() const { return _level; }
  void SetLevel(int32_t level) { _level = level; }
  int32_t LastLevelRewarded() const { return _lastLevelRewarded; }
  // A value above Level is logged as an error and stored all the same.
  void SetLastLevelRewarded(int32_t level);
  // Level becomes the larger of the two; a skipped level is logged as an error.
  void OnLevelCompleted(int32_t completedLevel);

  const std::shared_ptr<::CollectibleRemover>& CollectibleRemover() const { return _collectibleRemover; }

 private:
  std::shared_ptr<::CollectibleRemover> _collectibleRemover;
  int32_t _lastLevelRewarded = 0;
  int32_t _level = 0;
};
