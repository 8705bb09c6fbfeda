/*
 * Answers each tutorial event with a funnel operation built from the record kept for that event.
 * The six handlers all go through Make, so the optional they return is never empty. The records
 * are public and are read anew at each event, so a change to one shows in the next answer.
 */
#pragma once
#include <map>
#include <string>

#include "framework/tutorial/IAdditionalTrackingDataSource.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

// Fixed funnel texts and string data per moment; the tutorial and step are not looked at.
class StringAdditionalDataSource : public Engyn::Object, public IAdditionalTrackingDataSource {
 public:
  struct Moment {
    std::string Step;
    std::string Type = "tutorial";
    std::map<std::string, std::string> AdditionalData;
  };

  std::optional<ServerSync::FunnelOperation> OnTriggered(ITutorial*) override { return Make(_onTriggered); }
  std::optional<ServerSync::FunnelOperation> OnCompleted(ITutorial*) override { return Make(_onCompleted); }
  std::optional<ServerSync::FunnelOperation> OnReset(ITutorial*) override { return Make(_onReset); }
  std::optional<ServerSync::FunnelOperation> OnStepStarted(ITutorial*, ITutorialStep*) override {
    return Make(_onStepStarted);
  }
  std::optional<ServerSync::FunnelOperation> OnStepCompleted(ITutorial*, ITutorialStep*) override {
    return Make(_onStepCompleted);
  }
  std::optional<ServerSync::FunnelOperation> OnCheckpointReached(ITutorial*, const std::string&) override {
    return Make(_onCheckpointReached);
  }

  // One flag for all six moments; Make copies it into each operation.
  bool _forceSystemEvent = false;
  // These values are also the defaults when reading a configuration: giving just
  // "_onTriggeredStep" replaces Step and leaves Type as "tutorial".
  Moment _onTriggered{"tutorial_triggered", "tutorial", {}};
  Moment _onCompleted{"tutorial_completed", "tutorial", {}};
  Moment _onReset{"tutorial_reset", "tutorial", {}};
  Moment _onStepStarted{"step_started", "tutorial", {}};
  Moment _onStepCompleted{"step_completed", "tutorial", {}};
  Moment _onCheckpointReached{"checkpoint_reached", "tutorial", {}};

 private:
  ServerSync::FunnelOperation Make(const Moment& moment) const;
};

}  // namespace Lanternfold::Tutorial
