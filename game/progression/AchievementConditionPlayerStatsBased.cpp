/*
 * Answers goal checks by reading a live player statistic instead of counting events. Events and
 * model checks both end in comparing PlayerModelAmount with AmountRequired, so the event only
 * decides when the check runs. The player is held weakly and locked on each read, so the condition
 * does not keep it alive.
 */
#include "game/progression/AchievementConditionPlayerStatsBased.hpp"

#include <algorithm>

#include "game/collection/PlayerCollectionSection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/model/SaturatingMath.hpp"

using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrPtr;

AchievementConditionPlayerStatsBased::AchievementConditionPlayerStatsBased(
    std::weak_ptr<PlayerModel> playerModel, std::string conditionName, int64_t amountRequired,
    int64_t previousAmountRequired, AchievementType achievementType)
    : _achievementType(achievementType),
      _eventName(std::move(conditionName)),
      _playerModel(std::move(playerModel)),
      _previousAmountRequired(previousAmountRequired),
      _amountRequired(amountRequired) {}

bool AchievementConditionPlayerStatsBased::Matches(const std::string& name, const AttrPtr<Attr>&) {
  return name == _eventName;
}

bool AchievementConditionPlayerStatsBased::ValidateEvent(const std::shared_ptr<PlayerModel>&,
                                                         const AttrPtr<Attr>&) {
  return PlayerModelAmount() >= AmountRequired();
}

// Unlike a goal that sums events, this one can hold without an event, because the statistic may
// already be high enough when the model is checked.
bool AchievementConditionPlayerStatsBased::ValidateModel(const std::shared_ptr<PlayerModel>&) {
  return PlayerModelAmount() >= AmountRequired();
}

int64_t AchievementConditionPlayerStatsBased::PlayerModelAmount() const {
  const std::shared_ptr<PlayerModel> player = _playerModel.lock();
  // The statistics pointer is used only while the locked player is in scope. A missing player or
  // missing statistics count as 0, so a goal with a positive threshold does not hold.
  const PlayerStatistics* statistics = player ? player->GetPlayerStatistics().get() : nullptr;
  if (!statistics) return 0;
  switch (_achievementType) {
    case AchievementType::FIND_WORDS:
      return statistics->TotalWordsFound();
    case AchievementType::FIND_WORDS_HIDDEN:
      return statistics->TotalBonusWordsFound();
    case AchievementType::USE_HINT_POWERUP:
      return statistics->UseHintPowerUp();
    case AchievementType::USE_SELECT_POWERUP:
      return statistics->UseSelectPowerUp();
    case AchievementType::USE_SUPER_HINT_POWERUP:
      return statistics->UseSuperHintPowerUp();
    case AchievementType::GAME_DAILY_PUZZLE:
      return statistics->DailyPuzzlesCompleted();
    case AchievementType::GAME_SAGA:
      return statistics->LevelCompleted();
    case AchievementType::COMBOS:
      return statistics->ComboStreaks();
    case AchievementType::ANIMAL_COLLECT:
      return PlayerCollectionSection::Of(*player).AnimalCompleted();
    case AchievementType::REGION_COLLECT:
      return PlayerCollectionSection::Of(*player).RegionCompleted();
    // A type without a case here stays at 0, so a new statistic-based type needs its own case
    // before its goals can advance.
    default:
      return 0;
  }
}

int64_t AchievementConditionPlayerStatsBased::AmountRequired() const {
  // The earlier goals' amount is included: 10 before and 5 required give 15. The sum saturates
  // instead of overflowing.
  return SaturatingMath::Add(_previousAmountRequired, _amountRequired);
}

float AchievementConditionPlayerStatsBased::Progress() const {
  const int64_t threshold = AmountRequired();
  // Returning early also keeps the division below from dividing by zero.
  if (threshold <= 0) return 1.f;
  return std::min(1.f, static_cast<float>(PlayerModelAmount()) / static_cast<float>(threshold));
}
