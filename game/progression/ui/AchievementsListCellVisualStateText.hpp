/*
 * Gives the label on the same object the colour its base class looked up for the row's state,
 * leaving the wording alone.
 */
#pragma once
#include "game/progression/ui/AchievementsListCellVisualStateComponent.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// A row label coloured by state.
class AchievementsListCellVisualStateText
    : public AchievementsListCellVisualStateComponent<Engyn::TextLabel, Engyn::Color> {
  ENGYN_TYPE(AchievementsListCellVisualStateText,
             (AchievementsListCellVisualStateComponent<Engyn::TextLabel, Engyn::Color>))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

 protected:
  void UpdateVisual(const Engyn::Color& color) override {
    // An object without a label has nothing to colour.
    if (Target()) Target()->SetColor(color);
  }
};
