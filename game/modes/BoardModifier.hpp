#pragma once
#include <cstdint>
#include <string>

#include "platform/engyn/core/Color.hpp"

// The board's look for a mode: tile and letter colours, ambiance music, background and level
// label. Colour and music lookups key on `LevelBackground`, which the board screen stores after
// loading the background. The screens apply the background and the label (BoardModifierView).
class BoardModifier {
 public:
  // The background a level gets: its own, or the next random one.
  enum class BackgroundKind : int32_t { LevelsOwn = 0, Random = 1 };
  // What the top bar's level label shows: the level's number, or the random level's label.
  enum class LevelLabelKind : int32_t { Number = 0, Random = 1 };

  virtual ~BoardModifier() = default;

  const std::string& LevelBackground() const { return _levelBackground; }
  void SetLevelBackground(std::string name) { _levelBackground = std::move(name); }

  // Tiles of the board and the wheel.
  virtual Engyn::Color BaseColor() = 0;
  // Letters on the board's tiles and the wheel.
  virtual Engyn::Color TextColor() = 0;
  virtual Engyn::Color WheelLetterColor() = 0;
  virtual std::string AmbianceMusic() { return ""; }
  virtual BackgroundKind Background() const { return BackgroundKind::LevelsOwn; }
  virtual LevelLabelKind LevelLabel() const { return LevelLabelKind::Number; }

 private:
  std::string _levelBackground;
};
