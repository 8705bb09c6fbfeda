/*
 * Shows one unlocked avatar and offers two ways out, a plain close and a move to the profile
 * editor. Both pass through the _closed flag and CommonClose, so the sound and PopupClosed come
 * once, before the popup is taken off the stack.
 */
#include "game/progression/ui/AvatarRewardPopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/progression/ui/AvatarHelper.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"

void AvatarRewardPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<AvatarRewardPopupController>& d) {
  // Optional, so the stack can be missing; DoOpenEditProfile then falls back to a plain close.
  d.WeakField(&AvatarRewardPopupController::_stackController, Lanternfold::Dependency::OptionalDependency());
}

Engyn::Ref<AvatarRewardPopupController> AvatarRewardPopupController::LoadPrefab() {
  return Engyn::Resources::Load<AvatarRewardPopupController>(TemplateName);
}

void AvatarRewardPopupController::OnLoad() {
  UIViewController::OnLoad();
  Lanternfold::Dependency::Services::Inject(*this);
  // The buttons belong to the popup, so a strong reference in their listeners would form a cycle.
  Engyn::WeakRef<AvatarRewardPopupController> self(Engyn::Ref<AvatarRewardPopupController>(this));
  if (_closeButton) {
    // Clears first, so a second OnLoad does not leave two listeners on the button.
    _closeButton->OnClick().RemoveAllListeners();
    _closeButton->OnClick().AddListener([self] {
      if (auto popup = self.Lock()) popup->Close();
    });
  }
  if (_editProfileButton) {
    _editProfileButton->OnClick().RemoveAllListeners();
    _editProfileButton->OnClick().AddListener([self] {
      if (auto popup = self.Lock()) popup->DoOpenEditProfile();
    });
  }
}

void AvatarRewardPopupController::Init(const std::string& avatarUnlockedId) {
  // The result is not used: without a picture the image keeps what it had.
  if (_avatarImage) AvatarHelper::LoadAvatar(*_avatarImage, avatarUnlockedId);
}

void AvatarRewardPopupController::CommonClose() {
  SoundPlayer::Play("btn_close");
  PopupClosed.Raise();
}

void AvatarRewardPopupController::Close() {
  // Both buttons in one frame: the popup is left once.
  if (_closed) return;
  // Set before PopupClosed is raised, so a listener that calls Close again returns at once.
  _closed = true;
  CommonClose();
  UIViewController::Close();
}

void AvatarRewardPopupController::DoOpenEditProfile() {
  if (_closed) return;
  _closed = true;
  CommonClose();
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  if (!stack) return UIViewController::Close();
  // Popped before the editor is pushed, so the editor does not land on top of it. The pop may
  // release this popup, so from here on the code uses the local `stack` and no member.
  stack->PopImmediate();
  UIStackControllerExtension::InstantiateAndPushView<EditProfilePopupController>(
      *stack, EditProfilePopupController::LoadPrefab(), [](EditProfilePopupController& editor) {
        editor.SetEditionSource(EditProfilePopupController::PlayerNameEditionSource::FromAvatarReward);
      });
}
