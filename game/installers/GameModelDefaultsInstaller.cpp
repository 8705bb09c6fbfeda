/*
 * Fills the container with fallback services so that the game model and the screens can resolve
 * their collaborators even when no subsystem supplies them. Some entries map an interface to an
 * empty implementation, others map a concrete manager to itself, and a few go through a factory or
 * a lookup. Because they are defaults, an installer that binds the same type afterwards takes over
 * without removing anything here.
 */
#include "game/installers/GameModelDefaultsInstaller.hpp"
#include "framework/sign-in/facebook/EmptyFacebook.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "game/ads-notifications/EmptyAdsReminderConfigProvider.hpp"
#include "game/ads-notifications/GameAppRaterConfig.hpp"
#include "game/ads-notifications/GameAppRaterHistory.hpp"
#include "game/ads-notifications/GameCrossPromotionManager.hpp"
#include "game/ads-notifications/GameNotificationManager.hpp"
#include "game/ads-notifications/IAdsReminderManager.hpp"
#include "game/ads-notifications/IGameNotificationDataProvider.hpp"
#include "game/ads-notifications/IGameVideoAdsManager.hpp"
#include "game/ads-notifications/IVideoAdsDataProvider.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/ads-notifications/RateTracker.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/ads-notifications/ui/BannerAdsManager.hpp"
#include "game/ads-notifications/ui/GameAppRaterHelper.hpp"
#include "game/ads-notifications/ui/RateUIFlowHelper.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/installers/CollectionServices.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/IInfiniteLevelOrder.hpp"
#include "game/modes/infinite/InfiniteContentManager.hpp"
#include "game/progression/AvatarRewardController.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/EmptyAchievementsModel.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/shell/ui/ToastMessageManager.hpp"
#include "game/social/EmptyFacebookConnectUIFlowHelper.hpp"
#include "game/social/EmptyGameSocialConnectionController.hpp"
#include "game/social/EmptyGameSocialUserManager.hpp"
#include "game/social/EmptyShareController.hpp"
#include "game/social/LinkingManager.hpp"
#include "game/store/EmptyGameProductProvider.hpp"
#include "game/store/IGameStoreLoader.hpp"
#include "game/store/IGameStorePurchaseHandler.hpp"
#include "game/store/OfferManager.hpp"

