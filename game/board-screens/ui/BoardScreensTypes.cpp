/*
 * Makes the board screens' components known to the type registry it is given, one call for each
 * component class. RegisterBoardScreensTypes runs straight through with no condition and keeps no
 * state of its own; all it produces goes into the registry. Every call passes the same 0 and the
 * same "game", so the entries differ in their component type alone. The list is written by hand: a
 * class gets its entry from this function only through a line of its own, with its header included
 * above.
 */
#include "game/board-screens/ui/BoardScreensTypes.hpp"

#include "game/board-screens/ui/BagCollectible.hpp"
#include "game/board-screens/ui/BombCollectible.hpp"
#include "game/board-screens/ui/BonusWordsPopupController.hpp"
#include "game/board-screens/ui/BonusWordsPopupTutorialController.hpp"
#include "game/board-screens/ui/BonusWordsScrollGrid.hpp"
#include "game/board-screens/ui/CollectibleAnimator.hpp"
#include "game/board-screens/ui/CollectibleBehaviour.hpp"
#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board-screens/ui/CustomTravelParticleController.hpp"
#include "game/board-screens/ui/DictionaryViewController.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board-screens/ui/EndLevelPortraitWidget.hpp"
#include "game/board-screens/ui/EndLevelProgressBarWidget.hpp"
#include "game/board-screens/ui/EndLevelStarWidgetController.hpp"
#include "game/board-screens/ui/ExtraScoreCollectible.hpp"
#include "game/board-screens/ui/FeatureCollectible.hpp"
#include "game/board-screens/ui/LosePopupController.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board-screens/ui/ObtainedStarsWidget.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board-screens/ui/PowerUpCollectible.hpp"
#include "game/board-screens/ui/ReplayLevelPopup.hpp"
#include "game/board-screens/ui/ResourceCollectible.hpp"
#include "game/board-screens/ui/ScoreWidget.hpp"
#include "game/board-screens/ui/ShareScreenShotHintPopupController.hpp"
#include "game/board-screens/ui/SquirrelCollectible.hpp"
#include "game/board-screens/ui/StarCollectible.hpp"
#include "game/board-screens/ui/TextFeedbackAnimator.hpp"
#include "game/board-screens/ui/TextFeedbackController.hpp"
#include "game/board-screens/ui/TimeLeftController.hpp"
#include "game/board-screens/ui/TravelParticleController.hpp"
#include "game/board-screens/ui/TravelingBonusWord.hpp"
#include "game/board-screens/ui/TravelingCoin.hpp"
#include "game/board-screens/ui/TravelingExtraScoreMultiplayer.hpp"
#include "game/board-screens/ui/TravelingFeatureCollectible.hpp"
#include "game/board-screens/ui/TravelingLetterBlocked.hpp"
#include "game/board-screens/ui/TravelingLetterHint.hpp"
#include "game/board-screens/ui/TravelingLetterMultiplayer.hpp"
#include "game/board-screens/ui/TravelingLetterNormal.hpp"
#include "game/board-screens/ui/TravelingScalingElement.hpp"
#include "game/board-screens/ui/WordDefinitionCellView.hpp"
#include "game/board-screens/ui/WordsDefinitionsScroll.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterBoardScreensTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<LosePopupController>(registry, 0, "game");
  Engyn::RegisterComponent<ShareScreenShotHintPopupController>(registry, 0, "game");
  // The spawner stands apart from the collectibles themselves, which follow further down, after
  // their animator and their base.
  Engyn::RegisterComponent<CollectibleSpawner>(registry, 0, "game");
  // The travelling elements are listed one by one: each concrete class has its own entry, and
  // registering one does not bring in another.
  Engyn::RegisterComponent<TravelingScalingElement>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingCoin>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingBonusWord>(registry, 0, "game");
  Engyn::RegisterComponent<TextFeedbackAnimator>(registry, 0, "game");
  Engyn::RegisterComponent<TextFeedbackController>(registry, 0, "game");
  Engyn::RegisterComponent<ScoreWidget>(registry, 0, "game");
  Engyn::RegisterComponent<PowerUpButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<MessageSystemController>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingLetterNormal>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingLetterHint>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingLetterMultiplayer>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingLetterBlocked>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingExtraScoreMultiplayer>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingFeatureCollectible>(registry, 0, "game");
  // Both particle controllers have an entry. BagCollectible holds its burst as a
  // CustomTravelParticleController, while the callback at the end of a flight receives a
  // TravelParticleController.
  Engyn::RegisterComponent<TravelParticleController>(registry, 0, "game");
  Engyn::RegisterComponent<CustomTravelParticleController>(registry, 0, "game");
  Engyn::RegisterComponent<TimeLeftController>(registry, 0, "game");
  Engyn::RegisterComponent<EndLevelPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<EndLevelStarWidgetController>(registry, 0, "game");
  Engyn::RegisterComponent<ObtainedStarsWidget>(registry, 0, "game");
  Engyn::RegisterComponent<EndLevelProgressBarWidget>(registry, 0, "game");
  Engyn::RegisterComponent<EndLevelPortraitWidget>(registry, 0, "game");
  Engyn::RegisterComponent<ReplayLevelPopup>(registry, 0, "game");
  Engyn::RegisterComponent<DictionaryViewController>(registry, 0, "game");
  Engyn::RegisterComponent<CollectibleAnimator>(registry, 0, "game");
  // The base has an entry of its own, placed ahead of the collectibles. BagCollectible and
  // BombCollectible both name it as their base in ENGYN_TYPE, and both hand their visitor on to
  // its Fields before adding their own members.
  Engyn::RegisterComponent<CollectibleBehaviour>(registry, 0, "game");
  // The names given in a class's Fields, such as "_coinSprite" here, are strings apart from the
  // C++ members: renaming a member leaves the string as it was, so the two have to be changed with
  // care.
  Engyn::RegisterComponent<BagCollectible>(registry, 0, "game");
  Engyn::RegisterComponent<ResourceCollectible>(registry, 0, "game");
  Engyn::RegisterComponent<PowerUpCollectible>(registry, 0, "game");
  Engyn::RegisterComponent<ExtraScoreCollectible>(registry, 0, "game");
  Engyn::RegisterComponent<FeatureCollectible>(registry, 0, "game");
  // The bomb's Fields covers its clips and badge settings. Its running state, such as the extra
  // tries and the defusing flag, is not listed there.
  Engyn::RegisterComponent<BombCollectible>(registry, 0, "game");
  Engyn::RegisterComponent<SquirrelCollectible>(registry, 0, "game");
  Engyn::RegisterComponent<StarCollectible>(registry, 0, "game");
  Engyn::RegisterComponent<WordsDefinitionsScroll>(registry, 0, "game");
  Engyn::RegisterComponent<WordDefinitionCellView>(registry, 0, "game");
  // BonusWordsPopupController::LoadTemplate asks a loaded scene object for this component by its
  // type, and returns an empty reference when the object does not carry it.
  Engyn::RegisterComponent<BonusWordsPopupController>(registry, 0, "game");
  // Registered separately from the popup, which holds the tutorial as a component on an object of
  // its own and switches that object on and off.
  Engyn::RegisterComponent<BonusWordsPopupTutorialController>(registry, 0, "game");
  Engyn::RegisterComponent<BonusWordsScrollGrid>(registry, 0, "game");
}
