#include "game/board/ui/BoardSceneController.hpp"

#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board-screens/ui/TimeLeftController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardBackgroundLoader.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

BoardSceneController::BoardSceneController() = default;
BoardSceneController::~BoardSceneController() {
  KillUnblocking();
}

void BoardSceneController::HintPowerUp() {}
void BoardSceneController::SuperHintPowerUp() {}
void BoardSceneController::SelectLetterPowerUp() {}

void BoardSceneController::KillUnblocking() {
  if (_unblockingBoard) {
    _unblockingBoard->Kill();
    _unblockingBoard.reset();
  }
}

void BoardSceneController::SetBlockerAlpha(float alpha) {
  if (!_blockingImage) return;
  Engyn::Color color = _blockingImage->GetColor();
  color.a = alpha;
  _blockingImage->SetColor(color);
}

void BoardSceneController::BlockBoard() {
  KillUnblocking();
  if (!_blockingImage) return;
  _blockingImage->GetSceneObject().SetActive(true);
  SetBlockerAlpha(kBlockerMaxAlpha);
}

void BoardSceneController::BlockBoard(float duration) {
  if (!_blockingImage) return;
  _blockingImage->GetSceneObject().SetActive(true);
  Engyn::tween::Fade(*_blockingImage, kBlockerMaxAlpha, duration);
}

void BoardSceneController::BlockBoard(float /*duration*/, float alpha) {
  KillUnblocking();
  if (!_blockingImage) return;
  _blockingImage->GetSceneObject().SetActive(true);
  SetBlockerAlpha(alpha);
}

void BoardSceneController::UnblockBoard() {
  if (_blockingImage) _blockingImage->GetSceneObject().SetActive(false);
}

void BoardSceneController::UnblockBoard(float duration) {
  if (!_blockingImage) return;
  KillUnblocking();
  Engyn::Ref<Engyn::Image> blocker = _blockingImage;
  _unblockingBoard = Engyn::tween::Fade(*_blockingImage, 0.f, duration);
  _unblockingBoard->OnComplete([blocker] {
    if (blocker) blocker->GetSceneObject().SetActive(false);
  });
}

void BoardSceneController::FailLevel() {
  if (const auto player = RootServices::TryResolve<PlayerModel>()) player->DeleteSavedLevel();
}

bool BoardSceneController::IsTrivialMode() const {
  return false;
}

bool BoardSceneController::CanAddExternalPopup() const {
  return _externalPopups.empty();
}

bool BoardSceneController::TryAddExternalPopup(
    const std::function<Engyn::Ref<UIViewController>()>& pushExternalPopup) {
  if (!CanAddExternalPopup() || !pushExternalPopup) return false;
  Engyn::Ref<UIViewController> popup = pushExternalPopup();
  if (!popup) return false;
  _externalPopups.push_back(popup);
  return true;
}

void BoardSceneController::Update() {
  _onSceneUpdate.Raise();
}
