/*
 * Wires the ads layer into the dependency container: default networks, a factory for the manager,
 * and a start-up step that resolves the manager. InstallBindings only records how things are made;
 * CreateAdManager runs later, when IAdsManager is resolved, and carries the installer's settings
 * over to the manager it builds.
 */
#include "framework/ads/AdsInstaller.hpp"

#include "framework/ads/LanternfoldAdsManager.hpp"
#include "framework/ads/desktop/DesktopMediationNetwork.hpp"
#include "framework/ads/desktop/DesktopSurveyNetwork.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/login/IUserAgreementService.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Ads {

void AdsInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  // No network library runs here: the stand-ins, unless a platform binds its own.
  container.BindDefault<IMediationNetwork>().ToMethod([](Dependency::IResolutionContainer& c) {
    return std::make_shared<DesktopMediationNetwork>(c.Resolve<Utils::ICoroutineRunner>());
  });
  container.BindDefault<ISurveyNetwork>().ToMethod([](Dependency::IResolutionContainer& c) {
    return std::make_shared<DesktopSurveyNetwork>(c.Resolve<Utils::ICoroutineRunner>());
  });
  // The factory reads ExtraSettings and Environments when it runs, not here, so both must be
  // filled in by the first resolve rather than by the time of binding.
  auto self = AsService<AdsInstaller>();
  container.Bind<IAdsManager>().ToMethod(
      [self](Dependency::IResolutionContainer& c) { return self->CreateAdManager(c); });
  container.Bind<Engyn::IDisposable>().ToLookup<IAdsManager>();
}

// The resolved manager is dropped on purpose: the call is made for its side effect of running
// CreateAdManager.
void AdsInstaller::Initialize(Dependency::IResolutionContainer& container) {
  (void)container.Resolve<IAdsManager>();
}

std::shared_ptr<LanternfoldAdsManager> AdsInstaller::CreateAdManager(
    Dependency::IResolutionContainer& c) const {
  auto manager = std::make_shared<LanternfoldAdsManager>(
      c.Resolve<IMediationNetwork>(), c.Resolve<ISurveyNetwork>(), c.Resolve<Utils::ICoroutineRunner>(),
      ExtraSettings.RewardedVideosLoadTimeout);
  // In BaseAdTypeManager a disabled kind ignores Init, so the switches have to be in place before
  // a kind is initialised; one turned on later needs another Init.
  manager->RewardedVideos().SetEnable(ExtraSettings.EnableRewardedVideos);
  manager->Interstitials().SetEnable(ExtraSettings.EnableInterstitials);
  manager->OfferWall().SetEnable(ExtraSettings.EnableOfferWall);
  manager->SurveyWall().SetEnable(ExtraSettings.EnableSurveyWall);
  manager->Banners().SetEnable(ExtraSettings.EnableBanners);
  // With an agreement service the user's own flag decides.
  if (!c.Resolve<Login::IUserAgreementService>())
    manager->UsersAreAnonymousByDefault = ExtraSettings.UsersAreAnonymousByDefault;
  // An empty list leaves the manager's keys as they were after construction. AndroidSettings is
  // the block copied from the first entry.
  if (!Environments.empty()) {
    const SettingsData& keys = Environments.front().AndroidSettings;
    manager->IronSourceAppKey = keys._ironSourceAppKey;
    manager->TapResearchAppKey = keys._tapResearchAppKey;
    manager->TapResearchPlacementId = keys._tapResearchPlacementId;
  }
  return manager;
}

}  // namespace Lanternfold::Ads
