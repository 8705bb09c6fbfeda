/*
 * Builds a tutorial from its configuration and, when state syncing is disabled, adds a further
 * observer that is given the factory's command queue.
 */
#include "framework/tutorial/TutorialFactory.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/tutorial/NonSyncingTutorialObserver.hpp"
#include "framework/tutorial/Tutorial.hpp"

namespace Lanternfold::Tutorial {

std::shared_ptr<ITutorial> TutorialFactory::Create(const ITutorialConfig& config) {
  auto tutorial = std::make_shared<Tutorial>(config);
  if (config.DisableStateSyncing())
    tutorial->AddObserver(std::make_shared<NonSyncingTutorialObserver>(_commandQueue));
  return tutorial;
}

}  // namespace Lanternfold::Tutorial
