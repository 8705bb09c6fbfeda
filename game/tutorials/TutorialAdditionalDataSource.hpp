/*
 * Holds one configured pair of texts per tutorial moment and answers each tracking callback with
 * an operation built by Make. The triggered, completed and reset moments send their text as it
 * stands, while the step and checkpoint moments treat it as a pattern. The callbacks return an
 * optional, but here each of them has a value.
 */
#pragma once
#include <string>

#include "framework/tutorial/IAdditionalTrackingDataSource.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

// The game's funnel data for tutorial moments: the configured texts ({0} the step's name for the
// step and checkpoint moments) and the player's campaign level as {"game":{"basic":{"level":N}}}.
class TutorialAdditionalDataSource : public Engyn::Object, public IAdditionalTrackingDataSource {
 public:
  // The two texts of one moment: Step is the pattern or fixed text, Type is sent unformatted.
  struct Moment {
    std::string Step;
    std::string Type = "tutorial";
  };

  std::optional<ServerSync::FunnelOperation> OnTriggered(ITutorial*) override {
    // The empty braces are an empty step name. Formatting stays off, so a {0} in this text would
    // be sent literally.
    return Make(_onTriggered, {});
  }
  std::optional<ServerSync::FunnelOperation> OnCompleted(ITutorial*) override {
    return Make(_onCompleted, {});
  }
  std::optional<ServerSync::FunnelOperation> OnReset(ITutorial*) override { return Make(_onReset, {}); }
  std::optional<ServerSync::FunnelOperation> OnStepStarted(ITutorial* tutorial, ITutorialStep* step) override;
  std::optional<ServerSync::FunnelOperation> OnStepCompleted(ITutorial* tutorial,
                                                             ITutorialStep* step) override;
  std::optional<ServerSync::FunnelOperation> OnCheckpointReached(ITutorial*,
                                                                 const std::string& stepName) override {
    // The name arrives as a string here, so no null step has to be handled.
    return Make(_onCheckpointReached, stepName, true);
  }

  // Copied into the System flag of every operation, whichever moment it is for.
  bool _forceSystemEvent = false;
  Moment _onTriggered{"tutorial_triggered", "tutorial"};
  Moment _onCompleted{"tutorial_completed", "tutorial"};
  Moment _onReset{"tutorial_reset", "tutorial"};
  Moment _onStepStarted{"step_started", "tutorial"};
  Moment _onStepCompleted{"step_completed", "tutorial"};
  Moment _onCheckpointReached{"checkpoint_reached", "tutorial"};

 private:
  // `formatted` decides whether stepName is used at all; when it is false the name is ignored.
  ServerSync::FunnelOperation Make(const Moment& moment, const std::string& stepName,
                                   bool formatted = false) const;
};

}  // namespace Lanternfold::Tutorial
