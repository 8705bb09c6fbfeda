/*
 * Shows the inbox button while the manager reports an active inbox with messages, and opens the
 * inbox popup on a press. Visibility is worked out at the start and again when the container
 * starts expanding; both go through IsInboxActive, which injects the services if no manager is
 * held yet. A press pushes the popup on the stack and gives it a close callback that holds the
 * button only weakly.
 */
#include "game/social/ui/InboxButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/InboxManager.hpp"
#include "game/social/ui/InboxPopupController.hpp"
#include "platform/engyn/controls/Button.hpp"

void InboxButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<InboxButtonController>& d) {
  d.Field(&InboxButtonController::_inboxManager, Lanternfold::Dependency::OptionalDependency());
  d.WeakField(&InboxButtonController::_stackController, Lanternfold::Dependency::OptionalDependency());
}

void InboxButtonController::Start() {
  Lanternfold::Dependency::Services::Inject(*this);
  if (auto button = GetSceneObject().GetComponent<Engyn::Button>()) {
    // Clearing first keeps a repeated start from adding the handler twice.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(Engyn::Action<>::Bind(this, &InboxButtonController::OnButtonPressed));
  }
  GetSceneObject().SetActive(IsInboxActive());
}

bool InboxButtonController::IsInboxActive() {
  // The container's expanding may ask before this button has started.
  if (!_inboxManager) Lanternfold::Dependency::Services::Inject(*this);
  return _inboxManager && _inboxManager->IsInboxActiveAndHasMessages();
}

void InboxButtonController::OnContainerStartExpanding() {
  GetSceneObject().SetActive(IsInboxActive());
}

void InboxButtonController::OnButtonPressed() {
  SoundPlayer::Play("btn_main");
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  Engyn::Ref<InboxPopupController> popup =
      _inboxPopupController ? _inboxPopupController : InboxPopupController::LoadPrefab();
  // Without a stack or a popup template the press ends here, after its sound.
  if (!stack || !popup) return;
  Engyn::WeakRef<InboxButtonController> self(Engyn::Ref<InboxButtonController>(this));
  UIStackControllerExtension::InstantiateAndPushView<InboxPopupController>(
      *stack, popup,
      [self](InboxPopupController& p) {
        p.SetUp([self] {
          if (auto button = self.Lock()) button->OnPopupClosed();
        });
      },
      true);
}
