#include "game/installers/AdsReminderInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "game/ads-notifications/GameNotificationPlayerModel.hpp"
#include "game/ads-notifications/PlayerAdsReminderModel.hpp"
#include "game/model/IPlayerSection.hpp"

void AdsReminderInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<PlayerAdsReminderModel>().ToSingle<PlayerAdsReminderModel>();
  container.Bind<IPlayerSection>().ToLookup<PlayerAdsReminderModel>();
  container.Bind<GameNotificationPlayerModel>().ToSingle<GameNotificationPlayerModel>();
  container.Bind<IPlayerSection>().ToLookup<GameNotificationPlayerModel>();
}
