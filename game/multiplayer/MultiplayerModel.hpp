#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/utils/SeededRandom.hpp"
#include "game/model/ExtraScoreCollectibleModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/ResourcePool.hpp"
#include "platform/engyn/core/Color.hpp"

// The duels' configuration (the "multiplayer" table: its globals, bot identities, trophy
// milestones and win-streak penalties) and their boards: the level manager's "multiplayer" tab,
// received by the handler this model registers while it is built. Read-only once built.
class MultiplayerModel : public Engyn::Object {
 public:
  enum class ChestCooldownType : int32_t { NO_COOLDOWN = 0, COOLDOWN = 1, DAILY = 2 };
  static constexpr const char* ChestCooldownTypeErrorText =
      "MultiplayerModel.ParseGlobals: couldn't parse the ChestCooldownType enum value of {0} ";
  static constexpr const char* NoOpponentsText = "MultiplayerModel: no opponents configured";

  // The rows of "globals", by the property each key sets; absent keys keep these defaults.
  struct Globals {
    bool Active = false;
    bool PvPActive = false;
    int32_t MinBotGames = 0;
    int32_t MinPlayerLevel = 0;
    int32_t VictoriesCountForChest = 0;
    ChestCooldownType CooldownType = ChestCooldownType::NO_COOLDOWN;
    int64_t ChestCooldownTime = 0;
    int64_t ChestCooldownData = 0;
    int32_t StartingLevel = 0;
    int32_t MaxTrophies = 0;
    float MinTimerIncrement = 0;
    float MaxTimerIncrement = 0;
    int32_t AiTrophyDifferenceRange = 0;
    int32_t MaxPenalizedLevel = 0;
    int32_t UsualMinTrophyWin = 0;
    int32_t UsualMaxTrophyWin = 0;
    int32_t HelpWinTrophiesThreshold = 0;
    int32_t TrophyMaxSoftLimit = 0;
    int32_t MinTrophyGain = 0;
    int32_t MinTrophyLoss = 0;
    int32_t WinBonusTrophies = 0;
    float AiKnownLettersImportance = 0;
    float AiWordLengthImportanceKey = 0;
    float AiBaseWordImportanceKey = 0;
    float AiFirstLetterImportance = 0;
    float AiBestChoiceMultiplier = 0;
    int32_t FunDeactivateThreshold = 0;
    float FunTimeFactorMin = 0;
    float FunTimeFactorMax = 0;
    float FunAccelerateBotTimer = 0;
    float FunAccelerateBotValue = 0;
    bool CollectiblesEnabled = false;
    bool CollectiblesSumEnabled = false;
    bool CollectiblesMultEnabled = false;
    float MinWaitingTime = 0;
    float MaxWaitingTime = 0;
    int32_t MatchCountdownDuration = 0;
    int64_t FriendsRefreshIntervalSeconds = 0;
    // Transparent black without the table's colour.
    Engyn::Color PlayerColor{0, 0, 0, 0};
    Engyn::Color OpponentColor{0, 0, 0, 0};
  };

  // One bot identity.
  struct OpponentData {
    std::string Avatar;
    std::string Name;
    std::string Tile;
  };
  // One trophy milestone; ordered by its trophies.
  struct MilestoneData {
    int32_t Id = 0;
    ResourcePool Reward;
    int32_t Trophies = 0;
    bool operator<(const MilestoneData& other) const { return Trophies < other.Trophies; }
  };
  // One win-streak threshold and the bot trophies it adds; ordered by its streak.
  class StreakPenalty {
   public:
    StreakPenalty(int32_t streak, int32_t penalty) : Penalty(penalty), _streak(streak) {}
    bool DoesHandleStreak(int32_t streak) const { return streak >= _streak; }
    bool operator<(const StreakPenalty& other) const { return _streak < other._streak; }
    int32_t Penalty;

   private:
    int32_t _streak;
  };

  class MultiplayerLevelDataHandler : public LevelManager::LevelDataHandler {
   public:
    explicit MultiplayerLevelDataHandler(MultiplayerModel& owner) : _owner(owner) {}
    void HandleData(const Lanternfold::Attributes::AttrDic& attr) override;

   private:
    MultiplayerModel& _owner;
  };

  // Without a level manager no boards arrive.
  MultiplayerModel(const Lanternfold::Attributes::AttrDic& configuration, LevelManager* levelManager);

  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& Table() const { return _table; }
  // The duel boards of the loaded language; empty until the tab arrives.
  const std::shared_ptr<LevelModelCollection>& Levels() const { return _levels; }
  const std::shared_ptr<MultiplayerLevelDataHandler>& DataHandler() const { return _dataHandler; }

