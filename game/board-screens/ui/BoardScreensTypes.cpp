#include "game/board-screens/ui/BoardScreensTypes.hpp"

#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board-screens/ui/ScoreWidget.hpp"
#include "game/board-screens/ui/TextFeedbackAnimator.hpp"
#include "game/board-screens/ui/TextFeedbackController.hpp"
#include "game/board-screens/ui/TravelingBonusWord.hpp"
#include "game/board-screens/ui/TravelingCoin.hpp"
#include "game/board-screens/ui/TravelingScalingElement.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterBoardScreensTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<TravelingScalingElement>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingCoin>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingBonusWord>(registry, 0, "game");
  Engyn::RegisterComponent<TextFeedbackAnimator>(registry, 0, "game");
  Engyn::RegisterComponent<TextFeedbackController>(registry, 0, "game");
  Engyn::RegisterComponent<ScoreWidget>(registry, 0, "game");
  Engyn::RegisterComponent<PowerUpButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<MessageSystemController>(registry, 0, "game");
}
