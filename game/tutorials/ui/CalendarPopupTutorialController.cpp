/*
 * Loads the calendar popup's controller from its template and plays the close sound before the
 * base class closes the view.
 */
#include "game/tutorials/ui/CalendarPopupTutorialController.hpp"

#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<CalendarPopupTutorialController> CalendarPopupTutorialController::LoadPrefab() {
  return Engyn::Resources::Load<CalendarPopupTutorialController>(TemplateName);
}

void CalendarPopupTutorialController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}
