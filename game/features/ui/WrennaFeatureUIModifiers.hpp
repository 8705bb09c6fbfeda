#pragma once
#include <span>

#include "game/features/ui/WrennaFeatureWidgetInterfaces.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

// The three fan-outs on the popup: each finds, at every call, the widgets below its object (its
// own object and inactive ones included), so a widget hidden by one state still hears the next.
class WrennaFeatureUIStateController : public Engyn::Behaviour, public IWrennaFeatureUIStateModifier {
  ENGYN_TYPE(WrennaFeatureUIStateController, (Engyn::Behaviour))
 public:
  void ModifyVisuals(WrennaFeatureVisualState state) override;
};

class WrennaFeatureUIProgressController : public Engyn::Behaviour, public IWrennaFeatureUIProgressModifier {
  ENGYN_TYPE(WrennaFeatureUIProgressController, (Engyn::Behaviour))
 public:
  void ModifyProgress(std::span<const WrennaMilestone> milestones, const WrennaMilestone& activeMilestone,
                      const WrennaMilestoneManager& wrennaMilestoneManager,
                      const WrennaFeatureActiveEventModel& model) override;
};

class WrennaFeatureUIMilestoneProgressController : public Engyn::Behaviour,
                                                   public IWrennaFeatureUIMilestoneProgressModifier {
  ENGYN_TYPE(WrennaFeatureUIMilestoneProgressController, (Engyn::Behaviour))
 public:
  void ModifyMilestoneProgress(const WrennaMilestoneManager& wrennaMilestonesManager,
                               const WrennaFeatureActiveEventModel& model) override;
};
