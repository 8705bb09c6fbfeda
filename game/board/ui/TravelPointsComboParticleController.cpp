/*
 * Launches the flying points of a combo: both Animate overloads end in Start, which passes the
 * component's own references and the award sound to the inherited Init. The overload with an event
 * icon also requests that texture, and the flight starts without waiting for it.
 */
#include "game/board/ui/TravelPointsComboParticleController.hpp"

#include "game/shell/ui/TextureLoadManager.hpp"

void TravelPointsComboParticleController::Animate(int score, FinishCallback onFinish) {
  Start(score, QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS, std::move(onFinish));
}

void TravelPointsComboParticleController::Animate(int score, QPResourcesUtils::ResourceType resourceType,
                                                  const std::string& eventSmallIcon,
                                                  FinishCallback onFinish) {
  if (!_resourceIcons.empty() && _resourceIcons.front()) {
    // The load may end after the image is gone, so both callbacks hold it weakly and do nothing
    // once Lock fails.
    Engyn::WeakRef<Engyn::Image> icon(_resourceIcons.front());
    TextureLoadManager::LoadTexture(
        eventSmallIcon, _resourceIcons.front(), ShowSpinner::FALSE, 0.f,
        [icon] {
          if (auto i = icon.Lock()) i->SetEnabled(true);
        },
        [icon] {
          if (auto i = icon.Lock()) i->SetEnabled(false);
        });
  }
  Start(score, resourceType, std::move(onFinish));
}

void TravelPointsComboParticleController::Start(int score, QPResourcesUtils::ResourceType resourceType,
                                                FinishCallback onFinish) {
  Init(score, std::move(onFinish), _resourceIcons, _topBarController, _travelingElement, _particleLabel,
       resourceType, false, kAwardSound);
}
