#include "game/progression/ui/ProgressionUiTypes.hpp"

#include "game/progression/ui/AchievementsListScreenController.hpp"
#include "game/progression/ui/DailyGoalButtonController.hpp"
#include "game/progression/ui/DailyGoalPopupController.hpp"
#include "game/progression/ui/DailyGoalProgressPopupController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterProgressionUiTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<AchievementsListScreenController>(registry, 0, "game");
  Engyn::RegisterComponent<DailyGoalPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<DailyGoalProgressPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<DailyGoalButtonController>(registry, 0, "game");
}
