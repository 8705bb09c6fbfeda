#include "game/board-screens/ui/ShareScreenShotHintPopupController.hpp"

#include "game/shell/ui/SoundPlayer.hpp"

void ShareScreenShotHintPopupController::OnClose() {
  Hide();
  SoundPlayer::Play("btn_close");
}
