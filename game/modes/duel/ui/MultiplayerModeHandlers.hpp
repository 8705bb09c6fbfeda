#pragma once
#include <memory>

#include "game/modes/ui/GameModeScreen.hpp"

class MatchInfo;
struct DuelScoresLink;
class PlayerMultiplayerModel;

// The duel's bundle for one match: nothing saved, no start popup, the duel's result popup, the
// match's level, the duel colours on the board and the match manager the match calls for.
// Making it stamps duels as played now.
class MultiplayerModeHandlers : public GameModeScreen {
 public:
  explicit MultiplayerModeHandlers(std::shared_ptr<MatchInfo> matchInfo);
  // With the player's duel state given (the services root's otherwise).
  MultiplayerModeHandlers(std::shared_ptr<MatchInfo> matchInfo,
                          std::shared_ptr<PlayerMultiplayerModel> player);
  // With the link through which the level end's tracking reads the match manager's scores.
  MultiplayerModeHandlers(std::shared_ptr<MatchInfo> matchInfo,
                          std::shared_ptr<PlayerMultiplayerModel> player,
                          std::shared_ptr<DuelScoresLink> scores);

  const std::shared_ptr<MatchInfo>& Match() const { return _matchInfo; }
  // The duel's board for the match.
  static GameModeScreen::BoardFactory DuelBoard(std::shared_ptr<MatchInfo> matchInfo);

 private:
  std::shared_ptr<MatchInfo> _matchInfo;
};
