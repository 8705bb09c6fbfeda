/*
 * Binds the running game's services over the defaults: offers, notifications, collection, restart,
 * toasts and adverts. The installer also registers itself for initialization, and Initialize then
 * resolves the few services that must exist early because they hook onto game-loaded events. The
 * rest are made when something first asks for them. Video adverts come in a real and a simulated
 * form, chosen while the bindings are installed.
 */
#include "game/installers/GameServicesInstaller.hpp"

#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/notifications/INotificationProvider.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "game/ads-notifications/ConfigNotificationDataProvider.hpp"
#include "game/ads-notifications/GameAppRaterConfig.hpp"
#include "game/ads-notifications/GameAppRaterHistory.hpp"
#include "game/ads-notifications/GameNotificationManager.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/ads-notifications/VideoAdsModel.hpp"
#include "game/ads-notifications/ui/BannerAdsManager.hpp"
#include "game/ads-notifications/ui/GameAppRaterGUI.hpp"
#include "game/ads-notifications/ui/GameNotificationPopupManager.hpp"
#include "game/ads-notifications/ui/GameVideoAdsManager.hpp"
#include "game/ads-notifications/ui/GameVideoAdsManagerEmpty.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/BundlePreloadManager.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/installers/CollectionServices.hpp"
#include "game/installers/DailyGoalInstaller.hpp"
#include "game/installers/MemoryWatcherInstaller.hpp"
#include "game/installers/PersistentTemplateCopy.hpp"
#include "game/installers/PiggyBankInstaller.hpp"
#include "game/installers/SpinningWheelInstaller.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/TimedResourcesManager.hpp"
#include "game/progression/IPlayerAchievementsProvider.hpp"
#include "game/shell/IRestartable.hpp"
#include "game/shell/InGameNotificationTrackingManager.hpp"
#include "game/shell/ui/RestartManager.hpp"
#include "game/shell/ui/ToastMessageManager.hpp"
#include "game/store/ISpinningWheelManager.hpp"
#include "game/store/OfferManager.hpp"
#include "game/store/ui/OfferPopupUIHandler.hpp"
#include "platform/engyn/app/Prefs.hpp"

using namespace Lanternfold;
using Dependency::IResolutionContainer;

void GameServicesInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // Offers this installer itself as an initializable service, which is how Initialize below comes
  // to be run. Without this line the services it resolves would exist only once some other code
  // asked for them.
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  container.Bind<OfferManager>().ToSingle<OfferManager>();
  container.Bind<OfferPopupUIHandler>().ToMethod(&CreateOfferPopupUIHandler);
  container.Bind<IInGameNotificationTrackingManager>().ToSingle<InGameNotificationTrackingManager>();
  container.Bind<IPlayerAchievementsProvider>().ToLookup<PlayerModel>();
  container.Install(std::make_shared<PiggyBankInstaller>());
  container.Install(std::make_shared<SpinningWheelInstaller>());
  container.Install(std::make_shared<MemoryWatcherInstaller>());
  container.Bind<TimedResourcesManager>().ToSingle<TimedResourcesManager>();
  // Same factories as the defaults in GameModelDefaultsInstaller, here as full bindings that take
  // precedence over them.
  container.Bind<RegionManager>().ToMethod(&MakeRegionManager);
  container.Bind<AnimalManager>().ToMethod(&MakeAnimalManager);
  // Before the daily goal's section: a won level's pieces count towards the goal the level leaves.
  container.Bind<PlayerCollectionSection>().ToMethod([](IResolutionContainer& c) {
    // The player model is dereferenced at once, so it must be resolvable whenever this section is.
    return std::make_shared<PlayerCollectionSection>(*c.Resolve<PlayerModel>());
  });
  // This puts the collection in the list of sections that GameInstaller::CreateGameLoader
  // registers with the player. Without it the section could still be resolved by its own type but
  // would not be registered there.
  container.Bind<IPlayerSection>().ToLookup<PlayerCollectionSection>();
  container.Bind<BundlePreloadManager>().ToSingle<BundlePreloadManager>();
  container.Install(std::make_shared<DailyGoalInstaller>());
  // The game's reminders go with the others when the app leaves the foreground; the permission
  // popup it makes at each title is the screens'.
  container.Bind<GameNotificationManager>().ToSingle<GameNotificationManager>(
      [](IResolutionContainer&, const std::shared_ptr<GameNotificationManager>& manager) {
        // The factory is handed to the manager itself, so it captures a plain pointer: a shared
        // pointer stored inside its own target would keep the manager alive for good. The pointer
        // is valid as long as the factory is used only through its manager.
        GameNotificationManager* owner = manager.get();
        manager->SetPopupManagerFactory(
            [owner](std::shared_ptr<GameModel> game, std::shared_ptr<PlayerModel> player) {
              // The collaborators are gathered each time a popup is made, not when the manager is
              // bound, so the popup gets the coroutine runner and the notification services that
              // are current then.
              return std::make_shared<GameNotificationPopupManager>(
                  std::move(game), std::move(player),
                  GameNotificationPopupManager::Collaborators{
                      owner->NotificationServices(), Dependency::Services::Find<Utils::ICoroutineRunner>(),
                      owner->PopupPlayerModel()});
            });
      });
  // The administration and provider interfaces lead to the manager bound above, so they reach the
  // manager that has the popup factory.
  container.Bind<IGameNotificationAdmin>().ToLookup<GameNotificationManager>();
  container.Bind<Lanternfold::Notifications::INotificationProvider>().ToLookup<GameNotificationManager>();
  // Replaces the empty default, so that the notification data comes from the game's configuration.
  container.Bind<IGameNotificationDataProvider>().ToMethod(&CreateNotificationData);
  // Made when the title screen first asks for it; its members come from the container.
  container.Bind<RestartManager>().ToSingle<RestartManager>();
  container.Bind<ToastMessageManager>().ToSingle<ToastMessageManager>();
  BindVideoAds(container);
  BindAdRules(container);
}

