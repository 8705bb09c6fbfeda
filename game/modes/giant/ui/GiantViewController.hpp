#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "framework/base/Liveness.hpp"
#include "game/modes/GameModeView.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector2.hpp"

namespace Engyn {
class Transform;
}
namespace Lanternfold::UIComponents {
class PinchableScrollRect;
}
class BaseBoardController;
class BoardConfigData;
class GiantEnterLevelTileAnimation;
class GiantGameModeManager;
class GiantPanelController;

// The giant board's view: the board in the panel's pinchable scroll view, opened zoomed out to
// the whole board, an entry wave from the centre, an automatic pan that brings a found word's
// tiles on screen before its letters fly, a zoom-out before a hint marks its tile, and the side
// arrows towards the parts of the board out of view.
class GiantViewController : public GameModeView {
 public:
  // World units per second.
  static constexpr float kPanSpeed = 30.f;
  // Seconds per unit of zoom.
  static constexpr float kUnpinchTime = 0.5f;
  static constexpr float kHintZoomPause = 0.3f;
  static constexpr float kZoomTolerance = 0.00001f;
  // Scroll positions this close to an edge are at the edge (no arrow towards it).
  static constexpr float kEdgeTolerance = 0.0001f;

  struct PanData {
    Engyn::Vector2 Start;
    Engyn::Vector2 End;
    float Duration = 0.f;
    float Timer = 0.f;
  };
  struct UnPinchData {
    float Start = 0.f;
    float End = 0.f;
    float Duration = 0.f;
    float Timer = 0.f;
    // One per hint asked during the zoom-out, in order: each one was paid for.
    std::vector<std::function<void(float)>> EndPauseCallbacks;
  };

  // Activates the panel and hooks the view to the mode's giant stage, the screen's frames and
  // the board's letter selection.
  GiantViewController(GiantGameModeManager& mode, ::BaseBoardController& board);
  ~GiantViewController() override;
  // Ends with the view: the panel keeps a guard of it.
  const Liveness& Life() const { return _life; }

  // The panel's tile parent and front board.
  Engyn::Ref<Engyn::RectTransform> BackBoard() const override;
  Engyn::Ref<Engyn::SceneObject> FrontBoard() const override;
  // Starts the pan that brings the word's tiles into view; its seconds (0: no pan).
  float InitiatePauseBeforeTileTravelAnimation(const WordData& wordData) const override;
  // Plays the giant entry; the default entry is not played.
  void DisplayEnterLevelTileAnimation(const std::function<void()>& onFinishedCallBack,
                                      const std::function<void()>& defaultAction) override;
  // Zooms fully out; the callback gets the pause after it. A hint asked during the zoom-out waits
  // for the same end.
  void InitiatePauseHintTilePowerUp(const std::function<void(float)>& endPauseCallback) override;

  // The giant stage of the level start: scroll view, front board, padding and the tiles moved in.
  void Initialize();
  // One frame of the pan and of the zoom-out.
  void Update(float deltaTime);
  // The side arrows follow the scroll position (not during the entry).
  void OnBoardMoved(Engyn::Vector2 delta);
  void OnLetterSelectionStarted();
  void OnLetterSelectionStopped();

  float MinPinch() const { return _minPinch; }
  const std::optional<PanData>& Pan() const { return _panData; }
  const std::optional<UnPinchData>& UnPinch() const { return _unPinchData; }
  const std::shared_ptr<GiantEnterLevelTileAnimation>& EnterAnimation() const { return _enterAnimation; }
  Engyn::Ref<GiantPanelController> Panel() const;
  Engyn::Ref<Lanternfold::UIComponents::PinchableScrollRect> ScrollRect() const;

 private:
  // Every item of the board into the given parent, world position kept.
  void MoveItemsTo(Engyn::Transform* parent);

  GiantGameModeManager& _mode;
  ::BaseBoardController& _board;
  // Kept from the start: the mode (and this view) is destroyed after the board that owns them.
  std::shared_ptr<BoardConfigData> _config;
  std::shared_ptr<GiantEnterLevelTileAnimation> _enterAnimation;
  float _minPinch = 1.f;
  // The pan starts from the const pause of the reveal.
  mutable std::optional<PanData> _panData;
  std::optional<UnPinchData> _unPinchData;
  // The hints of a zoom-out a letter selection stopped; they zoom out again when it ends.
  std::vector<std::function<void(float)>> _heldHints;
  Engyn::Subscription _initialized;
  Engyn::Subscription _sceneUpdate;
  Engyn::Subscription _selectionStarted;
  Engyn::Subscription _selectionStopped;

 private:
  Liveness _life;
};
