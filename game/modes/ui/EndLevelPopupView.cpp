/*
 * Opens the popups that close a level, by copying a template from the board's configuration and
 * pushing the copy on the board's stack. ShowPopupStandard stores the board and configuration,
 * then branches on the result; ShowEndLevelPopup works from that stored pair, so it opens nothing
 * until a standard showing has run. ShowGetAnimalPopup takes its board as an argument and leaves
 * the stored pair alone. The popups share PushCopy, which returns an empty reference on failure,
 * so the callers configure only a popup that was really pushed.
 */
#include "game/modes/ui/EndLevelPopupView.hpp"

#include "framework/base/Log.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board-screens/ui/LosePopupController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/GetAnimalPopupController.hpp"
#include "game/model/PlayerModel.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::Base::Log;
using Lanternfold::GUIControl::UIViewController;

namespace {

// The copy of the template pushed on the board's stack, as its popup; none (logged) when a part
// is missing.
template <class T>
Engyn::Ref<T> PushCopy(const BaseBoardController& board, const Engyn::Ref<Engyn::SceneObject>& popupTemplate,
                       const char* what) {
  const auto& stack = board.StackController();
  if (!stack || !popupTemplate) {
    Log::e(std::string("EndLevelPopupHandler: no stack or template for the ") + what);
    return {};
  }
  // The popup is looked up on the copy, not on the template, so that configuring it changes this
  // showing only.
  Engyn::Ref<Engyn::SceneObject> copy = Engyn::Instantiate(popupTemplate);
  Engyn::Ref<T> popup = copy ? copy->GetComponent<T>() : Engyn::Ref<T>();
  if (!popup) {
    Log::e(std::string("EndLevelPopupHandler: the template holds no ") + what);
    return {};
  }
  stack->Push(Engyn::Ref<UIViewController>(popup));
  return popup;
}

}  // namespace

void EndLevelPopupView::ShowPopupStandard(BaseBoardController& board,
                                          const std::shared_ptr<BoardConfigData>& config,
                                          BoardResult result) {
  // Stored for a loss as well as a success, and before the branch, because ShowEndLevelPopup takes
  // no arguments and reads both members.
  _boardController = &board;
  _boardConfig = config;
  if (result == BoardResult::Success) {
    ShowEndLevelPopup();
    return;
  }
  if (auto popup =
          PushCopy<LosePopupController>(board, config ? config->LosePopupPrefab : nullptr, "lose popup"))
    board.ConfigureLevelLosePopup(*popup);
}

void EndLevelPopupView::ShowEndLevelPopup() {
  // The guarded board is empty before the first standard showing; the call then does nothing and
  // logs nothing.
  if (!_boardController) return;
  if (auto popup = PushCopy<EndLevelPopupController>(
          *_boardController, _boardConfig ? _boardConfig->EndLevelPopupPrefab : nullptr, "end-level popup"))
    _boardController->ConfigureEndLevelPopup(*popup);
}

void EndLevelPopupView::ShowGetAnimalPopup(std::function<void()> goOnNextLevel,
                                           BaseBoardController& baseBoardController) {
  const auto& player = baseBoardController.Player();
  const auto& rescue = player ? PlayerCollectionSection::Of(*player).SavingAnimal() : nullptr;
  const auto& config = baseBoardController.Config();
  if (!rescue || !rescue->LastSavingAnimal || !rescue->LastSavingAnimal->AnimalData || !config ||
      !config->GetAnimalPopupPrefab) {
    // Nothing to show, or no template to show it in: go on at once, never leaving the board waiting.
    if (goOnNextLevel) goOnNextLevel();
    return;
  }
  // The continuation is moved only once a popup exists, so the other branch still holds it and can
  // run it when PushCopy fails. After Init, the popup has charge of going on.
  if (auto popup = PushCopy<GetAnimalPopupController>(baseBoardController, config->GetAnimalPopupPrefab,
                                                      "get-animal popup"))
    popup->Init(std::move(goOnNextLevel), &baseBoardController);
  else if (goOnNextLevel)
    goOnNextLevel();
}

void EndLevelPopupView::DoWithEndLevelAndAnimationAction(
    const std::function<void(const EndLevelAndAnimation&)>& action) const {
  // Hands the hook over without running it; the given action decides when to call it and with what
  // continuation.
  if (_endLevelAndAnimationAction && action) action(_endLevelAndAnimationAction);
}
