/*
 * Offers the single-invite reward popup while individual claims are pending, and finishes once the
 * player collects or the popup cannot be shown. Services are injected at construction, so
 * IsNotReady can query the invite manager from then on. StartImpl pushes the popup and listens to
 * its OnClaim, which sets the flag that IsDone reports.
 */
#include "game/social/ui/InviteRewardAutopopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/IInviteManager.hpp"
#include "game/social/ui/InviteRewardPopupControllerSingle.hpp"

void InviteRewardAutopopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<InviteRewardAutopopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.WeakField(&InviteRewardAutopopupController::_stackController, OptionalDependency());
  d.Field(&InviteRewardAutopopupController::_inviteManager, OptionalDependency());
}

InviteRewardAutopopupController::InviteRewardAutopopupController(
    Engyn::Ref<InviteRewardPopupControllerSingle> popupTemplate)
    : _popupTemplate(std::move(popupTemplate)) {
  Lanternfold::Dependency::Services::Inject(*this);
}

bool InviteRewardAutopopupController::IsNotReady() {
  return !_inviteManager || !_inviteManager->HasPendingIndividualClaim();
}

Engyn::Ref<PopupInserter::UIViewController> InviteRewardAutopopupController::StartImpl() {
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  if (!_popupTemplate) _popupTemplate = InviteRewardPopupControllerSingle::LoadPrefab();
  // A missing stack or template counts as done, not as "not ready": the flag is never cleared, so
  // IsDone stays true.
  if (!stack || !_popupTemplate) {
    _done = true;
    return {};
  }
  Engyn::Ref<InviteRewardPopupControllerSingle> popup =
      UIStackControllerExtension::InstantiateAndPushView(*stack, _popupTemplate, {}, true);
  if (!popup) {
    _done = true;
    return {};
  }
  // The life guard is tested before the captured this is touched, since the popup can raise
  // OnClaim after this object is gone.
  _claimed = popup->OnClaim.Subscribe([life = Life().Guard(), this] {
    if (life) _done = true;
  });
  return Engyn::Ref<UIViewController>(popup);
}
