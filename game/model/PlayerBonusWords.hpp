#pragma once
#include <cstdint>
#include <vector>

class ConfigModel;
class IBoardTrackingInfoHelper;
class PlayerModel;
struct EconomyTracking;

// The bonus words claimed so far and the configured steps: how many words each claim takes and
// the gold it gives.
class PlayerBonusWords {
 public:
  static constexpr const char* kBonusWordsProgressionGlobal = "bonus_words_progression";
  static constexpr const char* kBonusWordsRewardsGlobal = "bonus_words_gold_rewards";

  explicit PlayerBonusWords(PlayerModel& player) : _player(player) {}
  PlayerBonusWords(const PlayerBonusWords&) = delete;
  PlayerBonusWords& operator=(const PlayerBonusWords&) = delete;

  // Rebuilds both step lists from the configuration (empty without one).
  void LoadSteps(const ConfigModel* config);

  // The lookups clamp to the last element, and throw OutOfRangeError for an empty list.
  int32_t BonusWordsAmountToChange() const { return BonusWordsAmountAt(_bonusWordsProgression); }
  int32_t BonusWordsRewardAmount() const;
  int32_t BonusWordsAmountAt(int32_t claim) const;
  bool IsBonusWordFullfilled() const;
  // Takes the words from the wallet and counts the claim; a refused take changes nothing and
  // gives false. The gold is given by the caller.
  bool ClaimBonusWords(const EconomyTracking& tracking);
  // Tracked through the root's tracker (EconomyTracking::FromRoot).
  bool ClaimBonusWords(IBoardTrackingInfoHelper* baseBoard);

  int32_t BonusWordsProgression() const { return _bonusWordsProgression; }
  void SetBonusWordsProgression(int32_t value);
  const std::vector<int32_t>& BonusWordsProgressionList() const { return _bonusWordsProgressionList; }

 private:
  PlayerModel& _player;
  int32_t _bonusWordsProgression = 0;
  std::vector<int32_t> _bonusWordsProgressionList;
  std::vector<int32_t> _bonusWordsRewardsList;
};
