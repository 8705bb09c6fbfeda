#pragma once
#include <memory>
#include <vector>

#include "framework/alert/IAlertView.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/INativeUtils.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/rating/IAppRaterGUI.hpp"
#include "platform/engyn/core/Object.hpp"

// The framework rater's question in the game's words: the localised alert, or the platform's
// review dialog where it is offered.
class GameAppRaterGUI : public Engyn::Object, public Lanternfold::Rating::IAppRaterGUI {
 public:
  using OpenAlerts = std::vector<std::shared_ptr<Lanternfold::Alert::IAlertView>>;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<GameAppRaterGUI>& d) {
    d.Field(&GameAppRaterGUI::_localizationManager, Lanternfold::Dependency::OptionalDependency());
    d.Field(&GameAppRaterGUI::_prototype, Lanternfold::Dependency::RequiredDependency());
    d.Property(&GameAppRaterGUI::NativeUtils, &GameAppRaterGUI::SetNativeUtils,
               Lanternfold::Dependency::OptionalDependency());
  }

  GameAppRaterGUI() = default;
  GameAppRaterGUI(std::shared_ptr<Lanternfold::Locale::ILocalizationManager> localization,
                  std::shared_ptr<Lanternfold::Alert::IAlertView> prototype)
      : _localizationManager(std::move(localization)), _prototype(std::move(prototype)) {}

  const std::shared_ptr<Lanternfold::Hardware::INativeUtils>& NativeUtils() const { return _nativeUtils; }
  // The review dialog is used when the utilities offer it, and also when set to none (where Rate
  // then fails).
  void SetNativeUtils(std::shared_ptr<Lanternfold::Hardware::INativeUtils> utils);

  bool Show(bool showLaterButton) override;
  // Without native utilities: an invalid-operation error.
  void Rate() override;
  void SetAppRater(std::weak_ptr<Lanternfold::Rating::IAppRater> rater) override {
    _appRater = std::move(rater);
  }

 private:
  std::string Text(const char* key) const;

  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localizationManager;
  std::shared_ptr<Lanternfold::Alert::IAlertView> _prototype;
  std::weak_ptr<Lanternfold::Rating::IAppRater> _appRater;
  std::shared_ptr<Lanternfold::Hardware::INativeUtils> _nativeUtils;
  bool _nativeRateDialog = true;
  std::shared_ptr<OpenAlerts> _open = std::make_shared<OpenAlerts>();
};
