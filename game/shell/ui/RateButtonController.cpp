/*
 * Turns a click on its button into a click sound and a request to open the review page, using a
 * service injected in Start.
 */
#include "game/shell/ui/RateButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/hardware/INativeUtils.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/controls/Button.hpp"

void RateButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RateButtonController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&RateButtonController::_nativeUtils, OptionalDependency());
}

void RateButtonController::Start() {
  Lanternfold::Dependency::Services::Inject(*this);
  if (auto button = GetComponent<Engyn::Button>()) {
    // Drops the listeners added in code before this point, so a click runs OnClick alone.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(Engyn::Action<>::Bind(this, &RateButtonController::OnClick));
  }
}

void RateButtonController::OnClick() {
  SoundPlayer::Play("btn_close");
  // The service is an optional dependency, so without it the click still sounds but opens nothing.
  if (_nativeUtils) _nativeUtils->OpenReview();
}
