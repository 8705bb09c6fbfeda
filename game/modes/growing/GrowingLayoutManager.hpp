#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "game/board/OnBaseBoardInitializedManager.hpp"
#include "game/board/OnBaseBoardStartInitManager.hpp"
#include "game/board/WordRules.hpp"
#include "game/modes/GameModeManager.hpp"
#include "game/modes/growing/GrowingLayoutTileValidator.hpp"
#include "platform/engyn/core/Action.hpp"

class BoardModel;
class GrowingLayoutMode;
class IGrowingLayoutBoard;
class LevelModel;
class WordData;

// The current step of a growing layout; the tile filter follows it.
class GrowingLayoutManagerCurrentStep {
 public:
  explicit GrowingLayoutManagerCurrentStep(GrowingLayoutTileValidator& validator) : _validator(validator) {}
  int32_t Value() const { return _value; }
  void SetValue(int32_t value) {
    _value = value;
    _validator.CurrentStep = value;
  }

 private:
  GrowingLayoutTileValidator& _validator;
  int32_t _value = 0;
};

class GrowingLayoutManager;

// Refuses a word still to be found of another step than the current one, and any word still to
// be found while the current step's board waits to be generated.
class GrowingLayoutWordChecker : public IWordChecker {
 public:
  // Holds the mode weakly: the chain may outlive it until the next level start rebuilds it.
  explicit GrowingLayoutWordChecker(Guarded<const GrowingLayoutManager> manager)
      : IWordChecker(WordCheckerOrder::GROWING_LAYOUT), _manager(std::move(manager)) {}
  Result ValidateWord(const std::string& word, bool userWritten) const override;

 private:
  Guarded<const GrowingLayoutManager> _manager;
};

// The growing layout: a level played in steps, each showing only its words' tiles; when a step's
// last word is found the board grows by the next step's tiles. The earlier steps' tiles stay.
// The view is the board screen's half, made over the mode by the factory that makes the mode; it
// is also the board the rules act on (IGrowingLayoutBoard). A plain one plays the steps headless.
class GrowingLayoutManager : public GameModeManager {
 public:
  using ViewFactory = std::function<std::unique_ptr<GameModeView>(GrowingLayoutManager&)>;
  GrowingLayoutManager(BoardModel& board, const ViewFactory& makeView);
  ~GrowingLayoutManager() override;

  GameModeView& View() override;
  bool AcceptBonusWords() const override { return true; }
  bool CollectBonusWords() const override { return true; }
  int32_t RowsToDisplayCount(const BoardModel&) const override { return MaxRows(); }

  // 1 + the most rows the words of one step span, over the steps from 0 up to the first empty one.
  int32_t MaxRows() const;
  // The level's words of that step, in the level's order.
  std::vector<std::string> GetWordListForStep(int32_t step) const;
  // The word is still to be found and belongs to another step than the current one.
  bool CanBePlayedAtOtherStep(const std::string& word) const;
  // While a lock is held a due board waits; the last lock released generates it.
  void AddBoardGenerationLock(const void* locker);
  void RemoveBoardGenerationLock(const void* locker);
  // Generates the due board (keeping the tiles there), when one is due.
  void GenerateBoard();
  void OnWordRevealAnimationFinished(const WordData& word);

  int32_t CurrentStep() const { return _currentStep.Value(); }
  const std::map<std::string, int32_t, std::less<>>& WordsToDiscover() const { return _wordsToDiscover; }
  bool MustGenerateBoard() const { return _mustGenerateBoard; }
  GrowingLayoutTileValidator& TileValidator() { return _tileValidator; }
  const std::shared_ptr<GrowingLayoutMode>& Mode() const { return _mode; }
  Engyn::Event<>& OnNewStep() { return _onNewStep; }
  Engyn::Event<>& OnBoardGenerated() { return _onBoardGenerated; }

 private:
  class StartInitStage : public OnBaseBoardStartInitManager {
   public:
    explicit StartInitStage(GrowingLayoutManager& mode)
        : OnBaseBoardStartInitManager(OnBaseBoardStartInitManagerOrder::GROWING_LAYOUT), _mode(mode) {}
    void OnStartInit() override { _mode.OnStartInit(); }

   private:
    GrowingLayoutManager& _mode;
  };
  class InitializedStage : public OnBaseBoardInitializedManager {
   public:
    explicit InitializedStage(GrowingLayoutManager& mode)
        : OnBaseBoardInitializedManager(OnBaseBoardInitializedManagerOrder::GROWING_LAYOUT), _mode(mode) {}
    void OnInitialized() override { _mode.OnInitialized(); }

   private:
    GrowingLayoutManager& _mode;
  };

  void OnStartInit();
  void OnInitialized();
  // The board's level (the mode's own, headless).
  std::shared_ptr<LevelModel> CurrentLevel() const;

  // The level the mode plays (the mode is made for one level).
  std::shared_ptr<LevelModel> _level;
  std::shared_ptr<GrowingLayoutMode> _mode;
  GrowingLayoutTileValidator _tileValidator;
  GrowingLayoutManagerCurrentStep _currentStep{_tileValidator};
  std::unique_ptr<GameModeView> _view;
  // The view as the board the rules act on; none headless.
  IGrowingLayoutBoard* _board = nullptr;
  std::map<std::string, int32_t, std::less<>> _wordsToDiscover;
  std::vector<const void*> _boardGenerationLocks;
  bool _mustGenerateBoard = false;
  mutable std::optional<int32_t> _maxRows;
  StartInitStage _startInitStage{*this};
  InitializedStage _initializedStage{*this};
  Engyn::Subscription _revealSubscription;
  Engyn::Event<> _onNewStep;
  Engyn::Event<> _onBoardGenerated;
  // The word checker reaches the mode through it while the mode lives.
  Liveness _life;
};
