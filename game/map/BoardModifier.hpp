#pragma once
#include <cstdint>
#include <string>

#include "platform/engyn/core/Color.hpp"

class BoardSceneController;
class TopBarView;

// The board's look for a mode: tile and letter colours, ambiance music, background and level
// label. Colour and music lookups key on `LevelBackground`, which the board screen stores after
// loading the background.
class BoardModifier {
 public:
  // Out of line, with the operations that reach the board screen and the top bar.
  virtual ~BoardModifier();

  const std::string& LevelBackground() const { return _levelBackground; }
  void SetLevelBackground(std::string name) { _levelBackground = std::move(name); }

  // Tiles of the board and the wheel.
  virtual Engyn::Color BaseColor() = 0;
  // Letters on the board's tiles and the wheel.
  virtual Engyn::Color TextColor() = 0;
  virtual Engyn::Color WheelLetterColor() = 0;
  virtual std::string AmbianceMusic() { return ""; }
  // Loads the background of the screen's current level through the screen's background loader
  // and keeps its name. The board screen loads its background itself and does not call it.
  virtual void LoadBackground(BoardSceneController& boardScene, bool isNewLevel);
  // Called by the board controller when the level is loaded: the top bar shows the number.
  virtual void UpdateLevelNumber(TopBarView& topBar, int32_t newLevel);

 private:
  std::string _levelBackground;
};