// g++ 12 reports the empty optional tag of BindDefault as maybe uninitialized once inlined here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// Each entry must stay a BindDefault. A plain Bind would no longer mark it as a fallback and would
// compete with the real bindings, such as those GameServicesInstaller makes for the offers, the
// collection and the ad managers.
void GameModelDefaultsInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.BindDefault<IAdsReminderConfigProvider>().ToSingle<EmptyAdsReminderConfigProvider>();
  // The key and the implementation are the same class, so this is a working manager and not an
  // empty one. Code that asks for it gets an instance even if no feature installer binds it.
  container.BindDefault<VanityManager>().ToSingle<VanityManager>();
  container.BindDefault<IGameProductProvider>().ToSingle<EmptyGameProductProvider>();
  container.BindDefault<TrackingManager>().ToSingle<TrackingManager>();
  // The wallet's changes go to whichever analytics manager is bound.
  container.BindDefault<IEconomyTracker>().ToMethod([](Lanternfold::Dependency::IResolutionContainer& c) {
    // The manager is looked up when the tracker is resolved, so replacing the TrackingManager
    // binding also redirects the wallet's changes. Without a manager the result is null, and users
    // of IEconomyTracker have to allow for that.
    auto tracking = c.Resolve<TrackingManager>();
    return tracking ? tracking->WalletTracker() : nullptr;
  });
  container.BindDefault<Lanternfold::Facebook::IFacebook>().ToSingle<Lanternfold::Facebook::EmptyFacebook>();
  container.BindDefault<OfferManager>().ToSingle<OfferManager>();
  // The regions and the animals use the same factory functions as GameServicesInstaller, so a
  // change to how they are built goes into those functions and reaches both the default and the
  // full binding.
  container.BindDefault<RegionManager>().ToMethod(&MakeRegionManager);
  container.BindDefault<AnimalManager>().ToMethod(&MakeAnimalManager);
  container.BindDefault<InfiniteContentManager>().ToSingle<InfiniteContentManager>();
  // The level order follows whichever InfiniteContentManager is bound. If a feature replaces the
  // manager, this lookup needs no change, and the order and the content still come from the same
  // binding.
  container.BindDefault<IInfiniteLevelOrder>().ToLookup<InfiniteContentManager>();
  container.BindDefault<DailyGoalManager>().ToSingle<DailyGoalManager>();
  container.BindDefault<AvatarRewardController>().ToSingle<AvatarRewardController>();
  // The social services are interfaces with empty implementations, so callers can use them without
  // first checking whether a network is connected. LinkingManager, in the same group, is a
  // concrete class and is bound as itself.
  container.BindDefault<IGameSocialUserManager>().ToSingle<EmptyGameSocialUserManager>();
  container.BindDefault<IGameSocialConnectionController>().ToSingle<EmptyGameSocialConnectionController>();
  container.BindDefault<IFacebookConnectUIFlowHelper>().ToSingle<EmptyFacebookConnectUIFlowHelper>();
  container.BindDefault<LinkingManager>().ToSingle<LinkingManager>();
  container.BindDefault<IShareController>().ToSingle<EmptyShareController>();
  // No advert network or store prompt: the board's requests go nowhere.
  container.BindDefault<InterstitialAdsManager>().ToSingle<InterstitialAdsManager>();
  container.BindDefault<RewardedAdsManager>().ToSingle<RewardedAdsManager>();
  container.BindDefault<ToastMessageManager>().ToSingle<ToastMessageManager>();
  // This empty provider has no header of its own in the include list, unlike
  // EmptyAdsReminderConfigProvider; it comes in through one of the other headers. The same holds
  // for the empty reminder manager, store handler and loader, notification data and video ads
  // manager below.
  container.BindDefault<IVideoAdsDataProvider>().ToSingle<EmptyVideoAdsDataProvider>();
  container.BindDefault<IAdsReminderManager>().ToSingle<EmptyAdsReminderManager>();
  // The rate prompt's parts; without the framework's rater the old system has nothing to ask.
  container.BindDefault<GameAppRaterConfig>().ToSingle<GameAppRaterConfig>();
  // GameServicesInstaller resolves the rater's configuration and history in its Initialize but
  // does not bind them in its own method. Before removing either default, make sure another
  // installer binds the type.
  container.BindDefault<GameAppRaterHistory>().ToSingle<GameAppRaterHistory>();
  container.BindDefault<RateTracker>().ToSingle<RateTracker>();
  container.BindDefault<RateUIFlowHelper>().ToSingle<RateUIFlowHelper>();
  container.BindDefault<GameAppRaterHelper>().ToSingle<GameAppRaterHelper>();
  // What the title screen starts; offline each has nothing to do.
  container.BindDefault<IAchievementsModel>().ToSingle<EmptyAchievementsModel>();
  container.BindDefault<GameCrossPromotionManager>().ToSingle<GameCrossPromotionManager>();
  container.BindDefault<IGameStorePurchaseHandler>().ToSingle<EmptyGameStorePurchaseHandler>();
  container.BindDefault<IGameStoreLoader>().ToSingle<EmptyGameStoreLoader>();
  // This binding sets no popup factory on the manager. The one in GameServicesInstaller does so in
  // its creation hook, so the permission popup depends on that binding being the one in effect.
  container.BindDefault<GameNotificationManager>().ToSingle<GameNotificationManager>();
  container.BindDefault<IGameNotificationDataProvider>().ToSingle<EmptyGameNotificationDataProvider>();
  // GameServicesInstaller replaces this with either the real or the simulated manager, depending
  // on a stored preference.
  container.BindDefault<IGameVideoAdsManager>().ToSingle<EmptyGameVideoAdsManager>();
  container.BindDefault<BannerAdsManager>().ToSingle<BannerAdsManager>();
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
