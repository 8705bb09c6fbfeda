/*
 * Keeps the saved counters and works out the other statistics from the player model at each call.
 * The counting methods raise Modified after the change, while Parse sets the counters silently.
 * The computed values are not stored, so they follow the player's current state, and each has a
 * fallback for when no player model is set.
 */
#include "game/model/PlayerStatistics.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/SaturatingMath.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"

using namespace Lanternfold::Attributes;
using Type = QPResourcesUtils::ResourceType;

void PlayerStatistics::Parse(const AttrDic& data) {
  _comboStreaks = data.GetValue(kComboStreakKey)->ToLong();
  _useHint = data.GetValue(kUseHintKey)->ToLong();
  _useSelect = data.GetValue(kUseSelectKey)->ToLong();
  _useSuperHint = data.GetValue(kUseSuperHintKey)->ToLong();
}

AttrPtr<Attr> PlayerStatistics::Serialize() const {
  auto out = MakeAttr<AttrDic>();
  out->SetValue(kComboStreakKey, _comboStreaks);
  out->SetValue(kUseHintKey, _useHint);
  out->SetValue(kUseSelectKey, _useSelect);
  out->SetValue(kUseSuperHintKey, _useSuperHint);
  return out;
}

void PlayerStatistics::UpdateComboStreak() {
  ++_comboStreaks;
  Modified.Raise();
}

void PlayerStatistics::OnPowerUpUsed(QPResourcesUtils::ResourceType resourceType) {
  if (resourceType == Type::POWER_UP_HINT)
    ++_useHint;
  else if (resourceType == Type::POWER_UP_SELECT)
    ++_useSelect;
  else if (resourceType == Type::POWER_UP_SUPER_HINT)
    ++_useSuperHint;
  // Outside the chain of cases, so a type that changes no counter raises it too.
  Modified.Raise();
}

int64_t PlayerStatistics::Score() const {
  return _playerModel ? _playerModel->Resources().Get(Type::TRAVEL_POINTS) : 0;
}

int64_t PlayerStatistics::MaxLevel() const {
  // Without a player the level is 1, so LevelCompleted gives 1 - 1 = 0.
  return _playerModel ? _playerModel->GetLanguagesProgressionData().MaxLevel() : 1;
}

int64_t PlayerStatistics::DailyPuzzlesCompleted() const {
  // The daily puzzle model is a feature that may be absent; that counts as no puzzles completed.
  if (!_playerModel || !_playerModel->Features.GetPlayerDailyPuzzleModel()) return 0;
  return static_cast<int64_t>(
      _playerModel->Features.GetPlayerDailyPuzzleModel()->FinishedDailyPuzzleData().size());
}

int64_t PlayerStatistics::DailyStarsReached() const {
  return _playerModel ? _playerModel->Resources().Get(Type::STAR) : 0;
}

int64_t PlayerStatistics::AmountStickersUnlocked() const {
  // The index of the next sticker doubles as the count: with indices from 0, a next index of 5
  // means stickers 0 to 4 are unlocked.
  return _playerModel ? _playerModel->Stickers.NextStickerToUnlock() : 0;
}

int64_t PlayerStatistics::GetTotalWordsFound() const {
  // Data code the container does not make: asked at each count.
  auto manager = RootServices::TryResolve<LevelManager>();
  // Without a level manager the overload gets null and returns 0.
  return GetTotalWordsFound(manager ? manager->Levels().get() : nullptr);
}

int64_t PlayerStatistics::GetTotalWordsFound(const LevelModelCollection* levels) const {
  if (!_playerModel || !levels) return 0;
  int64_t total = 0;
  // The highest level not completed is itself left out: if it is 5, levels 1 to 4 are counted; if
  // it is 1, the loop does not run.
  int32_t completed = _playerModel->HighestLevelNotCompleted() - 1;
  for (int32_t level = 1; level <= completed; ++level) {
    // Content shorter than the player's progress, or not loaded yet, holds no such level.
    if (auto model = levels->GetLevel(level, 0)) total += static_cast<int64_t>(model->Words().size());
  }
  return total;
}

int64_t PlayerStatistics::GetTotalBonusWordsFound() const {
  if (!_playerModel) return 0;
  int64_t total = _playerModel->Resources().Get(Type::BONUS_WORD);
  // Claims count from 0: with a progression of 3, the amounts for claims 0, 1 and 2 are added to
  // the words still held.
  for (int32_t claim = 0; claim < _playerModel->BonusWords.BonusWordsProgression(); ++claim)
    total = SaturatingMath::Add(total, _playerModel->BonusWords.BonusWordsAmountAt(claim));
  return total;
}
