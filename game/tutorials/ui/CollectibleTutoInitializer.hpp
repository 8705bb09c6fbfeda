#pragma once
#include <string>

#include "framework/base/Liveness.hpp"
#include "game/model/BaseCollectibleModel.hpp"
#include "game/tutorials/ui/ITutorialInitializer.hpp"

class BaseBoardController;

// Points the special-tile tutorial at the board's first item of one kind, with its explanation
// and its mode (the forced word or not).
class CollectibleTutoInitializer : public ITutorialInitializer {
 public:
  CollectibleTutoInitializer(BaseBoardController* boardController,
                             BaseCollectibleModel::CollectibleType collectibleType, std::string tutoTid,
                             bool forceWord);
  // Throws InvalidCastError for a step that is not a SpecialTileTutorial.
  void Initialize(TutorialStep& tutorialStep) override;

 private:
  Guarded<BaseBoardController> _boardController;
  BaseCollectibleModel::CollectibleType _collectibleType;
  std::string _tutoTid;
  bool _forceWord;
};
