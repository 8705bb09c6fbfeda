/*
 * Finds the button on its own scene object and makes a click push the block list screen on the
 * injected stack. Injection runs in Start before the listener is added, so a click finds the
 * dependencies already filled in.
 */
#include "game/multiplayer/ui/BlockListButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void BlockListButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<BlockListButtonController>& d) {
  d.WeakField(&BlockListButtonController::_stackController, Lanternfold::Dependency::OptionalDependency());
}

void BlockListButtonController::Start() {
  Behaviour::Start();
  Lanternfold::Dependency::Services::Inject(*this);
  if (auto button = GetSceneObject().GetComponent<Engyn::Button>()) {
    Engyn::WeakRef<BlockListButtonController> self(Engyn::Ref<BlockListButtonController>(this));
    // Listeners already on the button go first, so a click runs this handler alone.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([self] {
      // The button's listener holds the controller weakly and does nothing once it is gone.
      if (auto controller = self.Lock()) controller->OnButtonClick();
    });
  }
}

void BlockListButtonController::OnButtonClick() {
  auto stack = _stackController.Lock();
  if (stack && _blockListViewController)
    UIStackControllerExtension::InstantiateAndPushView(*stack, _blockListViewController);
  // The sound plays even when no screen could be pushed.
  SoundPlayer::Play("btn_close");
}
