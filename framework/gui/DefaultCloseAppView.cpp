/*
 * Asks with a two-button alert whether to quit and kills the game on YES. Show configures a clone
 * of the bound alert and keeps it in _alert until it is answered or an exception ends the attempt.
 */
#include "framework/gui/DefaultCloseAppView.hpp"

#include <exception>
#include <string>

#include "framework/app-events/AppEventsExtension.hpp"
#include "framework/base/Log.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::GUIControl {

void GUIInstaller::DefaultCloseAppView::Show() {
  try {
    if (!_alertView) throw Engyn::NullReferenceError("No alert view is bound.");
    std::shared_ptr<Alert::IAlertView> alert = _alertView->Clone();
    alert->SetTitle(Title);
    alert->SetMessage(Message);
    alert->SetInput(false);
    alert->SetButtons({"YES", "NO"});
    _alert = alert;
    std::weak_ptr<DefaultCloseAppView> weak = weak_from_this();
    std::shared_ptr<AppEvents::IAppEvents> appEvents = _appEvents;
    // Indexes follow the SetButtons order: 0 is YES, 1 is NO. The app events are held strongly, so
    // YES still works if this view is gone by then.
    alert->Show([weak, appEvents](int32_t button) {
      if (button == 0 && appEvents) AppEvents::AppEventsExtension::KillGame(*appEvents);
      if (auto self = weak.lock()) self->_alert = nullptr;
    });
  } catch (const std::exception& e) {
    _alert = nullptr;
    Base::Log::e(std::string(ErrorPrefix) + e.what());
  }
}

}  // namespace Lanternfold::GUIControl
