#pragma once
#include <memory>

#include "game/ads-notifications/IGameNotificationDataProvider.hpp"
#include "platform/engyn/core/Object.hpp"

class GameModel;
class PlayerModel;

// The game's local notifications. No reminder is configured on this platform, so after its
// preparation it schedules nothing (and writes no "nextNotif").
class GameNotificationManager : public Engyn::Object {
 public:
  void Init(std::shared_ptr<GameModel> game, std::shared_ptr<PlayerModel> player,
            std::shared_ptr<IGameNotificationDataProvider> dataProvider) {
    _game = std::move(game);
    _player = std::move(player);
    _dataProvider = std::move(dataProvider);
    _initialized = true;
  }
  bool Initialized() const { return _initialized; }

 private:
  std::shared_ptr<GameModel> _game;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<IGameNotificationDataProvider> _dataProvider;
  bool _initialized = false;
};
