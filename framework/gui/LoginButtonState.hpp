/*
 * Derives one of four states from the login provider and writes it to the button and its label.
 * Awake finds the button; Start finds the label, provider and localisation, shows the first state
 * and then listens for changes. Each change event recomputes the state from the provider instead
 * of carrying it along, and destruction drops the subscription.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/dependency/Services.hpp"
#include "framework/login/ILoginStatus.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::LoginButtons {

// Keeps a sign-in button's label and usability in step with its provider `T` (an ILoginStatus).
// `TLocalization` is the localisation the derived classes read their labels from; it sits above
// this folder, so they name it.
template <class T, class TLocalization = Engyn::Object>
class LoginButtonState : public Engyn::Behaviour {
  ENGYN_TYPE(LoginButtonState, (Engyn::Behaviour))
 public:
  using State = Login::LoginButtonState;

  void UpdateState() {
    // Unavailable is also the answer when no provider was found. Connecting is tested before
    // connected, so a provider reporting both shows Connecting, which by default disables the
    // button.
    State state = State::Unavailable;
    if (_loginStatus && _loginStatus->IsAvailable())
      state = _loginStatus->IsConnecting()  ? State::Connecting
              : _loginStatus->IsConnected() ? State::LoggedIn
                                            : State::Login;
    if (_text) _text->SetText(GetLabelForState(state));
    if (_button) _button->SetInteractable(ShouldEnableButton(state));
  }

  const Engyn::Ref<Engyn::Button>& GetButton() const { return _button; }
  const Engyn::Ref<Engyn::TextLabel>& GetText() const { return _text; }

 protected:
  virtual std::string GetLabelForState(State state) = 0;
  virtual bool ShouldEnableButton(State state) { return state == State::Login || state == State::LoggedIn; }

  void Awake() override { _button = GetComponent<Engyn::Button>(); }
  void Start() override {
    _text = GetComponentInChildren<Engyn::TextLabel>();
    _service = Dependency::Services::Find<T>();
    _loginStatus = _service.get();
    // The localisation must be in place before UpdateState, since derived classes may read it in
    // GetLabelForState.
    Locale = Dependency::Services::Find<TLocalization>();
    UpdateState();
    if (_loginStatus) {
      // The handler holds a weak reference, so the subscription does not keep the component alive,
      // and an event arriving after it is gone does nothing.
      Engyn::WeakRef<LoginButtonState> self(Engyn::Ref<LoginButtonState>(this));
      _change = _loginStatus->StateChangeEvent().Subscribe([self] {
        if (Engyn::Ref<LoginButtonState> component = self.Lock()) component->UpdateState();
      });
    }
  }
  void OnDestroy() override { _change.Reset(); }

  Engyn::Ref<Engyn::Button> _button;
  Engyn::Ref<Engyn::TextLabel> _text;
  // Not owning: it stays valid because `_service` holds the provider.
  Login::ILoginStatus* _loginStatus = nullptr;  // `_service` seen as its status
  std::shared_ptr<TLocalization> Locale;

 private:
  std::shared_ptr<T> _service;
  Engyn::Subscription _change;
};

}  // namespace Lanternfold::LoginButtons
