#pragma once
#include <memory>
#include <vector>

#include "framework/alert/IAlertView.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/INativeUtils.hpp"
#include "framework/rating/IAppRater.hpp"
#include "framework/rating/IAppRaterGUI.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Rating {

// The rate question as a plain alert, or the platform's review dialog when asked for and offered.
class DefaultAppRaterGUI : public Engyn::Object, public IAppRaterGUI {
 public:
  using OpenAlerts = std::vector<std::shared_ptr<Alert::IAlertView>>;
  static constexpr const char* Title = "Rate this app";
  static constexpr const char* Message = "Help us rating this app";
  static constexpr const char* OkButton = "Ok";
  static constexpr const char* CancelButton = "Cancel";
  static constexpr const char* LaterButton = "Later";

  static void DescribeDependencies(Dependency::InjectionDescriptor<DefaultAppRaterGUI>& d) {
    d.Field(&DefaultAppRaterGUI::_nativeUtils, Dependency::OptionalDependency());
    d.Field(&DefaultAppRaterGUI::_alertView, Dependency::RequiredDependency());
  }

  explicit DefaultAppRaterGUI(bool nativeRateDialog = false) : _nativeRateDialog(nativeRateDialog) {}
  DefaultAppRaterGUI(std::shared_ptr<Hardware::INativeUtils> nativeUtils,
                     std::shared_ptr<Alert::IAlertView> alert, bool nativeRateDialog)
      : _nativeUtils(std::move(nativeUtils)),
        _alertView(std::move(alert)),
        _nativeRateDialog(nativeRateDialog) {}

  bool UseNativeRateDialog() const;
  bool Show(bool showLaterButton) override;
  void Rate() override;
  void SetAppRater(std::weak_ptr<IAppRater> rater) override { _appRater = std::move(rater); }

 private:
  std::shared_ptr<Hardware::INativeUtils> _nativeUtils;
  std::shared_ptr<Alert::IAlertView> _alertView;
  bool _nativeRateDialog = false;
  std::weak_ptr<IAppRater> _appRater;
  // The alerts waiting for an answer: they hold this GUI's answer only weakly.
  std::shared_ptr<OpenAlerts> _open = std::make_shared<OpenAlerts>();
};

// The pressed button's answer: 0 accept, 1 decline, 2 later; none for any other index.
void ReportAlertAnswer(const std::weak_ptr<IAppRater>& rater, int32_t button);

}  // namespace Lanternfold::Rating
