#include "game/shell/ui/HelpshiftButtonController.hpp"

#include "framework/support/IHelpshift.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/controls/Button.hpp"

void HelpshiftButtonController::Start() {
  _helpshift = RootServices::TryResolve<Lanternfold::Support::IHelpshift>();
  if (auto button = GetComponent<Engyn::Button>()) {
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(Engyn::Action<>::Bind(this, &HelpshiftButtonController::OnClick));
  }
}

void HelpshiftButtonController::OnClick() {
  SoundPlayer::Play("btn_close");
  if (_helpshift) _helpshift->ShowFAQ();
}
