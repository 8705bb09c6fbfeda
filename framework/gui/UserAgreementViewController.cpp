/*
 * Runs the agreement popup: the slider sets the age, the accept button sends it, and the other
 * buttons close the popup or open a legal page. Awake connects the controls and OnDestroy
 * disconnects the same set, so a control added to one needs its line in the other. The age lives
 * in _age, which the slider handler writes and OnAccept reads.
 */
#include "framework/gui/UserAgreementViewController.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engyn/app/App.hpp"

namespace Lanternfold::Login {

namespace {
using Click = Engyn::Action<>;
}

void UserAgreementViewController::Awake() {
  Super::Awake();
  if (_closeButton)
    _closeButton->OnClick().AddListener(Click::Bind(this, &UserAgreementViewController::Close));
  if (_acceptButton)
    _acceptButton->OnClick().AddListener(Click::Bind(this, &UserAgreementViewController::OnAccept));
  if (_privacyPolicyButton)
    _privacyPolicyButton->OnClick().AddListener(
        Click::Bind(this, &UserAgreementViewController::OpenPrivacyPolicy));
  if (_termsOfServiceButton)
    _termsOfServiceButton->OnClick().AddListener(
        Click::Bind(this, &UserAgreementViewController::OpenTermsOfService));
  if (_userAgreementButton)
    _userAgreementButton->OnClick().AddListener(
        Click::Bind(this, &UserAgreementViewController::OpenUserAgreement));
  if (_slider)
    _slider->OnValueChanged().AddListener(
        Engyn::Action<float>::Bind(this, &UserAgreementViewController::OnSliderValueChanged));
}

// Removal binds the same object and method again instead of keeping the delegate from Awake, so
// each pair must match the one added there.
void UserAgreementViewController::OnDestroy() {
  if (_closeButton)
    _closeButton->OnClick().RemoveListener(Click::Bind(this, &UserAgreementViewController::Close));
  if (_acceptButton)
    _acceptButton->OnClick().RemoveListener(Click::Bind(this, &UserAgreementViewController::OnAccept));
  if (_privacyPolicyButton)
    _privacyPolicyButton->OnClick().RemoveListener(
        Click::Bind(this, &UserAgreementViewController::OpenPrivacyPolicy));
  if (_termsOfServiceButton)
    _termsOfServiceButton->OnClick().RemoveListener(
        Click::Bind(this, &UserAgreementViewController::OpenTermsOfService));
  if (_userAgreementButton)
    _userAgreementButton->OnClick().RemoveListener(
        Click::Bind(this, &UserAgreementViewController::OpenUserAgreement));
  if (_slider)
    _slider->OnValueChanged().RemoveListener(
        Engyn::Action<float>::Bind(this, &UserAgreementViewController::OnSliderValueChanged));
  Super::OnDestroy();
}

void UserAgreementViewController::SetSkippable(bool isPopupSkippable) {
  if (_closeButton) _closeButton->SetInteractable(isPopupSkippable);
}

void UserAgreementViewController::OnSliderValueChanged(float value) {
  // Truncated toward zero; a value outside 0..1 (or not a number) cannot come from the slider,
  // but is kept in range rather than cast.
  const float years = value * 100.f;
  // Slider 0.255 gives 25.5 and so 25 years; 0.009 gives 0.9 and so 0, which turns the accept
  // button off. The finite test comes first because casting a NaN to int is undefined, and clamp
  // would let it through.
  _age = std::isfinite(years) ? static_cast<int>(std::clamp(years, 0.f, 100.f)) : 0;
  // Only a full 100 uses the open-ended text: "100+ Years Old", against "25 Years Old" for 25.
  if (_yearsOldLabel)
    _yearsOldLabel->SetText((_age == 100 ? std::string(MaxAgeText) : std::to_string(_age)) + YearsOldSuffix);
  if (_acceptButton) _acceptButton->SetInteractable(_age != 0);
}

void UserAgreementViewController::Close() {
  // Checks the button again, so a popup that is not skippable stays open however this is called.
  if (!_closeButton || !_closeButton->Interactable()) return;
  Remove();
}

void UserAgreementViewController::OnAccept() {
  // Leaves the listener in place, so a click still works once a callback has been set.
  if (!AcceptUserAgreementCallback) return;
  // Comes before the call, so further clicks while the answer is pending do not send the age
  // again.
  if (_acceptButton)
    _acceptButton->OnClick().RemoveListener(Click::Bind(this, &UserAgreementViewController::OnAccept));
  // The answer may come after the popup went some other way.
  Engyn::Ref<UserAgreementViewController> self(this);
  // The popup goes away on either answer; the flag is not looked at.
  AcceptUserAgreementCallback(_age, [self](bool) {
    if (self) self->Remove();
  });
}

void UserAgreementViewController::OpenPrivacyPolicy() {
  Engyn::App::Current().OpenURL(PrivacyPolicyUrl);
}

void UserAgreementViewController::OpenTermsOfService() {
  Engyn::App::Current().OpenURL(TermsOfServiceUrl);
}

void UserAgreementViewController::OpenUserAgreement() {
  Engyn::App::Current().OpenURL(UserAgreementUrl);
}

}  // namespace Lanternfold::Login
