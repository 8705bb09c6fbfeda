/*
 * Wires the button on its own object to a click handler that plays a sound and opens the support
 * FAQ.
 */
#include "game/shell/ui/HelpshiftButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/support/IHelpshift.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/controls/Button.hpp"

void HelpshiftButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<HelpshiftButtonController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&HelpshiftButtonController::_helpshift, OptionalDependency());
}

void HelpshiftButtonController::Start() {
  Lanternfold::Dependency::Services::Inject(*this);
  if (auto button = GetComponent<Engyn::Button>()) {
    // Clearing first leaves the handler below as the one listener set from code, so a tap does not
    // also run earlier ones.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(Engyn::Action<>::Bind(this, &HelpshiftButtonController::OnClick));
  }
}

void HelpshiftButtonController::OnClick() {
  SoundPlayer::Play("btn_close");
  // The service is optional: without it the tap still makes its sound, but no page opens.
  if (_helpshift) _helpshift->ShowFAQ();
}
