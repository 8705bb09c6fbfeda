#pragma once
#include <memory>
#include <optional>

#include "game/model/IdentifiedReward.hpp"
#include "game/modes/EndLevelPopupHandler.hpp"
#include "game/modes/ModeServices.hpp"
#include "game/modes/ui/EndLevelPopupView.hpp"

class GameModel;
class PlayerModel;
class GameModeScreen;

// The end of a daily puzzle: no chapter rewards, the puzzle's reward while its first completion is
// fresh, a draw from the "daily_puzzle" stack kept until claimed, and never a next level.
class DailyEndLevelPopupHandler : public EndLevelPopupHandler {
 public:
  static constexpr const char* RewardStack = "daily_puzzle";

  // The game model and the player of the services root.
  DailyEndLevelPopupHandler();
  DailyEndLevelPopupHandler(std::shared_ptr<GameModel> gameModel, std::shared_ptr<PlayerModel> player)
      : _gameModel(std::move(gameModel)), _player(std::move(player)) {}
  explicit DailyEndLevelPopupHandler(const ModeServices& services)
      : DailyEndLevelPopupHandler(services.Game, services.Player) {}

  bool DoesLevelHasReward(const LevelModelShared&) override { return false; }
  bool DoesLevelHasReward(const DailyPuzzleModel& dailyPuzzleModel) override;
  // The held draw's pool, drawing one first when none is held; none without a player or a game.
  std::shared_ptr<ResourcePool> GetReward(const LevelModel& levelModel) override;
  // Records the held draw as claimed and forgets it.
  void OnRewarded(const LevelModel& levelModel) override;
  bool CanPlayNextLevel(const LevelModel&, bool) override { return false; }

 private:
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<PlayerModel> _player;
  std::optional<IdentifiedReward> _dailyPuzzleReward;
  std::shared_ptr<ResourcePool> _heldPool;
};

// Opens the daily end popup over the daily board whatever the result.
class DailyEndLevelPopupView : public EndLevelPopupView {
 public:
  // The bundle the popup goes back to (its owner).
  void SetHandlers(GameModeScreen* handlers) { _handlers = handlers; }
  // InvalidCastError for a board that is not the daily one; nothing is pushed then.
  void ShowPopup(BaseBoardController& baseBoardController, const std::shared_ptr<BoardConfigData>& config,
                 BoardResult result) override;

 private:
  GameModeScreen* _handlers = nullptr;
};
