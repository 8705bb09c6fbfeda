#pragma once
#include <functional>

#include "framework/gui/ScreenSpaceOverlayViewController.hpp"

namespace Lanternfold::Login {

// Posts the accepted age; the completion tells whether the back end accepted it.
using AcceptUserAgreementDelegate = std::function<void(int age, std::function<void(bool)> callback)>;

// The agreement's popup view, drawn as a screen-space overlay above every other screen.
class BaseUserAgreementViewController : public UIComponents::ScreenSpaceOverlayViewController {
  ENGYN_TYPE(BaseUserAgreementViewController, (UIComponents::ScreenSpaceOverlayViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  AcceptUserAgreementDelegate AcceptUserAgreementCallback;

  virtual void SetSkippable(bool isPopupSkippable) = 0;

 protected:
  BaseUserAgreementViewController() = default;
};

}  // namespace Lanternfold::Login
