/*
 * Enters the scene components of the daily puzzle, its calendar and trivia in the type registry it
 * is given, so that templates can hold them. It keeps no state of its own.
 */
#include "game/modes/ui/ModesTypes.hpp"

#include "game/modes/daily/ui/CalendarButtonController.hpp"
#include "game/modes/daily/ui/CalendarButtonSpawner.hpp"
#include "game/modes/daily/ui/CalendarController.hpp"
#include "game/modes/daily/ui/CalendarDayController.hpp"
#include "game/modes/daily/ui/CalendarStickersController.hpp"
#include "game/modes/daily/ui/CalendarViewFiller.hpp"
#include "game/modes/daily/ui/DailyPuzzleEndLevelPopupController.hpp"
#include "game/modes/daily/ui/DailyPuzzleGoalController.hpp"
#include "game/modes/daily/ui/TravelingDailyPuzzleGoal.hpp"
#include "game/modes/trivia/ui/TriviaEndLevelPopupController.hpp"
#include "game/modes/trivia/ui/TriviaPayOrVideoPopupController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

// A component added to one of these modes needs its own call here and its header included above,
// since the class is a template argument. The calls differ only in that class; the other arguments
// are the same throughout.
void RegisterModesTypes(Engyn::TypeRegistry& registry) {
  // The daily puzzle.
  Engyn::RegisterComponent<DailyPuzzleEndLevelPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<DailyPuzzleGoalController>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingDailyPuzzleGoal>(registry, 0, "game");
  // Its calendar.
  Engyn::RegisterComponent<CalendarButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<CalendarButtonSpawner>(registry, 0, "game");
  Engyn::RegisterComponent<CalendarController>(registry, 0, "game");
  Engyn::RegisterComponent<CalendarViewFiller>(registry, 0, "game");
  Engyn::RegisterComponent<CalendarDayController>(registry, 0, "game");
  Engyn::RegisterComponent<CalendarStickersController>(registry, 0, "game");
  // Trivia's popups.
  Engyn::RegisterComponent<TriviaEndLevelPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<TriviaPayOrVideoPopupController>(registry, 0, "game");
}
