#pragma once
#include "game/modes/ui/IStartLevelPopupHandler.hpp"

// For modes that offer nothing when a level starts.
class EmptyStartLevelPopupHandler : public IStartLevelPopupHandler {
 public:
  void OnLevelStart(BoardSceneController&) override {}
};
