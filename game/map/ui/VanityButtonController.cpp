/*
 * Connects a side button to the cosmetics feature: OnClickImpl pushes the screen, while the
 * listener set in InitImpl calls OnClickVanity, which shows a toast only when the feature is not
 * active. Entry points that need services resolve them on demand, so they do not depend on
 * InitImpl having run. The feature status answers both whether the button is active and which
 * unlock level the toast names.
 */
#include "game/map/ui/VanityButtonController.hpp"

#include <string>

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/progression/VanityFeatureStatus.hpp"
#include "game/progression/ui/VanityScreenController.hpp"
#include "game/shell/ui/ButtonClickListener.hpp"
#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/GameTypeButtonVisualsController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/ToastMessageManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void VanityButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<VanityButtonController>& d) {
  using namespace Lanternfold::Dependency;
  d.WeakField(&VanityButtonController::_stackController, OptionalDependency());
  d.Field(&VanityButtonController::_vanityFeatureStatus, OptionalDependency());
  d.Field(&VanityButtonController::_toastManager, OptionalDependency());
  d.Field(&VanityButtonController::_localization, OptionalDependency());
}

// Once: a component made from a template, and the title's columns ask its values before it starts.
void VanityButtonController::ResolveServices() {
  if (_resolved) return;
  // Set before injecting, so a service that was absent on this first call is not looked for again.
  _resolved = true;
  Lanternfold::Dependency::Services::Inject(*this);
}

void VanityButtonController::InitImpl() {
  ResolveServices();
  _clickListener = GetSceneObject().GetComponent<ButtonClickListener>();
  if (_clickListener)
    _clickListener->Init({}, Engyn::Action<>::Bind(this, &VanityButtonController::OnClickVanity));
}

bool VanityButtonController::IsGameTypeActive() {
  ResolveServices();
  return _vanityFeatureStatus && _vanityFeatureStatus->Active();
}

void VanityButtonController::OnClickImpl() {
  ResolveServices();
  // Locked once for the whole call, so the stack tested below is the one used for the push.
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  Engyn::Ref<VanityScreenController> screen = VanityScreenController::LoadPrefab();
  if (screen && stack) {
    const VanityTrackingScreenSource source = OpenSource();
    UIStackControllerExtension::InstantiateAndPushView<VanityScreenController>(
        *stack, screen, [source](VanityScreenController& s) { s.Init(source); }, true);
  }
  SoundPlayer::Play("btn_main");
}

Engyn::Vector3 VanityButtonController::GetToastMessageOffset(std::optional<ButtonHUDPosition> position) {
  return SideToastOffset(position);
}

// IsGameTypeUnlocked runs first, and through IsGameTypeActive it resolves the services, so
// _vanityFeatureStatus is filled before it is tested.
void VanityButtonController::OnClickVanity() {
  // Without a table the feature is absent: nothing to announce.
  if (IsGameTypeUnlocked() || !_vanityFeatureStatus || !_vanityFeatureStatus->HasConfig()) return;
  // A toast still showing ends the call before the sound, so repeated releases stay silent.
  if (!Visuals() || !Visuals()->ButtonImage() || SideToastShowing()) return;
  SoundPlayer::Play("btn_main");
  auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(kUnlockToastKey);
  // A level of 12, for instance, is passed as the key's parameter before the text is localized.
  key->AddParamValue(_vanityFeatureStatus->UnlockLevel());
  ShowSideToast(_toastManager.get(), key->Localize(_localization), kToastDuration);
}
