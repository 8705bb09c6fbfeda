#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engyn/scene/Ref.hpp"

namespace Engyn::tween {
class Sequence;
}
class LevelModel;
class BaseBoardController;
class ITileStateView;
class TileState;

// The tiles' pop-in at a level's start, row after row; tells when the last one has finished.
class EnterLevelTileAnimationManager {
 public:
  enum class AppearDirection : int32_t { TopToBottom = 0, BottomToTop = 1 };
  static constexpr const char* kEndTriggerId = "EnterLevelEndTrigger";
  // The intro's rows share this many seconds.
  static constexpr float kRowsSpan = 0.5f;

  // The board's tiles on screen play the pops.
  EnterLevelTileAnimationManager(std::shared_ptr<LevelModel> level, const BaseBoardController& board);
  ~EnterLevelTileAnimationManager();
  EnterLevelTileAnimationManager(const EnterLevelTileAnimationManager&) = delete;
  EnterLevelTileAnimationManager& operator=(const EnterLevelTileAnimationManager&) = delete;

  // Starts every tile's pop; the seconds until the end is signalled.
  float PlayTileAppearAnimation(float columnAnimationDelay,
                                const std::vector<Engyn::Ref<TileState>>& tileList,
                                AppearDirection appearDirection);
  static float ComputeDelayForRow(float rowDelay, const ITileStateView& tile, int32_t minRow, int32_t maxRow,
                                  AppearDirection appearDirection);
  void SignalEndAnimation();

  bool IsAnimating() const { return _isAnimating; }
  std::function<void()> OnAnimationCompleted;

 private:
  std::shared_ptr<LevelModel> _level;
  const BaseBoardController& _board;
  std::shared_ptr<Engyn::tween::Sequence> _endTrigger;
  bool _isAnimating = false;
};
