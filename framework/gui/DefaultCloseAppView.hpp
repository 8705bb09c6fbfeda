#pragma once
#include <memory>

#include "framework/alert/IAlertView.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/GUIInstaller.hpp"
#include "framework/gui/UIStackController.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::GUIControl {

// Asks with a native alert whether to close the app, for apps that bind no close-app view of
// their own. Made with make_shared.
class GUIInstaller::DefaultCloseAppView : public Engyn::Object,
                                          public UIStackController::ICloseAppView,
                                          public std::enable_shared_from_this<DefaultCloseAppView> {
 public:
  static constexpr const char* Title = "CLOSE APP";
  static constexpr const char* Message = "Do you want to close this app?";
  static constexpr const char* ErrorPrefix = "Exception while creating Alert View - ";

  static void DescribeDependencies(Dependency::InjectionDescriptor<DefaultCloseAppView>& d) {
    d.Field(&DefaultCloseAppView::_alertView, Dependency::RequiredDependency());
    d.Field(&DefaultCloseAppView::_appEvents, Dependency::RequiredDependency());
  }

  DefaultCloseAppView() = default;
  DefaultCloseAppView(std::shared_ptr<Alert::IAlertView> alertView,
                      std::shared_ptr<AppEvents::IAppEvents> appEvents)
      : _alertView(std::move(alertView)), _appEvents(std::move(appEvents)) {}

  // A fresh copy of the alert each time; YES kills the app. Errors are logged and swallowed.
  void Show() override;

 private:
  std::shared_ptr<Alert::IAlertView> _alertView;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Alert::IAlertView> _alert;  // the copy on screen
};

}  // namespace Lanternfold::GUIControl
