#include "game/board/ui/BoardTypes.hpp"

#include "game/board-screens/ui/TextFeedbackController.hpp"
#include "game/board/ui/BoardAnimator.hpp"
#include "game/board/ui/BoardTextFeedbackController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/LetterSelectorAnimator.hpp"
#include "game/progression/ui/DailyGoalPopupController.hpp"
#include "game/progression/ui/DailyGoalProgressPopupController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterBoardTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<ComboController>(registry, 0, "game");
  Engyn::RegisterComponent<BoardAnimator>(registry, 0, "game");
  Engyn::RegisterComponent<BoardTextFeedbackController>(registry, 0, "game");
  // The daily goals' popups the board opens.
  Engyn::RegisterComponent<DailyGoalPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<DailyGoalProgressPopupController>(registry, 0, "game");
}
