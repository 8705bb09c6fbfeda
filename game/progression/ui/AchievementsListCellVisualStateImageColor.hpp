/*
 * Sets the image on the same object to the colour its base class looked up for the state, leaving
 * the sprite and the enabled flag alone.
 */
#pragma once
#include "game/progression/ui/AchievementsListCellVisualStateComponent.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/ui/Image.hpp"

// A row image tinted by state.
class AchievementsListCellVisualStateImageColor
    : public AchievementsListCellVisualStateComponent<Engyn::Image, Engyn::Color> {
  ENGYN_TYPE(AchievementsListCellVisualStateImageColor,
             (AchievementsListCellVisualStateComponent<Engyn::Image, Engyn::Color>))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

 protected:
  void UpdateVisual(const Engyn::Color& color) override {
    // With no image on the object the change is ignored.
    if (Target()) Target()->SetColor(color);
  }
};
