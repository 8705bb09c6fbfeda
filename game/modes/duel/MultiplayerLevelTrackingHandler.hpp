#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "game/modes/LevelTrackingHandler.hpp"

class MatchInfo;
class MultiplayerGameManager;
class PlayerMultiplayerModel;

// The match manager whose scores a duel's level end reports. The bundle makes the manager's
// factory and the tracking apart; the factory fills this in when it makes the manager.
struct DuelScoresLink {
  std::weak_ptr<const MultiplayerGameManager> Manager;
};

// Duels tracked under "multiplayer": the level start with the bot's level, the opponent, the
// match and a friendly match's request; the level end with the match's scores (the player's as
// the level points, both sides' as the total) and the result they give, unless the board quit.
class MultiplayerLevelTrackingHandler : public LevelTrackingHandler {
 public:
  static constexpr const char* Category = "multiplayer";

  MultiplayerLevelTrackingHandler(std::shared_ptr<MatchInfo> matchInfo,
                                  std::shared_ptr<PlayerMultiplayerModel> playerModel,
                                  std::shared_ptr<DuelScoresLink> scores);
  MultiplayerLevelTrackingHandler(std::shared_ptr<MatchInfo> matchInfo,
                                  std::shared_ptr<PlayerMultiplayerModel> playerModel,
                                  std::shared_ptr<DuelScoresLink> scores,
                                  std::shared_ptr<::TrackingManager> trackingManager);

  void LevelStart(const BoardPlayRecord& board, bool firstTime, bool hasStarted, const std::string& city,
                  int32_t level, int32_t levelModelIndex, const std::string& levelDay) override;
  void LevelEnd(const BoardPlayRecord& board, bool firstTime, const std::string& city, int32_t level,
                int32_t levelModelIndex, int64_t levelPoints, int64_t totalPoints, BoardResult result,
                const std::string& levelDay, QuitReason quitReason) override;

  // Quit as the board reported it, else the scores' comparison.
  static BoardResult ResultOf(BoardResult reported, const std::array<int32_t, 2>& scores);

 private:
  std::array<int32_t, 2> Scores() const;

  std::shared_ptr<MatchInfo> _matchInfo;
  std::shared_ptr<PlayerMultiplayerModel> _playerModel;
  std::shared_ptr<DuelScoresLink> _scores;
};
