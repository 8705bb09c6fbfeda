/*
 * Declares the link between a row's data and its state elements: binding a row calls
 * ModifyVisuals, which passes the state on to them.
 */
#pragma once
#include <vector>

#include "game/progression/ui/AchievementsVisualState.hpp"
#include "game/progression/ui/IAchievementsCellVisualsModifier.hpp"
#include "game/progression/ui/IAchievementsVisualStateComponent.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// Shows the row's achievement state on every state element of the row, hidden ones included.
class AchievementsListCellVisualStateController : public Engyn::Behaviour,
                                                  public IAchievementsCellVisualsModifier {
  ENGYN_TYPE(AchievementsListCellVisualStateController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void ModifyVisuals(const AchievementsListCellData& data) override;
  // Static because the data alone decides; the list controller calls it without a row to place its
  // separators.
  static AchievementsVisualState GetVisualState(const AchievementsListCellData& data);

 private:
  // Refilled by each ModifyVisuals, so it holds the last binding's elements.
  std::vector<Engyn::Ref<IAchievementsVisualStateComponent>> _childStateComponents;
};
