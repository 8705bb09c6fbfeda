/*
 * Wires the community button to its click and, on a press, pushes a copy of the popup prefab onto
 * the UI stack. Start must run first, since it injects the stack and attaches the click handler.
 */
#include "game/map/ui/FacebookCommunityButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/ui/FacebookCommunityPopupController.hpp"

void FacebookCommunityButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<FacebookCommunityButtonController>& d) {
  d.WeakField(&FacebookCommunityButtonController::_stackController,
              Lanternfold::Dependency::OptionalDependency());
}

void FacebookCommunityButtonController::Start() {
  Lanternfold::Dependency::Services::Inject(*this);
  _button = GetSceneObject().GetComponent<Engyn::Button>();
  if (!_button) return;
  // Earlier handlers are dropped so that none of them runs alongside VisitCommunity on a press.
  _button->OnClick().RemoveAllListeners();
  _button->OnClick().AddListener(
      Engyn::Action<>::Bind(this, &FacebookCommunityButtonController::VisitCommunity));
}

// With the stack gone or no popup prefab set, nothing opens, yet the click sound still plays.
void FacebookCommunityButtonController::VisitCommunity() {
  if (auto stack = _stackController.Lock(); stack && _communityPopup)
    UIStackControllerExtension::InstantiateAndPushView<FacebookCommunityPopupController>(
        *stack, _communityPopup, {}, true);
  SoundPlayer::Play("btn_close");
}
