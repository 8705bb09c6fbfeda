#include "game/shell/ui/RateButtonController.hpp"

#include "framework/hardware/INativeUtils.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/controls/Button.hpp"

void RateButtonController::Start() {
  _nativeUtils = RootServices::TryResolve<Lanternfold::Hardware::INativeUtils>();
  if (auto button = GetComponent<Engyn::Button>()) {
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(Engyn::Action<>::Bind(this, &RateButtonController::OnClick));
  }
}

void RateButtonController::OnClick() {
  SoundPlayer::Play("btn_close");
  if (_nativeUtils) _nativeUtils->OpenReview();
}
