#pragma once
#include <memory>

namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}
class ConfigModel;
class GameAppRaterHelper;
class GameModel;
class PlayerModel;

// The app's services a board works with, given to its controller when it is made (each may be
// none: a board without the app) and read by the controller's parts.
struct BoardServices {
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> Runner;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> Stack;
  std::shared_ptr<PlayerModel> Player;
  std::shared_ptr<GameModel> Game;
  // The game's settings (the game model's).
  std::shared_ptr<ConfigModel> GameConfig;
  // Looked up at each level start.
  std::shared_ptr<GameAppRaterHelper> Rater;
};