  const Globals& Settings() const { return _globals; }
  bool Active() const { return _globals.Active; }
  Engyn::Color PlayerColor() const { return _globals.PlayerColor; }
  Engyn::Color OpponentColor() const { return _globals.OpponentColor; }
  // The colours duel boards fall back to when there is no game model at all.
  static constexpr Engyn::Color DefaultPlayerColor{0.30588236f, 0.6039216f, 0.35686275f, 1.f};
  static constexpr Engyn::Color DefaultOpponentColor{0.7058824f, 0.30588236f, 0.30588236f, 1.f};

  int32_t OpponentDataCount() const { return static_cast<int32_t>(_opponentsData.size()); }
  // The identity at the index's non-negative remainder; an empty one (and an error) without any.
  OpponentData GetOpponentData(int32_t index) const;
  // A number above the count first becomes the absolute value of its remainder.
  OpponentData GetOpponentDataByLevel(int32_t levelNumber) const;

  // Ascending trophies.
  const std::vector<MilestoneData>& MilestonesData() const { return _milestonesData; }
  // A claimed id above every configured id (the table lost rows since the save) counts as the
  // last milestone's: what was claimed past the list is not paid again.
  bool IsMilestoneClaimed(const MilestoneData& milestone, const std::vector<int32_t>& claimed) const;
  // Whether a claimed id lies above every configured id.
  bool HasClaimedIdPastTheList(const std::vector<int32_t>& claimed) const;
  // The first milestone (by trophies) whose id is not claimed; none when all are.
  const MilestoneData* GetNextMilestoneNotClaimed(const std::vector<int32_t>& claimed) const;
  // The trophies of the last milestone of the unbroken claimed run from the first; 0 without one.
  int32_t GetLastMilestoneClaimedTrophies(const std::vector<int32_t>& claimed) const;
  // Calls the action once with the penalty of the highest threshold the streak reaches, if any.
  void DoWithStreakPenalty(int32_t streak, const std::function<void(int32_t)>& action) const;

  // The colour tier of an extra-score value: the index of the last threshold of the function's
  // tiers ("collectibles_mult_tiers" for Mult, "collectibles_sum_tiers" otherwise) that the value
  // reaches; -1 below the first or without tiers.
  int32_t GetTierIndex(int32_t scoreValue, ExtraScoreCollectibleModel::Function collectibleType) const;
  const std::vector<int32_t>& SumTiers() const { return _sumTiers; }
  const std::vector<int32_t>& MultTiers() const { return _multTiers; }

  // Draws of the duel board, from the caller's generator (seeded from the match on both devices).
  ExtraScoreCollectibleModel::Function RandomCollectibleType(
      Lanternfold::Utils::SeededRandom& generator) const;
  int32_t RandomCollectibleAmount(Lanternfold::Utils::SeededRandom& generator) const;
  int32_t GetRandomCollectibleValue(ExtraScoreCollectibleModel::Function function,
                                    Lanternfold::Utils::SeededRandom& generator) const;

  // The element at a draw in [0, count); the default value of an empty list.
  template <class T>
  static T RandomListValue(const std::vector<T>& list, Lanternfold::Utils::SeededRandom& generator) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(generator.Next(0, static_cast<int32_t>(list.size())))];
  }
  // Nothing for times <= 0; a list never grows past kMaxRepetitions (the table is outside data).
  template <class T>
  static void AddMultipleValues(std::vector<T>& list, const T& value, int32_t times) {
    for (int32_t i = 0; i < times && list.size() < kMaxRepetitions; ++i) list.push_back(value);
  }
  static constexpr size_t kMaxRepetitions = 1 << 16;
  // Each row {"value", "probability"} appends its value that many times.
  static void ParseProbabilityListConfig(std::vector<int32_t>& list,
                                         const Lanternfold::Attributes::AttrList& rows);

 private:
  void ParseGlobals();
  void ParseGlobal(const std::string& key,
                   const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& value);
  void ParseOpponents();
  void ParseMilestones();
  void ParseStreakPenalties();

  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _table;
  std::shared_ptr<LevelModelCollection> _levels;
  std::shared_ptr<MultiplayerLevelDataHandler> _dataHandler;
  Globals _globals;
  std::vector<OpponentData> _opponentsData;
  std::vector<MilestoneData> _milestonesData;
  std::vector<StreakPenalty> _streakPenalties;
  std::vector<int32_t> _collectibleAmountProbability;
  std::vector<int32_t> _sumValueProbability;
  std::vector<int32_t> _multValueProbability;
  std::vector<ExtraScoreCollectibleModel::Function> _collectibleTypeProbability;
  std::vector<int32_t> _sumTiers;
  std::vector<int32_t> _multTiers;
};
