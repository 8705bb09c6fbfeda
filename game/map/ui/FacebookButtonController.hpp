#pragma once
#include <functional>
#include <optional>

#include "game/social/IFacebookConnectUIFlowHelper.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

// The social sign-in side button: told where it is shown from, so its connect flow is tracked
// with that source; its refresh comes with the social features.
class FacebookButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(FacebookButtonController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void Init(FacebookActionSource source) { _source = source; }
  void OnAppeared() {}
  // None until Init.
  std::optional<FacebookActionSource> Source() const { return _source; }
  // Run after every login or logout attempt, whether it succeeded or not.
  std::function<void()> OnConnectionChange;

 private:
  std::optional<FacebookActionSource> _source;
};
