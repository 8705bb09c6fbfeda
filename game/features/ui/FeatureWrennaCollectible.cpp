#include "game/features/ui/FeatureWrennaCollectible.hpp"

#include "framework/dependency/Services.hpp"
#include "game/features/WrennaFeatureActiveEventModel.hpp"
#include "game/features/WrennaMilestoneManager.hpp"

using Lanternfold::Dependency::Services;

void FeatureWrennaCollectible::OnCollectingImpl() {
  // A scene component the container does not make: it asks the root's services.
  if (auto rewarder = Services::Find<IWrennaMilestonePointRewarder>()) rewarder->RewardPoint();
}

std::string FeatureWrennaCollectible::GetCollectibleVisualAssetId() {
  // As above: the container cannot reach this component.
  auto activeEvent = Services::Find<WrennaFeatureActiveEventModel>();
  return activeEvent ? activeEvent->CurrencyIcon128 : std::string();
}
