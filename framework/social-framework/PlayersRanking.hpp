#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/social-framework/SocialPlayer.hpp"

namespace Lanternfold::Social {

// The ranked players in list order and where the local player stands among them.
class PlayersRanking {
 public:
  using Iterator = std::vector<std::shared_ptr<SocialPlayer>>::const_iterator;
  virtual ~PlayersRanking() = default;

  void Add(std::shared_ptr<SocialPlayer> player) { _players.push_back(std::move(player)); }
  // Inserted at `position` when that is an index of the list, else appended (a negative position
  // too); `PlayerPosition` keeps the position as given.
  void InsertLocalPlayerInRanking(std::shared_ptr<SocialPlayer> localPlayer, int32_t position);

  int32_t PlayerPosition() const { return _playerPosition; }
  const std::shared_ptr<SocialPlayer>& LocalPlayer() const { return _localPlayer; }
  const std::vector<std::shared_ptr<SocialPlayer>>& Players() const { return _players; }
  int32_t Count() const { return static_cast<int32_t>(_players.size()); }
  Iterator begin() const { return _players.begin(); }
  Iterator end() const { return _players.end(); }

 private:
  std::vector<std::shared_ptr<SocialPlayer>> _players;
  int32_t _playerPosition = -1;
  std::shared_ptr<SocialPlayer> _localPlayer;
};

}  // namespace Lanternfold::Social
