#pragma once
#include <memory>

#include "game/modes/EndLevelPopupHandler.hpp"

class PlayerModel;

// The end of a random level: no chapter rewards, always on to the next random level, and the
// random level's title.
class InfiniteContentEndLevelPopupHandler : public EndLevelPopupHandler {
 public:
  static constexpr const char* TitleKey = "random_level_complete_subtitle";

  explicit InfiniteContentEndLevelPopupHandler(std::shared_ptr<PlayerModel> playerModel)
      : _playerModel(std::move(playerModel)) {}

  bool DoesLevelHasReward(const LevelModelShared&) override { return false; }
  bool DoesLevelHasReward(const DailyPuzzleModel&) override { return false; }
  std::shared_ptr<ResourcePool> GetReward(const LevelModel& levelModel) override;
  void OnRewarded(const LevelModel& levelModel) override;
  bool CanPlayNextLevel(const LevelModel&, bool) override { return true; }
  // "random_level_complete_subtitle", without parameters.
  std::shared_ptr<Lanternfold::Locale::LocalizeTextKey> EndLevelTitle(
      const LevelModel& levelModel) const override;

 private:
  std::shared_ptr<PlayerModel> _playerModel;
};
