#include "game/board-screens/ui/DuelColors.hpp"

#include "game/model/GameModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"

Engyn::Color DuelColorOf(int playerIndex) {
  const bool opponent = playerIndex == 1;
  // Looked up: a free helper the duel's flying letters and scores call as they are tinted.
  if (auto game = RootServices::TryResolve<GameModel>())
    if (const auto& duels = game->MultiplayerModel())
      return opponent ? duels->OpponentColor() : duels->PlayerColor();
  return opponent ? MultiplayerModel::DefaultOpponentColor : MultiplayerModel::DefaultPlayerColor;
}
