/*
 * Registers the objects behind the subscription perks, one of each. The player data is also listed
 * among the player's sections, and the tracking is also reachable through its interface. The
 * manager and the feature status are bound under their own types only, and nothing is resolved
 * here.
 */
#include "game/installers/SubscriptionsManagerInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "game/store/SubscriptionsPlayerData.hpp"
#include "game/store/SubscriptionsTrackingManager.hpp"

void SubscriptionsManagerInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<SubscriptionsPlayerData>().ToSingle<SubscriptionsPlayerData>();
  container.Bind<IPlayerSection>().ToLookup<SubscriptionsPlayerData>();
  container.Bind<SubscriptionsManager>().ToSingle<SubscriptionsManager>();
  container.Bind<SubscriptionsFeatureStatus>().ToSingle<SubscriptionsFeatureStatus>();
  container.Bind<SubscriptionsTrackingManager>().ToSingle<SubscriptionsTrackingManager>();
  container.Bind<ISubscriptionsTrackingManager>().ToLookup<SubscriptionsTrackingManager>();
}
