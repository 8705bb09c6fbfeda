#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/board/BoardResult.hpp"
#include "game/board/OnBaseBoardInitializedManager.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector2Int.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace Engyn {
class SceneObject;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}
class BaseBoardController;
class BoardConfigData;
class ConfigModel;
class EnterLevelTileAnimationManager;
class LevelModel;
class TileState;

// The board's intro and its end-of-level sequences (victory and failure) as routines on the
// app's runner, each step guarded by an optional time-out; at the end it has the controller reset
// the board and show the end-of-level popup. Closing the board stops every sequence at once.
class BaseBoardAnimationManager : public OnBaseBoardInitializedManager {
 public:
  static constexpr float _kRowAnimationDelay = 0.1f;
  static constexpr float _kColumnAnimationDelay = 0.01f;
  static constexpr float kDisappearExtraDelay = 0.5f;
  static constexpr const char* kTimeoutEnabledGlobal = "board_animations_timeout_enabled";
  static constexpr const char* kTimeoutTimeGlobal = "board_animations_timeout_time";
  static constexpr const char* kTilesDestroySound = "sfx_tiles_destroy";
  static constexpr const char* kTimeoutWarning =
      "Warning: Timeout reached waiting for board animation sequence ";
  static constexpr const char* kWaitAnimsLevelCompleted = "wait-anims-level-completed";
  static constexpr const char* kVictoryAnim = "victory-anim";
  static constexpr const char* kWaitAnimsVictory = "wait-anims-victory";
  static constexpr const char* kDisappearAnimLevelCompleted = "disappear-anim-level-completed";
  static constexpr const char* kWaitAnimsLevelFailed = "wait-anims-level-failed";
  static constexpr const char* kDisappearAnimLevelFailed = "disappear-anim-level-failed";

  using SequenceFactory = std::function<Engyn::Routine()>;

  // Registers with the controller's level start (order ANIMATION) and follows its close.
  BaseBoardAnimationManager(BaseBoardController& baseBoardController, std::shared_ptr<ConfigModel> gameConfig,
                            std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> coroutineRunner);
  ~BaseBoardAnimationManager() override;
  BaseBoardAnimationManager(const BaseBoardAnimationManager&) = delete;
  BaseBoardAnimationManager& operator=(const BaseBoardAnimationManager&) = delete;

  // Right after the board is generated.
  void Initialize(std::shared_ptr<LevelModel> level, std::shared_ptr<BoardConfigData> config);
  // The intro, through the mode's view.
  void OnInitialized() override;
  void EnterLevelTileAnimation();
  void OnTileAppearAnimationComplete();
  void PlayTileDisappearAnimation(const std::vector<Engyn::Ref<TileState>>& tileList);
  // The outro's start of the tile at `position`: lower rows first, and the right-most tiles first
  // within a row; the bottom row's delays go below zero (the tweens start those at once).
  static float TileDisappearDelay(int32_t maxRow, int32_t columns, Engyn::Vector2Int position);
  bool AreBoardAnimationsFinished() const;

  Engyn::Routine WaitForBoardAnimations();
  Engyn::Routine DisappearAnimationSequence();
  Engyn::Routine DisappearAnimationSequence(float extraDelay);
  Engyn::Routine VictoryAnimationSequence();
  Engyn::Routine LevelCompleteSequence();
  Engyn::Routine LevelCompleteAnimations();
  Engyn::Routine LevelFailedSequence();
  Engyn::Routine LevelFailedAnimations();
  static Engyn::Routine SequenceCoroutine(SequenceFactory sequence, std::function<void()> onFinish);
  static Engyn::Routine TimeoutCoroutine(float timeoutSeconds, std::function<void()> onTimeout);
  Engyn::Routine DoOrTimeout(SequenceFactory sequence, std::string sequenceId);

  Engyn::Routine StartControlledCoroutine(Engyn::Routine enumerator);
  void StopControlledCoroutine(const Engyn::Routine& enumerator);
  void StopAllControlledCoroutines();
  void OnClose();

  void DoEndLevelSuccess();
  void DoEndLevelFailure();
  void OnLevelFinishedAnimCompleted(BoardResult result);
  // From DoEndLevelSuccess or DoEndLevelFailure until that sequence ends or is stopped.
  bool IsPlayingFinishLevel() const;

  // Read each time they are needed; off and 0 without configuration.
  bool IsTimeoutEnabled() const;
  int32_t TimeoutTime() const;

  Engyn::Event<float>& OnVictorySequenceStart() { return _onVictorySequenceStart; }
  Engyn::Event<>& OnMustReset() { return _onMustReset; }
  Engyn::Event<>& OnVictorySequenceEnded() { return _onVictorySequenceEnded; }
  const std::shared_ptr<::EnterLevelTileAnimationManager>& EnterLevelTileAnimationManager() const {
    return _enterLevelTileAnimationManager;
  }
  // The configuration the time-out globals are read from.
  void SetGameConfig(std::shared_ptr<ConfigModel> gameConfig) { _gameConfig = std::move(gameConfig); }
  void SetCoroutineRunner(std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> runner) {
    _coroutineRunner = std::move(runner);
  }
  size_t ControlledCoroutineCount() const { return _runningCoroutines.size(); }

 private:
  bool IsRunning(const Engyn::Routine& routine) const;
  Engyn::Routine WaitUntilDestroyed(Engyn::Ref<Engyn::SceneObject> popup);
  Engyn::Routine DailyGoalStep();

  BaseBoardController& _baseBoardController;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  std::shared_ptr<ConfigModel> _gameConfig;
  std::vector<Engyn::Routine> _runningCoroutines;
  Engyn::WaitForSeconds _wait100Milliseconds{0.1f};
  std::shared_ptr<BoardConfigData> _boardConfig;
  std::shared_ptr<LevelModel> _level;
  Engyn::Routine _victoryEnumerator;
  Engyn::Routine _failEnumerator;
  std::shared_ptr<::EnterLevelTileAnimationManager> _enterLevelTileAnimationManager;
  Engyn::Event<float> _onVictorySequenceStart;
  Engyn::Event<> _onMustReset;
  Engyn::Event<> _onVictorySequenceEnded;
  Engyn::Subscription _closeSubscription;
};
