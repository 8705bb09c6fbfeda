#pragma once
#include <memory>

#include "game/modes/IEndLevelSaveHandler.hpp"

class PlayerModel;

// A won random level moves the player on in the language's order; the campaign is not touched.
class InfiniteContentEndLevelSaveHandler : public IEndLevelSaveHandler {
 public:
  explicit InfiniteContentEndLevelSaveHandler(std::shared_ptr<PlayerModel> playerModel)
      : _playerModel(std::move(playerModel)) {}
  void OnLevelCompleted(const LevelModel& levelModel) override;

 private:
  std::shared_ptr<PlayerModel> _playerModel;
};
