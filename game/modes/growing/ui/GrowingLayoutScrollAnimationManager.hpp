#pragma once
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "game/modes/GameModeView.hpp"
#include "game/modes/growing/IGrowingLayoutBoard.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BaseBoardController;
class EnterLevelTileAnimationManager;
class GrowingLayoutManager;
class TileState;

// The growing layout's view: a step's tiles pop in at the bottom of the board and everything
// moves up; tiles low on the board fade by their height over the layout's bottom. It is also the
// board the mode's rules act on.
class GrowingLayoutScrollAnimationManager : public GameModeView, public IGrowingLayoutBoard {
 public:
  enum class StartMode : int32_t { LEVEL_INITIALIZATION = 0, PLAYING = 1 };

  static constexpr const char* kBaseCompleteKey = "growing_layout_base_complete";
  static constexpr const char* kStepCompleteKey = "growing_layout_step_complete";
  static constexpr float kMessageTime = 1.5f;
  // The new step's board waits this long after the step is completed.
  static constexpr float kGenerationLockTime = 2.5f;
  static constexpr float kTileAppearDelay = 0.01f;
  static constexpr float kMoveDuration = 0.5f;

  GrowingLayoutScrollAnimationManager(GrowingLayoutManager& manager, ::BaseBoardController& board);
  ~GrowingLayoutScrollAnimationManager() override;
  // The growing rules over the board, with this view.
  static std::shared_ptr<GrowingLayoutManager> MakeMode(::BaseBoardController& board);

  // The board the rules act on (IGrowingLayoutBoard); nothing once the board is gone.
  void RegisterTileValidator(IBoardGeneratorTileValidator* validator) override;
  void UnRegisterTileValidator(IBoardGeneratorTileValidator* validator) override;
  void GenerateBoard(bool keepTiles) override;
  Engyn::Subscription OnWordRevealAnimationFinished(std::function<void(const WordData&)> handler) override;
  void RegisterWordChecker(std::shared_ptr<IWordChecker> checker) override;
  std::shared_ptr<LevelModel> Level() const override;
  std::vector<std::string> WordsFound() const override;
  bool HasTile(int32_t row, int32_t column) const override;
  void OnFirstBoardGenerated() override;

  void Start(StartMode mode);
  void OnNewStep();
  // The opacity of every tile by its height over the layout's bottom.
  void Update();

  float TotalTranslation() const { return _totalTranslation; }
  // The tiles of the steps below the current one, and of the current step (each once).
  std::vector<Engyn::Ref<TileState>> StepTiles(bool earlierSteps) const;

 private:
  void MoveTiles(float delta, bool animated);

  GrowingLayoutManager& _manager;
  ::BaseBoardController& _board;
  // The mode may be stopped after the board is gone (the board's model holds the mode).
  Guarded<::BaseBoardController> _liveBoard;
  float _totalTranslation = 0.f;
  std::unordered_set<const TileState*> _translatedTiles;
  std::vector<const TileState*> _excludedTiles;
  std::shared_ptr<EnterLevelTileAnimationManager> _appear;
  std::vector<Engyn::tween::TweenPtr> _tweens;
  Engyn::Subscription _levelSuccess;
  Engyn::Subscription _newStep;
  Engyn::Subscription _boardGenerated;
  Engyn::Subscription _sceneUpdate;
  bool _boardGeneratedSubscribed = false;
  // Subscribed to the screen's frames; the level's success ends it for good.
  bool _updating = false;
};
