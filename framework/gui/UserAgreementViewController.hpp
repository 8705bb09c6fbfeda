/*
 * Declares the popup view that asks for an age and for consent to the agreement. The control
 * references are filled through Fields, and the private handlers are attached to them when the
 * view awakes. The popup's owner sets the inherited accept callback and calls SetSkippable; the
 * view reports the chosen age through that callback.
 */
#pragma once
#include "framework/gui/BaseUserAgreementViewController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::Login {

// The agreement's popup: an age slider (0..1 is 0..100 years), accept, an optional close and the
// three legal pages. Accepting needs an age above 0; the first accept is the only one.
class UserAgreementViewController : public BaseUserAgreementViewController {
  ENGYN_TYPE(UserAgreementViewController, (BaseUserAgreementViewController))
 public:
  // The leading space matters, as the text is appended straight to the number.
  static constexpr const char* YearsOldSuffix = " Years Old";
  static constexpr const char* MaxAgeText = "100+";
  static constexpr const char* PrivacyPolicyUrl = "https://www.lanternfold.example/privacy/";
  static constexpr const char* TermsOfServiceUrl = "https://www.lanternfold.example/legal/";
  static constexpr const char* UserAgreementUrl = "https://www.lanternfold.example/eula/";

  // Visits the base class's fields first, then each control under its member name. _age is left
  // out because it is run-time state taken from the slider.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_yearsOldLabel", _yearsOldLabel);
    v("_closeButton", _closeButton);
    v("_acceptButton", _acceptButton);
    v("_privacyPolicyButton", _privacyPolicyButton);
    v("_termsOfServiceButton", _termsOfServiceButton);
    v("_userAgreementButton", _userAgreementButton);
    v("_slider", _slider);
  }

  void SetSkippable(bool isPopupSkippable) override;

  int Age() const { return _age; }
  const Engyn::Ref<Engyn::TextLabel>& YearsOldLabel() const { return _yearsOldLabel; }
  const Engyn::Ref<Engyn::Button>& CloseButton() const { return _closeButton; }
  const Engyn::Ref<Engyn::Button>& AcceptButton() const { return _acceptButton; }
  const Engyn::Ref<Engyn::Slider>& AgeSlider() const { return _slider; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Close();
  void OnAccept();
  void OnSliderValueChanged(float value);
  void OpenPrivacyPolicy();
  void OpenTermsOfService();
  void OpenUserAgreement();

  // Any of these references may be unset: the code tests each one before use, and a missing
  // control only takes its own function away.
  Engyn::Ref<Engyn::TextLabel> _yearsOldLabel;
  Engyn::Ref<Engyn::Button> _closeButton;
  Engyn::Ref<Engyn::Button> _acceptButton;
  Engyn::Ref<Engyn::Button> _privacyPolicyButton;
  Engyn::Ref<Engyn::Button> _termsOfServiceButton;
  Engyn::Ref<Engyn::Button> _userAgreementButton;
  Engyn::Ref<Engyn::Slider> _slider;
  // Whole years from 0 to 100; stays 0 until the slider first reports a change.
  int _age = 0;
};

}  // namespace Lanternfold::Login
