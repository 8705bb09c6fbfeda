/*
 * Turns game types into lower-case text keys and stamps the player's last played type.
 */
#include "game/shell/GameTypeUtils.hpp"

#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"

// The player's saved reminder stamps use these keys, so renaming an enumerator orphans its stored
// entry.
std::string GameTypeUtils::ToKey(GameType gameType) {
  std::string name = Lanternfold::Utils::EnumUtils<GameType>::GetName(gameType);
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

void GameTypeUtils::SetLastPlayedTimeStamp(GameType gameType) {
  // Without a player service the call does nothing.
  if (auto player = RootServices::TryResolve<PlayerModel>()) player->SetLastPlayedGameTypeTimeStamp(gameType);
}
