#pragma once
#include "game/features/WrennaFeature.hpp"
#include "game/features/ui/FeaturePopupComponent.hpp"

// Opens the cat-feeding popup from the built-in template, over the screens below it.
class WrennaFeaturePopupComponent : public FeaturePopupComponent<WrennaFeature> {
 protected:
  Engyn::Ref<UIViewController> OpenMainPopupImpl() override;
};
