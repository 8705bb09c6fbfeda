#pragma once

class BoardSceneController;

// Offers popups when a level starts (after the intro, when the level has no board tutorial),
// queued through the board screen.
class IStartLevelPopupHandler {
 public:
  virtual ~IStartLevelPopupHandler() = default;
  virtual void OnLevelStart(BoardSceneController& boardSceneController) = 0;
};
