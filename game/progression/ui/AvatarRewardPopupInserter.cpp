/*
 * Puts the avatar popup into a queue of popups. The constructor decides whether there is something
 * to show, StartImpl pushes the popup, and its PopupClosed event sets _done, which lets the queue
 * move on. Each early exit from StartImpl sets _done as well, or the queue would wait for a popup
 * that never opened.
 */
#include "game/progression/ui/AvatarRewardPopupInserter.hpp"

#include "game/model/AvatarModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/progression/AvatarRewardController.hpp"
#include "game/progression/ui/AvatarRewardPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

AvatarRewardPopupInserter::AvatarRewardPopupInserter(int32_t level, bool firstTime,
                                                     Engyn::Ref<AvatarRewardPopupController> popupTemplate)
    : _avatarRewardPopupPrefab(std::move(popupTemplate)), _levelCompleted(level) {
  // Made by the map's queue, which holds no container: the services come from the root.
  _avatarRewardController = RootServices::TryResolve<AvatarRewardController>();
  // The same root look-up as above, for the screen stack the popup goes on.
  if (auto stack = RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>())
    _stackController = Engyn::Ref<Lanternfold::GUIControl::UIStackController>(stack.get());
  // Decided once, here. Without a reward controller it stays false, and IsNotReady then keeps
  // answering true.
  _mustShow = _avatarRewardController && _avatarRewardController->UnlockingAvatar(level, firstTime);
}

Engyn::Ref<Lanternfold::GUIControl::UIViewController> AvatarRewardPopupInserter::StartImpl() {
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  std::shared_ptr<AvatarModel> avatar =
      _avatarRewardController ? _avatarRewardController->GetUnlockedAvatar(_levelCompleted) : nullptr;
  // Loaded only on start, so an entry that never starts does not load the template.
  if (!_avatarRewardPopupPrefab) _avatarRewardPopupPrefab = AvatarRewardPopupController::LoadPrefab();
  if (!stack || !avatar || !_avatarRewardPopupPrefab) {
    _done = true;  // nothing to show it on: the queue goes on
    return {};
  }
  // The setup lambda carries its own copy of the id and does not depend on `avatar` staying alive.
  Engyn::Ref<AvatarRewardPopupController> popup = UIStackControllerExtension::InstantiateAndPushView(
      *stack, _avatarRewardPopupPrefab,
      UIStackControllerExtension::Setup<AvatarRewardPopupController>(
          [id = avatar->Id](AvatarRewardPopupController& p) { p.Init(id); }));
  if (!popup) {
    _done = true;
    return {};
  }
  // The event belongs to the popup, which may outlive this entry: the guard is tested before
  // `this` is touched.
  _closed = popup->PopupClosed.Subscribe([life = Life().Guard(), this] {
    if (life) _done = true;
  });
  return Engyn::Ref<UIViewController>(popup);
}
