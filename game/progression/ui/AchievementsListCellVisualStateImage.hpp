#pragma once
#include "game/progression/ui/AchievementsListCellVisualStateComponent.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/ui/Image.hpp"

// A row image with one sprite per state; a state left without a sprite hides the image.
class AchievementsListCellVisualStateImage
    : public AchievementsListCellVisualStateComponent<Engyn::Image, Engyn::Ref<Engyn::Sprite>> {
  ENGYN_TYPE(AchievementsListCellVisualStateImage,
             (AchievementsListCellVisualStateComponent<Engyn::Image, Engyn::Ref<Engyn::Sprite>>))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

 protected:
  void UpdateVisual(const Engyn::Ref<Engyn::Sprite>& sprite) override {
    if (!Target()) return;
    Target()->SetSprite(sprite);
    Target()->SetEnabled(static_cast<bool>(sprite));
  }
};
