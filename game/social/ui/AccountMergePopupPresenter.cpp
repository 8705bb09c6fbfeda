/*
 * Puts the merge popup on the screen stack and tells whether a title screen is there to carry it.
 * Both methods look the stack up at each call, and without one they answer false or an empty
 * reference.
 */
#include "game/social/ui/AccountMergePopupPresenter.hpp"

#include <utility>

#include "framework/gui/UIStackController.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/ui/AccountMergePopupController.hpp"

namespace {

// The screen stack, looked up at each use: it belongs to the GUI, made after the linking.
std::shared_ptr<Lanternfold::GUIControl::UIStackController> Stack() {
  return RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>();
}

}  // namespace

// One stacked main menu must be both loaded and done with its side buttons. Nodes that are null or
// have no controller are skipped.
bool AccountMergePopupPresenter::TitleReady() {
  auto stack = Stack();
  if (!stack) return false;
  for (const auto& node : stack->Stack()) {
    auto* title =
        node && node->Controller ? dynamic_cast<MainMenuController*>(node->Controller.Get()) : nullptr;
    if (title && title->Loaded() && title->SideButtons.ButtonsReady()) return true;
  }
  return false;
}

Engyn::Ref<Engyn::Component> AccountMergePopupPresenter::ShowMergePopup(
    const std::shared_ptr<PlayerModel>& localData,
    const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& remoteData,
    Lanternfold::Login::ConfirmBackLinkDelegate callback) {
  auto stack = Stack();
  // The callback is not called on this path: the empty reference tells the caller that no choice
  // will come.
  if (!stack || !_template) return {};
  // The setup lambda captures by reference and moves the callback away, so it may run only once
  // and only during this call.
  Engyn::Ref<AccountMergePopupController> popup =
      UIStackControllerExtension::InstantiateAndPushView<AccountMergePopupController>(
          *stack, _template,
          [&](AccountMergePopupController& p) { p.Init(localData, remoteData, std::move(callback)); }, true);
  return Engyn::Ref<Engyn::Component>(popup);
}
