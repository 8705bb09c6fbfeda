/*
 * Checks a goal against the amount of one resource the player holds now. The constructor turns the
 * achievement type into a resource and stores it with the goal's amount as the single entry of a
 * pool, which the later reads use for both the key and the amount. Events and model checks share
 * Holds, so spending the resource can make a goal that held stop holding.
 */
#include "game/progression/AchievementConditionResourcePoolBased.hpp"

#include <algorithm>

#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/SaturatingMath.hpp"
#include "game/progression/AchievementsUtils.hpp"

using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrPtr;

AchievementConditionResourcePoolBased::AchievementConditionResourcePoolBased(
    std::weak_ptr<PlayerModel> playerModel, std::string conditionName, int64_t amountRequired,
    int64_t previousAmountRequired, AchievementType achievementType)
    : _eventName(std::move(conditionName)),
      _playerModel(std::move(playerModel)),
      _previousAmountRequired(previousAmountRequired),
      _amountRequired(amountRequired) {
  const ResourceType resource =
      AchievementsUtils::GetResourceTypeRequiredBasedOnAchievementType(achievementType);
  // The resource's name is the key under which PlayerResourcesAmount later looks into the player's
  // wallet, so both must use the same naming.
  _amountOfResourcesRequired.Set(QPResourcesUtils::ResourceTypeToName(resource), amountRequired);
}

bool AchievementConditionResourcePoolBased::Matches(const std::string& name, const AttrPtr<Attr>&) {
  return name == _eventName;
}

bool AchievementConditionResourcePoolBased::ValidateEvent(const std::shared_ptr<PlayerModel>&,
                                                          const AttrPtr<Attr>&) {
  return Holds();
}

bool AchievementConditionResourcePoolBased::ValidateModel(const std::shared_ptr<PlayerModel>&) {
  return Holds();
}

bool AchievementConditionResourcePoolBased::Holds() const {
  // With 10 for the earlier goals and 5 for this one, the wallet must hold 15.
  return PlayerResourcesAmount() >= SaturatingMath::Add(RequiredResourcesAmount(), _previousAmountRequired);
}

int64_t AchievementConditionResourcePoolBased::PlayerResourcesAmount() const {
  const std::shared_ptr<PlayerModel> player = _playerModel.lock();
  // The empty check must come before FirstElement, which needs an entry to return.
  if (!player || _amountOfResourcesRequired.Count() == 0) return 0;
  return player->Resources().Get(_amountOfResourcesRequired.FirstElement().first);
}

int64_t AchievementConditionResourcePoolBased::RequiredResourcesAmount() const {
  return _amountOfResourcesRequired.Count() == 0 ? 0 : _amountOfResourcesRequired.FirstElement().second;
}

float AchievementConditionResourcePoolBased::Progress() const {
  const int64_t required = RequiredResourcesAmount();
  // Progress covers this goal's own stretch only: a wallet of 12 with 10 before and 5 required
  // gives 2/5 = 0.4. Only the upper end is capped, so a wallet of 8 gives -0.4.
  const int64_t above = SaturatingMath::Sub(PlayerResourcesAmount(), _previousAmountRequired);
  if (required <= 0) return 1.f;
  return std::min(1.f, static_cast<float>(above) / static_cast<float>(required));
}

int64_t AchievementConditionResourcePoolBased::CurrentAmountToDisplay() const {
  return SaturatingMath::Sub(PlayerResourcesAmount(), _previousAmountRequired);
}
