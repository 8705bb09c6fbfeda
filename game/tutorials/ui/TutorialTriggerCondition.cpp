/*
 * Answers, for each kind of condition, whether a loaded level or a validated word may start a
 * tutorial. The trigger asks through the two virtual methods, and a single NO stops the launch.
 * Most conditions only read state, but the failed collectible one can also mark its tutorial as
 * completed.
 */
#include "game/tutorials/ui/TutorialTriggerCondition.hpp"

#include <algorithm>

#include "game/board-screens/ICollectible.hpp"
#include "game/board/TileBoardHelper.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/NormalBoardController.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/modes/daily/ui/DailyPuzzleBoardController.hpp"
#include "game/tutorials/ui/TutorialTrigger.hpp"

// NO by default, so a condition that does not handle words blocks a launch on a word event for its
// whole trigger.
CanLaunchTutorial TutorialTriggerCondition::OnWordValidated(WordValidationResult, PlayerModel*,
                                                            BaseBoardController*) {
  return CanLaunchTutorial::NO;
}

// The same default for level loading: a trigger launches there only if each of its conditions
// handles that event.
CanLaunchTutorial TutorialTriggerCondition::OnLevelLoaded(BaseBoardController*, const LevelModel*) {
  return CanLaunchTutorial::NO;
}

CanLaunchTutorial BonusWordCompleted::OnWordValidated(WordValidationResult result, PlayerModel*,
                                                      BaseBoardController*) {
  return result == WordValidationResult::InBonus ? CanLaunchTutorial::YES : CanLaunchTutorial::NO;
}

// Serves two opposite cases through _allCompleted. With an amount of 10, a count of 10 answers YES
// when the flag is true, and a count of 7 answers YES when it is false.
CanLaunchTutorial AllBonusWordCompleted::OnWordValidated(WordValidationResult, PlayerModel* playerModel,
                                                         BaseBoardController*) {
  if (!playerModel) return CanLaunchTutorial::NO;
  const int64_t count =
      QPResourcesUtils::GetResource(playerModel, QPResourcesUtils::ResourceType::BONUS_WORD);
  const bool equal = count == static_cast<int64_t>(playerModel->BonusWords.BonusWordsAmountToChange());
  return equal == _allCompleted ? CanLaunchTutorial::YES : CanLaunchTutorial::NO;
}

CanLaunchTutorial DailyPuzzleLaunched::OnLevelLoaded(BaseBoardController* boardController,
                                                     const LevelModel*) {
  // The controller's type tells the mode; a null controller fails the cast and gives NO.
  return dynamic_cast<DailyPuzzleBoardController*>(boardController) ? CanLaunchTutorial::YES
                                                                    : CanLaunchTutorial::NO;
}

CanLaunchTutorial FindCollectible::OnLevelLoaded(BaseBoardController* boardController, const LevelModel*) {
  if (!boardController) return CanLaunchTutorial::NO;
  bool found = false;
  // The callback only notes that a tile was found, and stays uncalled when the board has no such
  // collectible.
  TileBoardHelper::WithFirstCollectible(_type, boardController->Model(),
                                        [&found](const TileBoardHelper::TileRef&) { found = true; });
  return found ? CanLaunchTutorial::YES : CanLaunchTutorial::NO;
}

CanLaunchTutorial LevelBasedTutorialTriggerCondition::OnLevelLoaded(BaseBoardController* boardController,
                                                                    const LevelModel* level) {
  // Restricted to the normal board, so a level with the same number in another mode does not
  // match.
  if (!dynamic_cast<NormalBoardController*>(boardController) || !level) return CanLaunchTutorial::NO;
  // An exact match despite the field's name: with 5, level 5 answers YES and level 6 answers NO.
  return level->Level() == _minLevel ? CanLaunchTutorial::YES : CanLaunchTutorial::NO;
}

// Answers YES when a word was neither on the board nor a bonus and the first collectible's tile is
// still hidden. Further collectibles of the type are not looked at.
CanLaunchTutorial CollectibleFailedToCollectTutorialTriggerCondition::OnWordValidated(
    WordValidationResult result, PlayerModel* playerModel, BaseBoardController* boardController) {
  if (!boardController) return CanLaunchTutorial::NO;
  const auto collectibles = boardController->Model().GetAllCollectibles(_type);
  if (collectibles.empty() || !collectibles.front()) return CanLaunchTutorial::NO;
  Engyn::Ref<TileState> tile = collectibles.front()->GetTile();
  if (!tile) return CanLaunchTutorial::NO;
  // Tested before the word's result, because a tile already marked means the player has reached
  // the collectible and the tutorial is no longer needed.
  if (tile->IsMarkedForReveal()) {
    // Reached with a word: counted as done, once (the saved list is a set).
    if (playerModel && _tutorialTrigger) {
      auto& completed = playerModel->Profile.TriggeredTutorialsCompleted();
      const std::string name =
          Lanternfold::Utils::EnumUtils<TriggeredTutorialType>::GetName(_tutorialTrigger->TutorialType());
      // The search keeps the name unique, as this branch can run again for later words while the
      // tile stays marked.
      if (std::find(completed.begin(), completed.end(), name) == completed.end()) completed.push_back(name);
    }
    return CanLaunchTutorial::NO;
  }
  // A successful word or a letter already revealed is no failed attempt, so the tutorial waits for
  // a later word.
  if (result == WordValidationResult::InBoard || result == WordValidationResult::InBonus ||
      tile->IsLetterRevealed())
    return CanLaunchTutorial::NO;
  return CanLaunchTutorial::YES;
}
