#pragma once
#include <cstdint>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class LevelModelCollection;
class PlayerModel;

// The profile statistics: four saved counters, and values computed from the player's state.
// The player model owns it and outlives it, so it keeps a plain pointer back.
class PlayerStatistics : public Engyn::Object {
 public:
  static constexpr const char* kComboStreakKey = "combo_streak";
  static constexpr const char* kUseHintKey = "use_hint";
  static constexpr const char* kUseSelectKey = "use_select";
  static constexpr const char* kUseSuperHintKey = "use_super_hint";

  explicit PlayerStatistics(PlayerModel* playerModel) : _playerModel(playerModel) {}
  // The player model it reads; the model sets itself when it takes the statistics and clears
  // itself when it drops them or goes, so a later read sees none instead of a freed model.
  void SetPlayerModel(PlayerModel* playerModel) { _playerModel = playerModel; }

  void Parse(const Lanternfold::Attributes::AttrDic& data);
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize() const;

  void UpdateComboStreak();
  // Counts the three power-ups; Modified is raised for any type.
  void OnPowerUpUsed(QPResourcesUtils::ResourceType resourceType);

  // Raised after every counter change.
  Engyn::Event<> Modified;

  int64_t ComboStreaks() const { return _comboStreaks; }
  void SetComboStreaks(int64_t value) { _comboStreaks = value; }
  int64_t UseHintPowerUp() const { return _useHint; }
  void SetUseHintPowerUp(int64_t value) { _useHint = value; }
  int64_t UseSelectPowerUp() const { return _useSelect; }
  void SetUseSelectPowerUp(int64_t value) { _useSelect = value; }
  int64_t UseSuperHintPowerUp() const { return _useSuperHint; }
  void SetUseSuperHintPowerUp(int64_t value) { _useSuperHint = value; }

  int64_t Score() const;
  int64_t MaxLevel() const;
  int64_t LevelCompleted() const { return MaxLevel() - 1; }
  int64_t TotalWordsFound() const { return GetTotalWordsFound(); }
  int64_t TotalBonusWordsFound() const { return GetTotalBonusWordsFound(); }
  int64_t DailyPuzzlesCompleted() const;
  int64_t DailyStarsReached() const;
  int64_t AmountStickersUnlocked() const;
  // The rescue's counts are the collection's (PlayerCollectionSection).

  // Over the campaign levels completed in the campaign language, the words of each level's first
  // variant in the loaded collection; a level the collection lacks counts 0.
  int64_t GetTotalWordsFound() const;
  int64_t GetTotalWordsFound(const LevelModelCollection* levels) const;
  // The bonus words held plus those spent on the claims made.
  int64_t GetTotalBonusWordsFound() const;

 private:
  PlayerModel* _playerModel;
  int64_t _comboStreaks = 0;
  int64_t _useHint = 0;
  int64_t _useSelect = 0;
  int64_t _useSuperHint = 0;
};
