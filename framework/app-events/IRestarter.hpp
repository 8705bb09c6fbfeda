#pragma once

namespace Lanternfold::AppEvents {

// Restarts the game.
class IRestarter {
 public:
  virtual ~IRestarter() = default;
  virtual void RestartGame() = 0;
};

}  // namespace Lanternfold::AppEvents
