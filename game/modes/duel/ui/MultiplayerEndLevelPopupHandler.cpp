/*
 * Puts the duel's result popup on the board's screen stack, using the template from the board's
 * config. The stack, a template carrying the popup's component and the match are all needed; if
 * one is missing, the call logs an error and shows nothing.
 */
#include "game/modes/duel/ui/MultiplayerEndLevelPopupHandler.hpp"

#include "framework/base/Log.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/multiplayer/ui/MultiplayerEndLevelPopupController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void MultiplayerEndLevelPopupView::ShowPopup(BaseBoardController& baseBoardController,
                                             const std::shared_ptr<BoardConfigData>& config, BoardResult) {
  const auto& stack = baseBoardController.StackController();
  Engyn::Ref<Engyn::SceneObject> popupTemplate = config ? config->MultiplayerEndLevelPopupPrefab : nullptr;
  auto templateView =
      popupTemplate ? popupTemplate->GetComponent<MultiplayerEndLevelPopupController>() : nullptr;
  if (!stack || !templateView || !_matchInfo) {
    Lanternfold::Base::Log::e(
        "MultiplayerEndLevelPopupView: no stack or template for the duel's result popup");
    return;
  }
  // The top bar is not among the required parts: the popup is pushed whatever this cast gives.
  auto topBar = Engyn::RefCast<TopBarView>(baseBoardController.Layout.TopBarView());
  UIStackControllerExtension::InstantiateAndPushView<MultiplayerEndLevelPopupController>(
      *stack, templateView, [&](MultiplayerEndLevelPopupController& popup) {
        popup.Init(_matchInfo, &baseBoardController, topBar);
      });
}
