#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "game/board/WordRules.hpp"
#include "game/tutorials/TriggeredTutorialType.hpp"
// The steps' types, complete: a screen made by code (AddComponent) reads the manager's fields.
#include "game/tutorials/ui/BonusWordTutorial.hpp"
#include "game/tutorials/ui/CoinsWordTutorial.hpp"
#include "game/tutorials/ui/DailyPuzzleTutorial.hpp"
#include "game/tutorials/ui/SelectLetterTutorialStep.hpp"
#include "game/tutorials/ui/SimpleTutorialSteps.hpp"
#include "game/tutorials/ui/TutorialStep.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class SceneObject;
}
class BaseBoardController;
class BoardSceneController;
class LevelModel;
class PlayerModel;
class TutorialTrigger;

// The level screen's board tutorials: one trigger per tutorial (its step, its conditions), asked
// at the level's start and after every validated word; the first whose conditions all hold
// starts its step, and at most one step runs. A finished tutorial is recorded by name in the
// player's save and never offered again. It also shows the booster buttons by the player's
// highest level.
class BoardTutorialManager : public Engyn::Behaviour {
  ENGYN_TYPE(BoardTutorialManager, (Engyn::Behaviour))
 public:
  static constexpr const char* _kMinLevelForShuffleKey = "min_level_for_shuffle";
  static constexpr const char* _kMinLevelForHintKey = "min_level_for_hint";
  static constexpr const char* _kMinLevelForSelectHintKey = "min_level_for_select_hint";
  static constexpr const char* _kMinLevelForLightingKey = "min_level_for_lighting";
  static constexpr const char* _kMinLevelForHelpKey = "min_level_for_help";
  static constexpr const char* _kMinLevelForFirstHandKey = "first_hand_tutorial_level";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_firstLevelHandTutorial", _firstLevelHandTutorial);
    v("_shuffleTutorial", _shuffleTutorial);
    v("_hintBoosterTutorial", _hintBoosterTutorial);
    v("_socialHelpTutorial", _socialHelpTutorial);
    v("_lightningBoosterTutorial", _lightningBoosterTutorial);
    v("_bonusWordTutorial", _bonusWordTutorial);
    v("_selectHintTutorial", _selectHintTutorial);
    v("_coinsWordTutorial", _coinsWordTutorial);
    v("_dailyPuzzleTutorial", _dailyPuzzleTutorial);
    v("_bombDissolveFailedTutorial", _bombDissolveFailedTutorial);
    v("_specialTileTutorial", _specialTileTutorial);
    v("_shuffleButton", _shuffleButton);
    v("_hintButton", _hintButton);
    v("_selectHintButton", _selectHintButton);
    v("_lightingButton", _lightingButton);
    v("_helpButton", _helpButton);
  }

  BoardTutorialManager();
  ~BoardTutorialManager() override;

  void Init(BaseBoardController* boardController, const Engyn::Ref<BoardSceneController>& boardScene);
  // Each booster button shown exactly when the player's highest level reaches its minimum.
  void OnLevelLoaded();
  // No board tutorial is bound to a level number: they all start through triggers.
  bool HasTutorial(const LevelModel* /*level*/) const { return false; }
  void OnLevelInitialized(const LevelModel* level);
  bool IsTutorialRunning() const { return static_cast<bool>(_currentStep); }
  void OnWordValidated(WordValidationResult result, bool userWritten, const std::string& word);
  // The level ended (or the next starts): the running step hears of it; only its completion frees
  // the manager.
  void EndCurrentStep();

  BaseBoardController* BoardController() const { return _boardController; }
  const Engyn::Ref<TutorialStep>& CurrentStep() const { return _currentStep; }
  // The registered triggers' kinds, in order.
  std::vector<TriggeredTutorialType> RegisteredTypes() const;
  int32_t MinLevelForShuffle() const { return _minLevelForShuffle; }
  int32_t MinLevelForHint() const { return _minLevelForHint; }
  int32_t MinLevelForSelectHint() const { return _minLevelForSelectHint; }
  int32_t MinLevelForLighting() const { return _minLevelForLighting; }
  int32_t MinLevelForHelp() const { return _minLevelForHelp; }

 protected:
  void OnDestroy() override;

 private:
  using TriggerPtr = std::shared_ptr<TutorialTrigger>;

  // False when the trigger has no step to play (it is not registered then).
  bool TryRegisterTriggeredTutorial(const TriggerPtr& trigger);
  bool LaunchTriggeredTutorial(TutorialStep& step);
  void TryLaunchOnLevelLoadedTutorial(const LevelModel* level);
  void OnTutorialCompleted(const TutorialTrigger& trigger);
  // A level-based trigger for the tutorial global `key`.
  TriggerPtr LevelTrigger(TriggeredTutorialType type, const Engyn::Ref<TutorialStep>& step,
                          const char* key) const;
  // 0 when the key is missing (named in `missing`) or not a number.
  int32_t ReadLevel(const char* key, std::vector<std::string>& missing) const;
  void TakeHintLock();
  void ReleaseHintLock();
  void RestoreCollectibleSpawner();
  // Walks the triggers by index; ends once one launched or the list changed under it.
  template <class Ask>
  void WalkTriggers(Ask ask);

  // Steps and buttons set in the scene (the first-hand, special-tile and failed bomb's fields take
  // any step kind; the special-tile initializers refuse another).
  Engyn::Ref<TutorialStep> _firstLevelHandTutorial;
  Engyn::Ref<SimpleArrowButtonClickTutorialStep> _shuffleTutorial;
  Engyn::Ref<SimpleArrowButtonClickTutorialStep> _hintBoosterTutorial;
  Engyn::Ref<SimpleArrowButtonClickTutorialStep> _socialHelpTutorial;
  Engyn::Ref<SimpleArrowButtonClickTutorialStep> _lightningBoosterTutorial;
  Engyn::Ref<BonusWordTutorial> _bonusWordTutorial;
  Engyn::Ref<SelectLetterTutorialStep> _selectHintTutorial;
  Engyn::Ref<CoinsWordTutorial> _coinsWordTutorial;
  Engyn::Ref<DailyPuzzleTutorial> _dailyPuzzleTutorial;
  Engyn::Ref<TutorialStep> _bombDissolveFailedTutorial;
  Engyn::Ref<TutorialStep> _specialTileTutorial;
  Engyn::Ref<Engyn::SceneObject> _shuffleButton;
  Engyn::Ref<Engyn::SceneObject> _hintButton;
  Engyn::Ref<Engyn::SceneObject> _selectHintButton;
  Engyn::Ref<Engyn::SceneObject> _lightingButton;
  Engyn::Ref<Engyn::SceneObject> _helpButton;

  // Set at Init.
  Guarded<::BaseBoardController> _boardController;
  Engyn::WeakRef<BoardSceneController> _boardScene;
  std::shared_ptr<PlayerModel> _player;
  int32_t _minLevelForShuffle = 0;
  int32_t _minLevelForHint = 0;
  int32_t _minLevelForSelectHint = 0;
  int32_t _minLevelForLighting = 0;
  int32_t _minLevelForHelp = 0;
  int32_t _minLevelForFirstHand = 0;

  std::vector<TriggerPtr> _tutorialTriggers;
  // Bumped whenever a trigger leaves the list, so a walk over it knows.
  uint64_t _triggersVersion = 0;
  // The level of the last OnLevelInitialized, for the duration of that call; its number after.
  const LevelModel* _currentLevel = nullptr;
  Engyn::Ref<TutorialStep> _currentStep;
  bool _hintLocked = false;
  bool _initialized = false;
  Engyn::Subscription _levelSucceeded;
  Engyn::Subscription _levelFailed;
  Engyn::Subscription _wordValidated;
};
