#pragma once
#include "game/board/ui/NormalBoardController.hpp"

// The board of a trivia question: a campaign board of the trivia game type without combos, whose
// running out of time fails nothing while a found word flies or the level's end plays.
class TriviaBoardController : public NormalBoardController {
 public:
  TriviaBoardController(std::shared_ptr<::HintManager> hintManager,
                        ::BoardSceneController* boardSceneController);

  void Init(std::shared_ptr<BoardConfigData> config, std::shared_ptr<LevelModel> level,
            ::GameModeScreen& eventModeHandlers) override;
  void FailLevel() override;
};
