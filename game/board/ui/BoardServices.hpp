#pragma once
#include <memory>
#include <vector>

namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}
class ConfigModel;
class DailyGoalManager;
class GameAppRaterHelper;
class GameModel;
class IBoardResultListener;
class ITilesModifier;
class IVideoAdsDataProvider;
class LevelManager;
class LinkingManager;
class PlayerModel;
class TrackingManager;

// The app's services a board works with, given to its controller when it is made (each may be
// none: a board without the app) and read by the controller's parts.
struct BoardServices {
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> Runner;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> Stack;
  std::shared_ptr<PlayerModel> Player;
  std::shared_ptr<GameModel> Game;
  // The game's settings (the game model's).
  std::shared_ptr<ConfigModel> GameConfig;
  std::shared_ptr<GameAppRaterHelper> Rater;
  std::shared_ptr<DailyGoalManager> DailyGoals;
  std::shared_ptr<LevelManager> Levels;
  std::shared_ptr<LinkingManager> Linking;
  std::shared_ptr<TrackingManager> Tracking;
  std::shared_ptr<IVideoAdsDataProvider> VideoAds;
  // Every one bound: told each board's result, and given each new board's tiles.
  std::vector<std::shared_ptr<IBoardResultListener>> ResultListeners;
  std::vector<std::shared_ptr<ITilesModifier>> TilesModifiers;
};
