#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/board/BoardResult.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "platform/engyn/core/Object.hpp"

class GameModel;
class PlayerModel;
class IBoardTrackingInfoHelper;

// The player's duel state, section "multiplayer": the victory chest, the next bot identity and
// duel level, the hidden matchmaking points, the streak and game count, the milestones claimed,
// the weekly trophies and the speed histories the bot's strength is chosen from.
class PlayerMultiplayerModel : public Engyn::Object, public IPlayerSection {
 public:
  static constexpr const char* kKey = "multiplayer";
  static constexpr size_t kMaxTimeQueueSize = 12;
  static constexpr const char* MalformedSectionText =
      "PlayerMultiplayerModel: the saved \"multiplayer\" section is no dictionary; it reads as new";

  // The best weekly trophy total, and the total of the week saved (a week number).
  struct WeeklyTrophies {
    int32_t TrophiesBestWeek = 0;
    int32_t TrophiesCurrentWeek = 0;
    int32_t TrophiesWeekSaved = 0;
  };
  // The bot's difficulty for the current match.
  struct CurrentGameData {
    bool AllowTimeBoost = false;
    int32_t CurrentAiTrophies = 0;
    int32_t CurrentLevel = 0;
    float MaxTimer = 0;
    float MinTimer = 0;
    int32_t NonPenalizedTrophies = 0;
  };

  // The configuration and the player are read from the game model at each use, weakly: the player
  // holds this section, and a new configuration replaces its duel model.
  explicit PlayerMultiplayerModel(std::weak_ptr<GameModel> game = {});

  std::string_view Key() const override { return kKey; }
  int32_t SaveOrder() const override;
  // Starts anew, then reads the section when the document has one.
  void Read(const Lanternfold::Attributes::AttrDic& document) override;
  // The 18 keys in their order; then a LastTrophiesShown of 0 becomes MaxTrophies in memory.
  void Write(Lanternfold::Attributes::AttrDic& document) const override;

  // The chest.
  bool IsChestActive() const;
  void AddResult(BoardResult result);
  int32_t IncrementVictories();
  int32_t ConsumeVictoryToken();
  // Earlier by the seconds given, never below 0.
  void ReduceTimestampChest(int64_t seconds);
  int64_t ChestAvailabilityTimestamp() const { return _chestAvailabilityTimestamp; }
  void SetChestAvailabilityTimestamp(int64_t timestamp) { _chestAvailabilityTimestamp = timestamp; }
  int32_t VictoriesAchievedForChest() const { return _victoriesAchievedForChest; }
  void SetVictoriesAchievedForChest(int32_t value) { _victoriesAchievedForChest = value; }
  int32_t VictoriesObjectiveForChest() const { return _victoriesObjectiveForChest; }
  void SetVictoriesObjectiveForChest(int32_t value) { _victoriesObjectiveForChest = value; }
  bool HasVictoryToken() const { return _hasVictoryToken; }
  void SetHasVictoryToken(bool value) { _hasVictoryToken = value; }

  // The bot and level counters.
  int32_t BotId() const { return _botId; }
  void SetBotId(int32_t value) { _botId = value; }
  // Modulo the configured identities; 0 (and an error) without any.
  void IncrementBotId();
  int32_t GameCount() const { return _gameCount; }
  void SetGameCount(int32_t value) { _gameCount = value; }
  int32_t WinStreak() const { return _winStreak; }
  // Validated first.
  int32_t LevelId() const;
  void SetLevelId(int32_t level) { _level = level; }
  // Once the duel boards are loaded, a level outside them becomes 1.
  void ResetLevelIdIfInvalid() const;
  void IncrementLevel();

  // The bot's difficulty for a bot match, from the matchmaking points, the streak and the
  // history of real opponents' speeds.
  void SetCurrentGameData();
  // Oldest first, the k-th weighing k.
  static float ComputeAverageTime(const std::deque<float>& queue);
  void LogPlayerSpeed(const std::vector<float>& times) { LogSpeed(times, _playerAverageTime); }
  void LogOpponentSpeed(const std::vector<float>& times) { LogSpeed(times, _opponentAverageTime); }
  const std::deque<float>& OpponentAverageTime() const { return _opponentAverageTime; }

  // The wallet's duel trophies grow by n (tracked, category "multiplayer"), with the maximum and
  // the week's totals.
  void GiveTrophies(int32_t trophiesToGive, IBoardTrackingInfoHelper* board);

  // Milestones.
  bool IsMilestoneClaimed(const MultiplayerModel::MilestoneData& milestone) const;
  const MultiplayerModel::MilestoneData* GetNextMilestone() const;
  int32_t GetPreviousMilestoneTrophies() const;
  void OnMilestoneClaimed(const MultiplayerModel::MilestoneData& milestone);
  const std::vector<int32_t>& MilestonesRewardClaimed() const { return _milestonesRewardClaimed; }

  // The highest level over all languages reaches the configuration's minimum.
  bool IsMultiplayerUnlocked() const;
  // The game's duel configuration; none without a game model.
  const MultiplayerModel* Configuration() const;

  int32_t DefeatCount = 0;
  // Written as it is; a 0 then takes MaxTrophies, so the following save carries the maximum.
  mutable int32_t LastTrophiesShown = 0;
  int32_t MatchMakingPoints = 0;
  int32_t MaxTrophies = 0;
  CurrentGameData CurrentGame;
  WeeklyTrophies Weeks;

 private:
  std::shared_ptr<PlayerModel> Player() const;
  void Reset();
  void Parse(const Lanternfold::Attributes::AttrDic& section,
             const Lanternfold::Attributes::AttrDic& document);
  static void LogSpeed(const std::vector<float>& times, std::deque<float>& queue);

  std::weak_ptr<GameModel> _game;
  std::vector<int32_t> _milestonesRewardClaimed;
  std::deque<float> _opponentAverageTime;
  std::deque<float> _playerAverageTime;
  mutable int32_t _level = 0;
  int32_t _winStreak = 0;
  int64_t _chestAvailabilityTimestamp = 0;
  int32_t _victoriesAchievedForChest = 0;
  int32_t _victoriesObjectiveForChest = 0;
  bool _hasVictoryToken = false;
  int32_t _botId = 0;
  int32_t _gameCount = 0;
};
