#pragma once
#include <cstdint>
#include <utility>
#include <vector>
#include "game/shell/ui/ProgressBar.hpp"

#include "game/progression/ui/AchievementsVisualState.hpp"
#include "game/progression/ui/IAchievementsCellVisualsModifier.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class AchievementModel;

// The row's progress bar on the current goal, and the frame over its icon by goals claimed.
class AchievementsListCellProgressController : public Engyn::Behaviour,
                                               public IAchievementsCellVisualsModifier {
  ENGYN_TYPE(AchievementsListCellProgressController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_achievementIconDecorator", _achievementIconDecorator);
    v("_completedDecorator", _completedDecorator);
    v("_initialDecorator", _initialDecorator);
    v("_intermediateDecorators", _intermediateDecorators);
    v("_progressBar", _progressBar);
  }

  void ModifyVisuals(const AchievementsListCellData& data) override;
  static AchievementsVisualState GetVisualState(const AchievementsListCellData& data);

  // The bar's (current, maximum): the current goal's amount, capped at its requirement, and the
  // requirement, both narrowed to 32 bits; (0, 1) without a current goal.
  static std::pair<int32_t, int32_t> BarValues(const AchievementModel* achievement);
  // The frame for the state and goals claimed; past the intermediate frames the last one.
  Engyn::Ref<Engyn::Sprite> DecoratorFor(AchievementsVisualState state, int32_t claimed) const;

 private:
  Engyn::Ref<Engyn::Image> _achievementIconDecorator;
  Engyn::Ref<Engyn::Sprite> _completedDecorator;
  Engyn::Ref<Engyn::Sprite> _initialDecorator;
  std::vector<Engyn::Ref<Engyn::Sprite>> _intermediateDecorators;
  Engyn::Ref<ProgressBar> _progressBar;
};