void GameServicesInstaller::BindVideoAds(Dependency::IBindingContainer& container) {
  container.Bind<IVideoAdsDataProvider>().ToMethod([](IResolutionContainer& c) {
    // Asks the configuration for its advert data on resolve and returns null when there is no
    // configuration.
    auto config = c.Resolve<ConfigModel>();
    return config ? config->VideoAdsData() : nullptr;
  });
  // The preference is read once, while the bindings are installed. Changing it later has no effect
  // on the manager in use until the installer runs again. Any value other than 0 selects the
  // simulated manager.
  if (Engyn::Prefs::Current().GetInt(AdsSimulatedPreference) != 0) {
    // Logged as an error: builds keep only errors, and no real ad runs this way.
    Base::Log::e(AdsSimulatedLog);
    container.Bind<GameVideoAdsManagerEmpty>().ToSingle<GameVideoAdsManagerEmpty>();
    container.Bind<IGameVideoAdsManager>().ToLookup<GameVideoAdsManagerEmpty>();
    // Leaving here skips the rater question as well as the real manager, so in simulated mode this
    // method does not bind IAppRaterGUI.
    return;
  }
  // Bound under its own type and then looked up through the interface, as in the simulated branch,
  // so both kinds of request lead to one binding.
  container.Bind<GameVideoAdsManager>().ToSingle<GameVideoAdsManager>();
  container.Bind<IGameVideoAdsManager>().ToLookup<GameVideoAdsManager>();
  // Above the framework's default question.
  container.Bind<Rating::IAppRaterGUI>().ToSingle<GameAppRaterGUI>();
}

// Runs after BindVideoAds for both the real and the simulated manager, so the rules for rewarded,
// interstitial and banner adverts are bound in either mode.
void GameServicesInstaller::BindAdRules(Dependency::IBindingContainer& container) {
  container.Bind<RewardedAdsManager>().ToSingle<RewardedAdsManager>();
  container.Bind<InterstitialAdsManager>().ToSingle<InterstitialAdsManager>();
  // Its frequency counts start again with the game.
  container.Bind<IRestartable>().ToLookup<InterstitialAdsManager>();
  container.Bind<BannerAdsManager>().ToSingle<BannerAdsManager>();
}

// The results are dropped on purpose: resolving is what creates these services so that they can
// hook their events. This has to happen before the first game-was-loaded, or they would miss it. A
// new service belongs here only if it must listen from the start; others can wait until they are
// asked for.
void GameServicesInstaller::Initialize(IResolutionContainer& container) {
  container.Resolve<OfferManager>();
  // Its daily check hooks on the first game-was-loaded.
  container.Resolve<ISpinningWheelManager>();
  // Its source rules are built on each game-was-loaded, the first included.
  container.Resolve<RewardedAdsManager>();
  // The rate rules and history follow each game-was-loaded, the first included. The helper is
  // made at the first level start: it stands on the tracker and the rater.
  container.Resolve<GameAppRaterConfig>();
  container.Resolve<GameAppRaterHistory>();
}

std::shared_ptr<ConfigNotificationDataProvider> GameServicesInstaller::CreateNotificationData(
    IResolutionContainer& c) {
  // The configuration is passed on unchecked, so a null one reaches the provider's constructor.
  return std::make_shared<ConfigNotificationDataProvider>(c.Resolve<ConfigModel>());
}

// The container argument is unused but required by the signature of ToMethod. The handler is made
// from a template whose name the class itself supplies, not from resolved parts.
std::shared_ptr<OfferPopupUIHandler> GameServicesInstaller::CreateOfferPopupUIHandler(IResolutionContainer&) {
  return PersistentTemplateCopy::Make<OfferPopupUIHandler>(OfferPopupUIHandler::TemplateName,
                                                           TemplateNotLoadedText);
}
