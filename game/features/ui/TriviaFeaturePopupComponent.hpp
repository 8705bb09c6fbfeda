#pragma once
#include "game/features/TriviaFeature.hpp"
#include "game/features/ui/FeaturePopupComponent.hpp"

// Opens the trivia main screen from the built-in template, over the screens below it.
class TriviaFeaturePopupComponent : public FeaturePopupComponent<TriviaFeature> {
 protected:
  Engyn::Ref<UIViewController> OpenMainPopupImpl() override;
};
