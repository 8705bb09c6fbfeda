/*
 * Paints one day cell from a given state and wires its button to selection. Setup fills the cell
 * without raising an event; a later click runs Select, which repaints the cell as chosen and then
 * raises OnSelected. Clearing the formerly chosen cell is left to the listener, through UnSelect.
 */
#include "game/modes/daily/ui/CalendarDayController.hpp"

#include <string>

#include "game/shell/ui/SoundPlayer.hpp"

namespace {

void Show(const Engyn::Ref<Engyn::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void CalendarDayController::SetLabelColor(const Engyn::Color& color) {
  if (_label) _label->SetColor(color);
}

void CalendarDayController::Setup(int32_t day, int32_t stars, bool played, CalendarDayState state,
                                  std::shared_ptr<DailyPuzzleModel> dayPuzzle) {
  if (_label) _label->SetText(std::to_string(day));
  switch (state) {
    case CalendarDayState::UnSelectable:
      SetLabelColor(_unselectableDaysMonthColor);
      Show(_selectable, false);
      break;
    case CalendarDayState::Selectable:
      SetLabelColor(_sameMonthTextColor);
      break;
    case CalendarDayState::Selected:
      SetLabelColor(_sameDayTextColor);
      _selected = true;
      break;
  }
  Show(_playedOnce, played);
  DisplayStars(stars);
  Show(_todayBackground, state == CalendarDayState::Selected);
  Show(_inMonthBackground, state == CalendarDayState::Selectable);
  if (_selectionButton) {
    // Old listeners go first, so a second Setup does not make one click select twice, and an
    // unselectable day ends up with none.
    _selectionButton->OnClick().RemoveAllListeners();
    if (state != CalendarDayState::UnSelectable) {
      // The listener holds the cell weakly, so the button does not keep it alive, and a click
      // after it is gone does nothing.
      Engyn::WeakRef<CalendarDayController> self(Engyn::Ref<CalendarDayController>(this));
      _selectionButton->OnClick().AddListener([self] {
        if (auto day = self.Lock()) day->Select();
      });
    }
  }
  _puzzle = std::move(dayPuzzle);
}

void CalendarDayController::DisplayStars(int32_t starAmount) {
  // An amount of 2 shows the first two stars and hides the third.
  Show(_star1, starAmount > 0);
  Show(_star2, starAmount > 1);
  Show(_star3, starAmount > 2);
}

void CalendarDayController::Select() {
  SetLabelColor(_sameDayTextColor);
  Show(_todayBackground, true);
  Show(_inMonthBackground, false);
  _selected = true;
  SoundPlayer::Play("btn_close");
  // Raised last, so listeners already see IsSelected as true.
  OnSelected.Raise(*this);
}

void CalendarDayController::UnSelect() {
  SetLabelColor(_sameMonthTextColor);
  Show(_todayBackground, false);
  Show(_inMonthBackground, true);
  _selected = false;
}
