#pragma once
#include <memory>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"

class ConfigNotificationDataProvider;
class OfferPopupUIHandler;

// The installer of the game's general services (offers, achievements, the piggy bank, timed
// resources, the rescue collection's managers, daily goals), made eagerly where a screen would be
// too late.
class GameServicesInstaller
    : public Lanternfold::Dependency::InstallerBase<void,
                                                    Lanternfold::Dependency::InstallerGameCategoryAttribute>,
      public Lanternfold::Dependency::IInitializable {
  ENGYN_TYPE(GameServicesInstaller, (InstallerBase))
 public:
  static constexpr const char* TemplateNotLoadedText =
      "The template of the OfferPopupUIHandler could not be loaded";
  // A development setting: 1 binds the simulated video ads instead of the ads layer's.
  static constexpr const char* AdsSimulatedPreference = "ads_simulated";
  static constexpr const char* AdsSimulatedLog =
      "Video ads: the simulated manager is bound (preference \"ads_simulated\"); no real ad is shown";

  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
  void Initialize(Lanternfold::Dependency::IResolutionContainer& container) override;
  // The ads configuration of the configuration model, and the game's video ads manager.
  static void BindVideoAds(Lanternfold::Dependency::IBindingContainer& container);
  // The rewarded-video and interstitial rules over the game's ads manager.
  static void BindAdRules(Lanternfold::Dependency::IBindingContainer& container);

  // A copy of the "OfferPopupUIHandler" template, kept across scene loads and named as the
  // template; throws InvalidOperationError without the template.
  [[nodiscard]] static std::shared_ptr<ConfigNotificationDataProvider> CreateNotificationData(
      Lanternfold::Dependency::IResolutionContainer& c);
  [[nodiscard]] static std::shared_ptr<OfferPopupUIHandler> CreateOfferPopupUIHandler(
      Lanternfold::Dependency::IResolutionContainer& container);
};
