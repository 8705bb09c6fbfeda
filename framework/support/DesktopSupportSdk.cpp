/*
 * Shows a cloned popup for requests that cannot be served offline and keeps it in _shown until it
 * is answered.
 */
#include "framework/support/DesktopSupportSdk.hpp"

#include <algorithm>

namespace Lanternfold::Support {

void DesktopSupportSdk::ShowOffline() {
  if (!_alert) return;
  std::shared_ptr<Alert::IAlertView> alert = _alert->Clone();
  if (!alert) return;
  alert->SetMessage(std::string(OfflineMessage));
  alert->SetButtons({OkButton});
  _shown->push_back(alert);
  // Weak pointers keep the callback from owning the popup that holds it, and let an answer arrive
  // after this object is gone.
  std::weak_ptr<std::vector<std::shared_ptr<Alert::IAlertView>>> shown = _shown;
  std::weak_ptr<Alert::IAlertView> weak = alert;
  alert->Show([shown, weak](int32_t) {
    const std::shared_ptr<Alert::IAlertView> held = weak.lock();  // alive to the end of the answer
    if (auto list = shown.lock(); list && held) std::erase(*list, held);
  });
}

}  // namespace Lanternfold::Support
