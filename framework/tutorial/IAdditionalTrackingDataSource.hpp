/*
 * Lets a data source decide, moment by moment, what goes into the funnel. The methods mirror those
 * of ITutorialObserver, and EventTrackerTutorialObserver forwards each moment here after its null
 * checks, so tutorials and steps that come from it are never null.
 */
#pragma once
#include <optional>
#include <string>

#include "framework/server-sync/FunnelOperation.hpp"

namespace Lanternfold::Tutorial {

class ITutorial;
class ITutorialStep;

// The funnel operation to track for each tutorial moment; none tracks nothing.
class IAdditionalTrackingDataSource {
 public:
  virtual ~IAdditionalTrackingDataSource() = default;
  virtual std::optional<ServerSync::FunnelOperation> OnTriggered(ITutorial* tutorial) = 0;
  virtual std::optional<ServerSync::FunnelOperation> OnCompleted(ITutorial* tutorial) = 0;
  virtual std::optional<ServerSync::FunnelOperation> OnReset(ITutorial* tutorial) = 0;
  virtual std::optional<ServerSync::FunnelOperation> OnStepStarted(ITutorial* tutorial,
                                                                   ITutorialStep* step) = 0;
  virtual std::optional<ServerSync::FunnelOperation> OnStepCompleted(ITutorial* tutorial,
                                                                     ITutorialStep* step) = 0;
  // `stepName` receives the checkpoint string that the observer was given, unchanged.
  virtual std::optional<ServerSync::FunnelOperation> OnCheckpointReached(ITutorial* tutorial,
                                                                         const std::string& stepName) = 0;
};

}  // namespace Lanternfold::Tutorial
