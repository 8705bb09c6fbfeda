/*
 * Fills the lose popup and turns its two buttons into board exits. Init must come first: it stores
 * the board and the UI stack that the handlers use, and both handlers skip the level change when
 * the board or its scene controller is missing.
 */
#include "game/board-screens/ui/LosePopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"

using Lanternfold::GUIControl::UIStackController;

void LosePopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<LosePopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.WeakField(&LosePopupController::_stackController, OptionalDependency());
}

void LosePopupController::Init(BaseBoardController* baseBoardController, const std::string& loseTid) {
  SoundPlayer::Play("sfx_stinger_negative_01");
  if (_loseDescriptionLabel) _loseDescriptionLabel->SetTextKey(loseTid);
  _baseBoardController = baseBoardController;
  // Cleared before the injection, so a stack from an earlier Init cannot linger.
  _stackController = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
}

void LosePopupController::Replay() {
  SoundPlayer::Play("btn_main");
  Hide();
  if (_baseBoardController && _baseBoardController->BoardSceneController())
    _baseBoardController->BoardSceneController()->Exits.TryToReplayCurrentLevel();
}

void LosePopupController::Exit() {
  SoundPlayer::Play("btn_close");
  // The stack is held weakly; when it is gone the pop is skipped and the level is still quit.
  if (auto stack = _stackController.Lock()) stack->PopImmediate();
  if (_baseBoardController && _baseBoardController->BoardSceneController())
    _baseBoardController->BoardSceneController()->Exits.QuitLevelWithoutRemovingLives();
}
