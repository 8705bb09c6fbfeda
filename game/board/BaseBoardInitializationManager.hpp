#pragma once
#include <functional>
#include <vector>

#include "game/board/OnBaseBoardInitializedManager.hpp"
#include "game/board/OnBaseBoardStartInitManager.hpp"

// The board's level-start stages in two ordered lists. It does not own them: each stage removes
// itself (or its game mode removes it on Stop) before it goes.
class BaseBoardInitializationManager {
 public:
  // A stage already listed is ignored.
  void RegisterOnStartInitManager(OnBaseBoardStartInitManager* manager);
  void RegisterOnInitializedManager(OnBaseBoardInitializedManager* manager);
  void RemoveOnStartInitManager(OnBaseBoardStartInitManager* manager);
  void RemoveOnInitializedManager(OnBaseBoardInitializedManager* manager);

  // Every start-init stage, then the level start, then every initialized stage. An exception
  // ends the pass and reaches the caller.
  void Initialize(const std::function<void()>& levelStart);

  const std::vector<OnBaseBoardStartInitManager*>& StartInitManagers() const { return _startInitManagers; }
  const std::vector<OnBaseBoardInitializedManager*>& InitializedManagers() const {
    return _initializedManagers;
  }

 private:
  std::vector<OnBaseBoardStartInitManager*> _startInitManagers;
  std::vector<OnBaseBoardInitializedManager*> _initializedManagers;
};
