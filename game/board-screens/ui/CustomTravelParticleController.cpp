/*
 * Gives one sprite to the icons that are set, then hands those icons and the controller's own
 * label to the inherited Init.
 */
#include "game/board-screens/ui/CustomTravelParticleController.hpp"

void CustomTravelParticleController::Animate(int score, FinishCallback onFinish,
                                             Engyn::Ref<IBoardTopBarHolder> topBarController,
                                             Engyn::Ref<TravelingElementUIExtension> travelingElement,
                                             QPResourcesUtils::ResourceType resourceType,
                                             const Engyn::Ref<Engyn::Sprite>& sprite) {
  // The sprites are set first, so Init receives icons that already show them.
  for (const auto& icon : _resourceIcons)
    if (icon) icon->SetSprite(sprite);
  Init(score, std::move(onFinish), _resourceIcons, std::move(topBarController), std::move(travelingElement),
       _particleLabel, resourceType, true, "");
}
