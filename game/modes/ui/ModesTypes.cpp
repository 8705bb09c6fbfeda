#include "game/modes/ui/ModesTypes.hpp"

#include "game/modes/daily/ui/DailyPuzzleEndLevelPopupController.hpp"
#include "game/modes/daily/ui/DailyPuzzleGoalController.hpp"
#include "game/modes/daily/ui/TravelingDailyPuzzleGoal.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterModesTypes(Engyn::TypeRegistry& registry) {
  // The daily puzzle.
  Engyn::RegisterComponent<DailyPuzzleEndLevelPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<DailyPuzzleGoalController>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingDailyPuzzleGoal>(registry, 0, "game");
}
