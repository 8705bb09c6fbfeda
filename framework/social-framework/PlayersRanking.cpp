/*
 * Places the local player in the ranking and remembers both the player and the position given.
 */
#include "framework/social-framework/PlayersRanking.hpp"

namespace Lanternfold::Social {

void PlayersRanking::InsertLocalPlayerInRanking(std::shared_ptr<SocialPlayer> localPlayer, int32_t position) {
  // Copied, because the pointer is moved into the list below.
  _localPlayer = localPlayer;
  _playerPosition = position;
  // With three players, position 1 makes the local player second, while 10 appends at index 3 and
  // PlayerPosition still says 10.
  if (position >= 0 && position < Count())
    _players.insert(_players.begin() + position, std::move(localPlayer));
  else
    _players.push_back(std::move(localPlayer));
}

}  // namespace Lanternfold::Social
