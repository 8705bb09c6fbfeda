#pragma once
#include <memory>

#include "game/modes/DefaultLevelProvider.hpp"

class LevelModel;
class PlayerMultiplayerModel;

// A duel plays the match's level whatever it is asked; the next level is the player's duel level.
class MultiplayerLevelProvider : public DefaultLevelProvider {
 public:
  MultiplayerLevelProvider(std::shared_ptr<const PlayerMultiplayerModel> player,
                           std::shared_ptr<LevelModel> level)
      : _player(std::move(player)), _level(std::move(level)) {}

  int32_t NextLevel() const override;
  std::shared_ptr<LevelModel> GetLevel(int32_t, int32_t) override { return _level; }

 private:
  std::shared_ptr<const PlayerMultiplayerModel> _player;
  std::shared_ptr<LevelModel> _level;
};
