/*
 * Declares the installer together with its data: network keys per environment, and one set of
 * switches shared by all environments. Each settings struct has a Fields template that hands a
 * visitor the name and the member in turn, and the installer's own Fields visits its base first
 * and then these blocks. At run time InstallBindings comes first, then Initialize, which leads to
 * CreateAdManager.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"

namespace Lanternfold::Ads {

class LanternfoldAdsManager;

// Binds the ads manager, made at start-up with its network subscriptions. The keys come from the
// first environment only; the networks are whatever is bound for IMediationNetwork and
// ISurveyNetwork, the desktop stand-ins by default.
class AdsInstaller : public Dependency::InstallerBase<void, Dependency::InstallerExtensionCategoryAttribute>,
                     public Dependency::IInitializable {
  ENGYN_TYPE(AdsInstaller, (InstallerBase))
 public:
  struct SettingsData {
    std::string _ironSourceAppKey;
    std::string _tapResearchAppKey;
    std::string _tapResearchPlacementId;
    std::vector<std::string> Segments;  // kept for the asset; nothing reads them

    // A visitor knows a member by the quoted name, so changing the string changes the data format,
    // while the C++ name alone can change freely.
    template <class V>
    void Fields(V& v) {
      v("_ironSourceAppKey", _ironSourceAppKey);
      v("_tapResearchAppKey", _tapResearchAppKey);
      v("_tapResearchPlacementId", _tapResearchPlacementId);
      v("Segments", Segments);
    }
  };
  struct EnvironmentSettingsData {
    std::string Name;
    SettingsData iOSSettings;
    SettingsData AndroidSettings;

    template <class V>
    void Fields(V& v) {
      v("Name", Name);
      v("iOSSettings", iOSSettings);
      v("AndroidSettings", AndroidSettings);
    }
  };
  struct ExtraSettingsData {
    // The switches are off unless the data turns them on, so a default installer yields a manager
    // with no kind enabled.
    bool EnableRewardedVideos = false;
    float RewardedVideosLoadTimeout = 30.f;
    bool EnableInterstitials = false;
    bool EnableOfferWall = false;
    bool EnableSurveyWall = false;
    bool EnableBanners = false;
    // Counts only when no IUserAgreementService is resolved.
    bool UsersAreAnonymousByDefault = false;

    template <class V>
    void Fields(V& v) {
      v("EnableRewardedVideos", EnableRewardedVideos);
      v("RewardedVideosLoadTimeout", RewardedVideosLoadTimeout);
      v("EnableInterstitials", EnableInterstitials);
      v("EnableOfferWall", EnableOfferWall);
      v("EnableSurveyWall", EnableSurveyWall);
      v("EnableBanners", EnableBanners);
      v("UsersAreAnonymousByDefault", UsersAreAnonymousByDefault);
    }
  };

  // Name plays no part in the choice: to use another environment's keys, move its entry to the
  // head of the list.
  std::vector<EnvironmentSettingsData> Environments;
  ExtraSettingsData ExtraSettings;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Environments", Environments);
    v("ExtraSettings", ExtraSettings);
  }

  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;

  // Makes a new manager on every call and caches nothing; sharing one is up to the container's
  // binding.
  std::shared_ptr<LanternfoldAdsManager> CreateAdManager(Dependency::IResolutionContainer& container) const;
};

}  // namespace Lanternfold::Ads
