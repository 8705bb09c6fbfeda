#include "game/model/GameTypeUtils.hpp"

#include "framework/utils/TextCase.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"

std::string GameTypeUtils::ToKey(GameType gameType) {
  return Lanternfold::Utils::TextCase::ToLower(Lanternfold::Utils::EnumUtils<GameType>::GetName(gameType));
}

void GameTypeUtils::SetLastPlayedTimeStamp(GameType gameType) {
  // A static helper the modes call, with no object the container could fill.
  if (auto player = RootServices::TryResolve<PlayerModel>())
    player->Features.SetLastPlayedGameTypeTimeStamp(gameType);
}
