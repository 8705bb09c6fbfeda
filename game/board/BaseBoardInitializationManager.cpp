/*
 * Keeps two lists of stage pointers sorted by each stage's Order() and runs them around the level
 * start, rechecking the live list before each call.
 */
#include "game/board/BaseBoardInitializationManager.hpp"

#include <algorithm>

#include "game/board/OrderedInsertion.hpp"

void BaseBoardInitializationManager::RegisterOnStartInitManager(OnBaseBoardStartInitManager* manager) {
  if (!manager) return;
  InsertOrdered(_startInitManagers, manager, [](const OnBaseBoardStartInitManager* m) { return m->Order(); });
}

void BaseBoardInitializationManager::RegisterOnInitializedManager(OnBaseBoardInitializedManager* manager) {
  if (!manager) return;
  InsertOrdered(_initializedManagers, manager,
                [](const OnBaseBoardInitializedManager* m) { return m->Order(); });
}

void BaseBoardInitializationManager::RemoveOnStartInitManager(OnBaseBoardStartInitManager* manager) {
  // std::erase does nothing when the pointer is not listed, so removing a stage twice is harmless.
  std::erase(_startInitManagers, manager);
}

void BaseBoardInitializationManager::RemoveOnInitializedManager(OnBaseBoardInitializedManager* manager) {
  std::erase(_initializedManagers, manager);
}

void BaseBoardInitializationManager::Initialize(const std::function<void()>& levelStart) {
  // Over copies: a stage may register or remove stages while it runs.
  std::vector<OnBaseBoardStartInitManager*> startInit = _startInitManagers;
  // A stage removed by an earlier one may already be destroyed, so its copied pointer is compared
  // with the live list before it is dereferenced. A stage registered here during the loop waits
  // for the next Initialize.
  for (OnBaseBoardStartInitManager* manager : startInit)
    if (std::find(_startInitManagers.begin(), _startInitManagers.end(), manager) != _startInitManagers.end())
      manager->OnStartInit();
  if (levelStart) levelStart();
  // Copied only after the level start, so initialized stages registered by the start-init stages
  // or by levelStart still run in this pass.
  std::vector<OnBaseBoardInitializedManager*> initialized = _initializedManagers;
  for (OnBaseBoardInitializedManager* manager : initialized)
    if (std::find(_initializedManagers.begin(), _initializedManagers.end(), manager) !=
        _initializedManagers.end())
      manager->OnInitialized();
}
