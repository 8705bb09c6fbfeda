/*
 * Gives the popup a way to push its state and progress into widgets it does not know by type. The
 * modifier types are the upper layer, found as components on the popup's object; the component
 * controller types repeat the same parameter lists for the widgets underneath. On a refresh the
 * visual state goes out first, and the progress calls follow only while a milestone is left to
 * claim.
 */
#pragma once
#include <span>

#include "game/features/WrennaFeatureUIStateHelper.hpp"
#include "game/features/WrennaMilestone.hpp"

class WrennaFeatureActiveEventModel;
class WrennaMilestoneManager;

// The popup hands its state and progress to modifiers on its own object; each modifier passes
// them to the widgets below it. `milestones` is the model's list by goal, `activeMilestone` the
// next one to claim.
class IWrennaFeatureUIStateModifier {
 public:
  virtual ~IWrennaFeatureUIStateModifier() = default;
  // Runs on repeated refreshes too, even when the state is the same as before, so an
  // implementation must cope with equal calls in a row.
  virtual void ModifyVisuals(WrennaFeatureVisualState state) = 0;
};

class IWrennaFeatureStateComponentController {
 public:
  virtual ~IWrennaFeatureStateComponentController() = default;
  virtual void UpdateVisualState(WrennaFeatureVisualState state) = 0;
};

class IWrennaFeatureUIProgressModifier {
 public:
  virtual ~IWrennaFeatureUIProgressModifier() = default;
  // The span only views the list and the other arguments are references, so an implementation that
  // needs them after the call must copy what it uses.
  virtual void ModifyProgress(std::span<const WrennaMilestone> milestones,
                              const WrennaMilestone& activeMilestone,
                              const WrennaMilestoneManager& wrennaMilestoneManager,
                              const WrennaFeatureActiveEventModel& model) = 0;
};

class IWrennaFeatureProgressComponentController {
 public:
  virtual ~IWrennaFeatureProgressComponentController() = default;
  virtual void UpdateProgress(std::span<const WrennaMilestone> milestones,
                              const WrennaMilestone& activeMilestone,
                              const WrennaMilestoneManager& wrennaMilestoneManager,
                              const WrennaFeatureActiveEventModel& model) = 0;
};

class IWrennaFeatureUIMilestoneProgressModifier {
 public:
  virtual ~IWrennaFeatureUIMilestoneProgressModifier() = default;
  virtual void ModifyMilestoneProgress(const WrennaMilestoneManager& wrennaMilestonesManager,
                                       const WrennaFeatureActiveEventModel& model) = 0;
};

class IWrennaFeatureMilestoneProgressComponentController {
 public:
  virtual ~IWrennaFeatureMilestoneProgressComponentController() = default;
  virtual void UpdateMilestoneProgress(const WrennaMilestoneManager& wrennaMilestonesManager,
                                       const WrennaFeatureActiveEventModel& model) = 0;
};
