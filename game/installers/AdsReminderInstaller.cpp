/*
 * Binds the saved sections of the ads reminder and the notification popup, the reminder's
 * configuration provider and its manager. The manager's factory gathers its five collaborators
 * from the container only when it runs, so the order of the bindings here does not tie it to their
 * creation.
 */
#include "game/installers/AdsReminderInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/ads-notifications/AdsReminderConfigProvider.hpp"
#include "game/ads-notifications/GameNotificationPlayerModel.hpp"
#include "game/ads-notifications/PlayerAdsReminderModel.hpp"
#include "game/ads-notifications/ui/AdsReminderManager.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/store/IGameProductProvider.hpp"

using Lanternfold::Dependency::IResolutionContainer;

// Must be called on an installer held by a shared_ptr, because it binds itself through
// shared_from_this.
void AdsReminderInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<Lanternfold::Dependency::IInitializable>().ToInstance(
      std::static_pointer_cast<Lanternfold::Dependency::IInitializable>(shared_from_this()));
  container.Bind<PlayerAdsReminderModel>().ToSingle<PlayerAdsReminderModel>();
  // Lists the same object among the player's sections, so what is loaded or saved through that
  // interface is what users of the concrete type see. The next pair does the same, adding a second
  // entry to that interface.
  container.Bind<IPlayerSection>().ToLookup<PlayerAdsReminderModel>();
  container.Bind<GameNotificationPlayerModel>().ToSingle<GameNotificationPlayerModel>();
  container.Bind<IPlayerSection>().ToLookup<GameNotificationPlayerModel>();
  // One instance: the configuration parse fills the one the reminder and the rewards read.
  container.Bind<IAdsReminderConfigProvider>().ToSingle<AdsReminderConfigProvider>();
  container.Bind<IAdsReminderManager>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<AdsReminderManager>(
        c.Resolve<PlayerModel>(), c.Resolve<Lanternfold::GUIControl::UIStackController>(),
        c.Resolve<IAdsReminderConfigProvider>(), c.Resolve<Lanternfold::ServerSync::IEventTracker>(),
        c.Resolve<IGameProductProvider>());
  });
}
