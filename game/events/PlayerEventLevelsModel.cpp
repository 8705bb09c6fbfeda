/*
 * Tracks progress and rewards as two separate numbers. Completing a level can only raise the
 * first, while the second takes whatever value it is given, even a lower one.
 */
#include "game/events/PlayerEventLevelsModel.hpp"

#include <algorithm>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"

using Lanternfold::Base::Log;

// A null remover is replaced by a new one, because the persistence code calls through
// CollectibleRemover() without a test.
PlayerEventLevelsModel::PlayerEventLevelsModel(InitializationData data,
                                               std::shared_ptr<::CollectibleRemover> collectibleRemover,
                                               int32_t lastLevelRewarded, int32_t level)
    : PlayerEventModel(std::move(data)),
      _collectibleRemover(collectibleRemover ? std::move(collectibleRemover)
                                             : std::make_shared<::CollectibleRemover>()),
      _lastLevelRewarded(lastLevelRewarded),
      _level(level) {}

void PlayerEventLevelsModel::SetLastLevelRewarded(int32_t level) {
  if (level > _level)
    Log::e(Lanternfold::Utils::Format(
        "a player received a reward for a level higher than its advancement. Rewarded level {0}, level "
        "completed {1}",
        level, _level));
  _lastLevelRewarded = level;
}

void PlayerEventLevelsModel::OnLevelCompleted(int32_t completedLevel) {
  // Widened to 64 bits so that the subtraction cannot overflow. From level 4, completing 5 is
  // quiet and 6 is logged but still stored; replaying 2 leaves 4.
  if (static_cast<int64_t>(completedLevel) - _level > 1)
    Log::e(Lanternfold::Utils::Format(
        "a player completed a level in an event that he shouldn't have done. Previous last level {0}, level "
        "completed {1}",
        _level, completedLevel));
  _level = std::max(_level, completedLevel);
}
