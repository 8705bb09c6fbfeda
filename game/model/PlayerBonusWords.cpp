/*
 * Keeps the player's count of bonus word claims and uses it as the position in two configured
 * lists, the price in words and the reward. LoadSteps has to fill the lists before a lookup, since
 * an empty one throws. A claim takes the words from the wallet first and moves the count on only
 * if that succeeds.
 */
#include "game/model/PlayerBonusWords.hpp"

#include <string>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;
using Type = QPResourcesUtils::ResourceType;

namespace {

std::vector<int32_t> IntList(const ConfigModel* config, std::string_view global) {
  std::vector<int32_t> out;
  if (!config) return out;
  AttrPtr<AttrList> list = config->GetGlobal(global)->AsList();
  for (int32_t i = 0; i < list->Count(); ++i) out.push_back(list->GetValue(i)->ToInt());
  return out;
}

// The element at the position, or the last one past the end; an empty list is a configuration fault.
int32_t Clamped(const std::vector<int32_t>& list, int32_t position, const char* name) {
  if (list.empty()) throw Engyn::OutOfRangeError(std::string("The global \"") + name + "\" holds no element");
  // For the list 5, 10, 20 position -1 gives 5, position 1 gives 10 and position 7 gives 20, so
  // claims past the configured steps go on at the last one.
  size_t index = position < 0 ? 0 : static_cast<size_t>(position);
  return index < list.size() ? list[index] : list.back();
}

}  // namespace

void PlayerBonusWords::SetBonusWordsProgression(int32_t value) {
  _bonusWordsProgression = value;
  _player.MarkChanged();
}

void PlayerBonusWords::LoadSteps(const ConfigModel* config) {
  _bonusWordsProgressionList = IntList(config, kBonusWordsProgressionGlobal);
  _bonusWordsRewardsList = IntList(config, kBonusWordsRewardsGlobal);
}

int32_t PlayerBonusWords::BonusWordsAmountAt(int32_t claim) const {
  return Clamped(_bonusWordsProgressionList, claim, kBonusWordsProgressionGlobal);
}

int32_t PlayerBonusWords::BonusWordsRewardAmount() const {
  // Indexed by the current count, which a successful claim moves on: read the reward before
  // claiming to get the one that belongs to that claim.
  return Clamped(_bonusWordsRewardsList, _bonusWordsProgression, kBonusWordsRewardsGlobal);
}

bool PlayerBonusWords::IsBonusWordFullfilled() const {
  return _player.Resources().Get(Type::BONUS_WORD) >= static_cast<int64_t>(BonusWordsAmountToChange());
}

bool PlayerBonusWords::ClaimBonusWords(IBoardTrackingInfoHelper* baseBoard) {
  return ClaimBonusWords(EconomyTracking::FromRoot(baseBoard));
}

bool PlayerBonusWords::ClaimBonusWords(const EconomyTracking& tracking) {
  // Taken before the count moves, so the price is that of the step being claimed. The minus sign
  // below turns it into a withdrawal.
  int64_t amount = BonusWordsAmountToChange();
  if (!QPResourcesUtils::ModifyResourceTracked(_player, Type::BONUS_WORD, -amount, tracking, "bonus_words",
                                               "", ""))
    return false;
  ++_bonusWordsProgression;
  return true;
}
