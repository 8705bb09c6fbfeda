/*
 * Sets up a normal board as a multiplayer one and adds the match's identifier to its tracking
 * data.
 */
#include "game/multiplayer/ui/MultiplayerBoardController.hpp"

#include "game/multiplayer/MatchInfo.hpp"

MultiplayerBoardController::MultiplayerBoardController(std::shared_ptr<::MatchInfo> matchInfo,
                                                       std::shared_ptr<::HintManager> hintManager,
                                                       ::BoardSceneController* boardSceneController)
    : NormalBoardController(std::move(hintManager), boardSceneController), _matchInfo(std::move(matchInfo)) {
  Model().SetCurrentGameType(GameType::MULTIPLAYER);
  // The traits are read, changed and written back whole, so the other traits keep their values.
  GameModeTraits traits = Model().ModeTraits();
  traits.GuidesTheFirstLevel = false;
  Model().SetModeTraits(traits);
}

void MultiplayerBoardController::FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) {
  NormalBoardController::FillGameTrackingInformation(gameData);
  // Without a match the base data goes out with no "match_id" entry.
  if (_matchInfo) gameData.SetValue("match_id", _matchInfo->MatchId());
}
