#pragma once
#include <string>

#include "game/board/WordRules.hpp"
#include "game/model/BaseCollectibleModel.hpp"
#include "game/tutorials/TriggeredTutorialType.hpp"

class BaseBoardController;
class LevelModel;
class PlayerModel;
class TutorialTrigger;

// One rule of a board tutorial's trigger; each kind answers one of the two events, the other
// answers NO.
class TutorialTriggerCondition {
 public:
  virtual ~TutorialTriggerCondition() = default;
  virtual CanLaunchTutorial OnWordValidated(WordValidationResult result, PlayerModel* playerModel,
                                            BaseBoardController* boardController);
  virtual CanLaunchTutorial OnLevelLoaded(BaseBoardController* boardController, const LevelModel* level);
  void SetTrigger(TutorialTrigger* trigger) { _tutorialTrigger = trigger; }

 protected:
  // The trigger owns its conditions.
  TutorialTrigger* _tutorialTrigger = nullptr;
};

// A bonus word was found.
class BonusWordCompleted : public TutorialTriggerCondition {
 public:
  CanLaunchTutorial OnWordValidated(WordValidationResult result, PlayerModel*, BaseBoardController*) override;
};

// The bonus-word count against the amount that fills the jar: differing, or (with allCompleted) equal.
class AllBonusWordCompleted : public TutorialTriggerCondition {
 public:
  explicit AllBonusWordCompleted(bool allCompleted) : _allCompleted(allCompleted) {}
  CanLaunchTutorial OnWordValidated(WordValidationResult result, PlayerModel* playerModel,
                                    BaseBoardController*) override;

 private:
  bool _allCompleted;
};

// The board is the puzzle of the day's.
class DailyPuzzleLaunched : public TutorialTriggerCondition {
 public:
  CanLaunchTutorial OnLevelLoaded(BaseBoardController* boardController, const LevelModel* level) override;
};

// Some tile of the board carries an item of the kind.
class FindCollectible : public TutorialTriggerCondition {
 public:
  explicit FindCollectible(BaseCollectibleModel::CollectibleType type) : _type(type) {}
  CanLaunchTutorial OnLevelLoaded(BaseBoardController* boardController, const LevelModel* level) override;

 private:
  BaseCollectibleModel::CollectibleType _type;
};

// A campaign-like board on the level whose number is the tutorial global `minLevel` (read when
// the condition is made; a missing key reads 0, which no level has).
class LevelBasedTutorialTriggerCondition : public TutorialTriggerCondition {
 public:
  LevelBasedTutorialTriggerCondition(std::string minLevelKey, int32_t minLevel)
      : _minLevelKey(std::move(minLevelKey)), _minLevel(minLevel) {}
  CanLaunchTutorial OnLevelLoaded(BaseBoardController* boardController, const LevelModel* level) override;
  const std::string& MinLevelKey() const { return _minLevelKey; }

 private:
  std::string _minLevelKey;
  int32_t _minLevel;
};

// A word that did not reach the board's first item of the kind while it still waits; once a
// found word reveals its tile, the tutorial counts as done.
class CollectibleFailedToCollectTutorialTriggerCondition : public TutorialTriggerCondition {
 public:
  explicit CollectibleFailedToCollectTutorialTriggerCondition(BaseCollectibleModel::CollectibleType type)
      : _type(type) {}
  CanLaunchTutorial OnWordValidated(WordValidationResult result, PlayerModel* playerModel,
                                    BaseBoardController* boardController) override;

 private:
  BaseCollectibleModel::CollectibleType _type;
};
