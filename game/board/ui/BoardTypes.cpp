#include "game/board/ui/BoardTypes.hpp"

#include "game/board-screens/ui/TextFeedbackController.hpp"
#include "game/board/ui/BoardAnimator.hpp"
#include "game/board/ui/BoardTextFeedbackController.hpp"
#include "game/board/ui/ComboColorController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/ComboFxController.hpp"
#include "game/board/ui/ComboMessagesController.hpp"
#include "game/board/ui/ComboScoreAnimator.hpp"
#include "game/board/ui/ComboScoreController.hpp"
#include "game/board/ui/HintArrowController.hpp"
#include "game/board/ui/LetterSelectorAnimator.hpp"
#include "game/board/ui/TravelPointsComboParticleController.hpp"
#include "game/board/ui/TravelingComboScore.hpp"
#include "game/board/ui/TravelingEventPoints.hpp"
#include "game/progression/ui/DailyGoalPopupController.hpp"
#include "game/progression/ui/DailyGoalProgressPopupController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterBoardTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<ComboController>(registry, 0, "game");
  Engyn::RegisterComponent<ComboScoreController>(registry, 0, "game");
  Engyn::RegisterComponent<ComboScoreAnimator>(registry, 0, "game");
  Engyn::RegisterComponent<ComboFxController>(registry, 0, "game");
  Engyn::RegisterComponent<ComboColorController>(registry, 0, "game");
  Engyn::RegisterComponent<ComboMessagesController>(registry, 0, "game");
  Engyn::RegisterComponent<TravelPointsComboParticleController>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingComboScore>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingEventPoints>(registry, 0, "game");
  Engyn::RegisterComponent<BoardAnimator>(registry, 0, "game");
  Engyn::RegisterComponent<BoardTextFeedbackController>(registry, 0, "game");
  Engyn::RegisterComponent<HintArrowController>(registry, 0, "game");
  // The daily goals' popups the board opens.
  Engyn::RegisterComponent<DailyGoalPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<DailyGoalProgressPopupController>(registry, 0, "game");
}
