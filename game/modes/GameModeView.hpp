#pragma once
#include <functional>

#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class RectTransform;
class SceneObject;
}  // namespace Engyn
class BoardModel;
class WordData;

// The view side of a game mode: where the tiles live, the vertical gap between rows and the
// pauses of the board's sequences. The base reads the board's settings.
class GameModeView {
 public:
  explicit GameModeView(BoardModel& baseBoardController) : _baseBoardController(baseBoardController) {}
  virtual ~GameModeView() = default;
  GameModeView(const GameModeView&) = delete;
  GameModeView& operator=(const GameModeView&) = delete;

  BoardModel& BaseBoardController() const { return _baseBoardController; }

  virtual float VictorySequenceDelay() const { return 0.f; }
  virtual float FailureSequenceDelay() const { return 0.f; }
  // The settings' TileSeparation (1 without settings).
  virtual int32_t VerticalTileSeparation() const;
  // The settings' DefaultBackBoard: the tiles' parent and the area they are laid out in.
  virtual Engyn::Ref<Engyn::RectTransform> BackBoard() const;
  // The settings' front board's object: tiles of a letter selection are lifted onto it.
  virtual Engyn::Ref<Engyn::SceneObject> FrontBoard() const;
  virtual float InitiatePauseBeforeTileTravelAnimation(const WordData& wordData) const;
  // The base plays the default entry.
  virtual void DisplayEnterLevelTileAnimation(const std::function<void()>& onFinishedCallBack,
                                              const std::function<void()>& defaultAction);
  // The base ends the pause at once, with 0.
  virtual void InitiatePauseHintTilePowerUp(const std::function<void(float)>& endPauseCallback);

 private:
  BoardModel& _baseBoardController;
};
