/*
 * Gives the label the text key for a weekday number; without a label, Setup does nothing and
 * DayNameLabel returns an empty reference.
 */
#include "game/map/ui/WeekDayController.hpp"

#include "game/shell/DateLocalizationUtils.hpp"

void WeekDayController::Setup(int weekDay) {
  if (_label) _label->SetTextKey(DateLocalizationUtils::GetWeekDayTid(weekDay));
}

Engyn::Ref<Engyn::TextLabel> WeekDayController::DayNameLabel() const {
  return _label ? _label->Label() : Engyn::Ref<Engyn::TextLabel>();
}
