/*
 * Plays the tiles' entrance when a level starts and the victory or failure sequence when it ends,
 * then reports the result and shows the end popup. A level end is one outer coroutine that waits
 * on its steps in turn; the animation steps go through DoOrTimeout, so a stuck one can be given up
 * when the configuration allows it. The coroutines started here are kept in one list, which
 * answers whether a finish is playing and lets a closed or destroyed board stop them together.
 * Initialize has to supply the level and board config before OnInitialized begins the entrance.
 */
#include "game/board/ui/BaseBoardAnimationManager.hpp"

#include <algorithm>

#include "framework/attributes/Attr.hpp"
#include "framework/base/Log.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/board/BaseBoardInitializationManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardAnimator.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/EnterLevelTileAnimationManager.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/modes/GameModeManager.hpp"
#include "game/modes/GameModeView.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "game/progression/ui/DailyGoalPopupController.hpp"
#include "game/progression/ui/DailyGoalProgressPopupController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::GUIControl::UIStackController;

// Signs up for two events: the board closing, and the end of the board's initialization, which
// leads to OnInitialized. The second registration passes a raw pointer, so the destructor has to
// withdraw it.
BaseBoardAnimationManager::BaseBoardAnimationManager(
    BaseBoardController& baseBoardController, std::shared_ptr<ConfigModel> gameConfig,
    std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> coroutineRunner)
    : OnBaseBoardInitializedManager(OnBaseBoardInitializedManagerOrder::ANIMATION),
      _baseBoardController(baseBoardController),
      _coroutineRunner(std::move(coroutineRunner)),
      _gameConfig(std::move(gameConfig)) {
  _closeSubscription = _baseBoardController.OnClose().Subscribe([this] { OnClose(); });
  _baseBoardController.Model().BaseBoardInitializationManager().RegisterOnInitializedManager(this);
}

BaseBoardAnimationManager::~BaseBoardAnimationManager() {
  // The sequences run member routines.
  StopAllControlledCoroutines();
  // Otherwise the initialization manager would keep a pointer to a destroyed object.
  _baseBoardController.Model().BaseBoardInitializationManager().RemoveOnInitializedManager(this);
}

void BaseBoardAnimationManager::Initialize(std::shared_ptr<LevelModel> level,
                                           std::shared_ptr<BoardConfigData> config) {
  _level = std::move(level);
  _boardConfig = std::move(config);
}

// With a game mode, the tile entrance is handed to the mode's view as a callback and starts when
// the view calls it. Without one it starts at once.
void BaseBoardAnimationManager::OnInitialized() {
  const auto& mode = _baseBoardController.Model().GameModeManager();
  if (!mode) {
    EnterLevelTileAnimation();
    return;
  }
  mode->View().DisplayEnterLevelTileAnimation(nullptr, [this] { EnterLevelTileAnimation(); });
}

void BaseBoardAnimationManager::EnterLevelTileAnimation() {
  // Held as a member so that the entrance outlives this call and OnClose can drop it.
  _enterLevelTileAnimationManager =
      std::make_shared<::EnterLevelTileAnimationManager>(_level, _baseBoardController);
  // Set before the animation starts, so that even an immediate completion is heard.
  _enterLevelTileAnimationManager->OnAnimationCompleted = [this] { OnTileAppearAnimationComplete(); };
  _enterLevelTileAnimationManager->PlayTileAppearAnimation(
      _kColumnAnimationDelay, _baseBoardController.Model().TileList(),
      ::EnterLevelTileAnimationManager::AppearDirection::TopToBottom);
  if (_boardConfig && _boardConfig->BoardAnimator) _boardConfig->BoardAnimator->PlayLevelAppearAnimation();
  const auto& mode = _baseBoardController.Model().GameModeManager();
  // The dictionary button comes in with the tiles only if words were already found on this board
  // and the mode allows a dictionary.
  if (_baseBoardController.Model().HasWordsBeenFound() && mode && mode->AllowsDictionary())
    if (auto topBar = _baseBoardController.Layout.TopBarView()) topBar->MakeDictionaryAppear();
}

void BaseBoardAnimationManager::OnTileAppearAnimationComplete() {
  // Letters can be selected from here on, before the controller hears that the entrance is over.
  if (_boardConfig && _boardConfig->LetterSelector) _boardConfig->LetterSelector->Enabled = true;
  _baseBoardController.OnEnterAnimationFinished();
}

void BaseBoardAnimationManager::PlayTileDisappearAnimation(
    const std::vector<Engyn::Ref<TileState>>& tileList) {
  // Stays 0 when there is no mode or no back board to measure.
  float height = 0.f;
  if (const auto& mode = _baseBoardController.Model().GameModeManager())
    if (auto backBoard = mode->View().BackBoard()) height = backBoard->GetRect().height;
  const int32_t columns = _level ? _level->Columns() : 0;
  // The largest row among the given tiles, found in a first pass because every tile's delay is
  // counted from it.
  int32_t maxRow = 0;
  for (const auto& tile : tileList)
    if (tile) maxRow = std::max(maxRow, tile->BoardPosition().x);
  for (const auto& tile : tileList) {
    Tile* drawn = _baseBoardController.Tiles.TileView(tile);
    // A tile with no view has nothing to animate and is passed over.
    if (!drawn || !tile) continue;
    const float delay = TileDisappearDelay(maxRow, columns, tile->BoardPosition());
    drawn->DisappearAnimation(height, delay);
  }
  // One sound for the whole board, not one per tile.
  SoundPlayer::Play(kTilesDestroySound);
}

// Tiles wait longer the further up and left they lie: each row up adds one row delay and each
// column left adds one column delay. On a board of 4 columns, column 0 starts 3 column delays
// after column 3 of the same row. The position's x is the row and y the column.
float BaseBoardAnimationManager::TileDisappearDelay(int32_t maxRow, int32_t columns,
                                                    Engyn::Vector2Int position) {
  return static_cast<float>(maxRow - 1 - position.x) * _kRowAnimationDelay +
         static_cast<float>(columns - 1 - position.y) * _kColumnAnimationDelay;
}

// Asks the combo display first, then each tile that has a view. Missing views count as finished,
// so they cannot hold up a level end.
bool BaseBoardAnimationManager::AreBoardAnimationsFinished() const {
  const auto& config = _baseBoardController.Config();
  if (config && config->ComboController && config->ComboController->IsAnimating()) return false;
  for (const auto& tile : _baseBoardController.Model().TileList()) {
    const Tile* drawn = _baseBoardController.Tiles.TileView(tile);
    if (drawn && tile && drawn->IsAnimating()) return false;
  }
  return true;
}

// Polls until all is still and returns without waiting if it already is. It has no limit of its
// own; the level-end sequences run it through DoOrTimeout for that.
Engyn::Routine BaseBoardAnimationManager::WaitForBoardAnimations() {
  while (!AreBoardAnimationsFinished()) co_yield _wait100Milliseconds;
}

Engyn::Routine BaseBoardAnimationManager::DisappearAnimationSequence() {
  return DisappearAnimationSequence(kDisappearExtraDelay);
}

Engyn::Routine BaseBoardAnimationManager::DisappearAnimationSequence(float extraDelay) {
  // Hints are locked before the first tile leaves.
  _baseBoardController.Hints.LockHintsForOutro();
  PlayTileDisappearAnimation(_baseBoardController.Model().TileList());
  if (_boardConfig && _boardConfig->BoardAnimator) _boardConfig->BoardAnimator->PlayLevelDisappearAnimation();
  const int32_t columns = _level ? _level->Columns() : 0;
  const int32_t rows = _level ? _level->Rows() : 0;
  // The wait is computed, not observed: 3 rows by 4 columns take the extra delay plus 4 column
  // delays and 3 row delays. The staggered starts fit in the delays, and the extra part leaves
  // time for the last tiles to move.
  co_yield Engyn::WaitForSeconds{extraDelay + static_cast<float>(columns) * _kColumnAnimationDelay +
                                 static_cast<float>(rows) * _kRowAnimationDelay};
}

Engyn::Routine BaseBoardAnimationManager::VictoryAnimationSequence() {
  const float step = _boardConfig ? _boardConfig->SecondsBetweenLettersReveal : 0.1f;
  const int32_t rows = _level ? _level->Rows() : 0;
  const int32_t columns = _level ? _level->Columns() : 0;
  // Rows start one step apart, so the last one starts after rows - 1 steps and then needs its own
  // duration. With a step of 0.1 and 5 rows, that is 0.4 seconds plus one reveal. The max keeps an
  // empty level from giving a negative part.
  const float length = step * static_cast<float>(std::max(rows - 1, 0)) + Tile::kRevelScaleAnimDuration;
  // Raised with the length before any tile moves, so listeners can time themselves to the same
  // span.
  _onVictorySequenceStart.Raise(length);
  const auto& grid = _baseBoardController.Model().Board();
  // Bounded by both the level's size and the actual grid, since the two are read separately. Tiles
  // of one row share a start time.
  for (int32_t i = 0; i < rows && static_cast<size_t>(i) < grid.size(); ++i)
    for (int32_t j = 0; j < columns && static_cast<size_t>(j) < grid[static_cast<size_t>(i)].size(); ++j)
      if (Tile* tile =
              _baseBoardController.Tiles.TileView(grid[static_cast<size_t>(i)][static_cast<size_t>(j)]))
        tile->DoRevealScaleAnimation(step * static_cast<float>(i));
  co_yield Engyn::WaitForSeconds{length};
}

// The factory is called inside the coroutine, so the sequence is created only once it runs.
// onFinish also runs when there is no sequence, but not when the coroutine is stopped midway.
Engyn::Routine BaseBoardAnimationManager::SequenceCoroutine(SequenceFactory sequence,
                                                            std::function<void()> onFinish) {
  if (sequence) co_yield sequence();
  if (onFinish) onFinish();
}

Engyn::Routine BaseBoardAnimationManager::TimeoutCoroutine(float timeoutSeconds,
                                                           std::function<void()> onTimeout) {
  co_yield Engyn::WaitForSeconds{timeoutSeconds};
  if (onTimeout) onTimeout();
}

// Races the sequence against a timer and returns when either sets its flag. The caller continues
// in both cases; a timeout just leaves a log entry naming the step.
Engyn::Routine BaseBoardAnimationManager::DoOrTimeout(SequenceFactory sequence, std::string sequenceId) {
  struct Reached {
    bool End = false;
    bool Timeout = false;
  };
  // Shared with both callbacks, so the flags stay valid even if this coroutine goes away while one
  // of them is still running.
  auto reached = std::make_shared<Reached>();
  Engyn::Routine timeout =
      StartControlledCoroutine(TimeoutCoroutine(static_cast<float>(TimeoutTime()), [this, reached] {
        // The setting is read when the timer fires. If timeouts are off, the timer ends without
        // effect and the wait lasts as long as the sequence does.
        if (IsTimeoutEnabled()) reached->Timeout = true;
      }));
  // The first step runs inside the start, so a sequence with nothing to wait for may have ended
  // already, and the loop below is then skipped.
  Engyn::Routine body =
      StartControlledCoroutine(SequenceCoroutine(std::move(sequence), [reached] { reached->End = true; }));
  while (!reached->End && !reached->Timeout) co_yield nullptr;
  if (reached->Timeout) Lanternfold::Base::Log::e(kTimeoutWarning + sequenceId);
  // Both are stopped whichever one won: the loser must not run on, and a coroutine that ended by
  // itself still has to be taken off the list.
  StopControlledCoroutine(timeout);
  StopControlledCoroutine(body);
}

Engyn::Routine BaseBoardAnimationManager::WaitUntilDestroyed(Engyn::Ref<Engyn::SceneObject> popup) {
  while (popup) co_yield nullptr;
}

// The daily goal's popups at the end of a won level, where daily goals run.
Engyn::Routine BaseBoardAnimationManager::DailyGoalStep() {
  const auto& player = _baseBoardController.Player();
  const auto& manager = _baseBoardController.Given().DailyGoals;
  const auto& stack = _baseBoardController.StackController();
  // Without a player, a goal manager or a popup stack the step ends here and the victory goes on.
  if (!player || !manager || !stack) co_return;
  const auto progress = PlayerDailyGoalSection::Of(*player).DailyGoalProgress();
  const bool boardAllows = _baseBoardController.Model().ModeTraits().ShowsDailyGoalProgress;
  if (boardAllows && manager->ShowsLevelEndProgress(*player)) {
    auto popup = _boardConfig
                     ? DailyGoalProgressPopupController::Push(
                           *stack, _boardConfig->DailyGoalProgressPopupPrefab, nullptr, progress, true)
                     : Engyn::Ref<DailyGoalProgressPopupController>();
    // The progress popup has to be gone before a reward popup may follow.
    if (popup) co_yield WaitUntilDestroyed(Engyn::Ref<Engyn::SceneObject>(&popup->GetSceneObject()));
    if (progress->LastSaveDailyGoalHasRewards() && _boardConfig) {
      auto reward = DailyGoalPopupController::Push(*stack, _boardConfig->DailyGoalPopupPrefab, progress,
                                                   nullptr, ProgressState::COMPLETE, true);
      // Reset after the popup has been given the progress, and even when no popup came up.
      progress->ResetLastRewardResource();
      if (reward) co_yield WaitUntilDestroyed(Engyn::Ref<Engyn::SceneObject>(&reward->GetSceneObject()));
    }
    co_return;
  }
  // The other case: a progress popup that is already on top is waited for, not pushed again.
  if (stack->IsTop<DailyGoalProgressPopupController>()) {
    co_yield WaitUntilDestroyed(stack->Top()->Object());
    // A reward popup may follow the progress popup with a short gap. One second lets it come up
    // before the check; if it isn't on top by then, the sequence moves on.
    co_yield Engyn::WaitForSeconds{1.f};
    if (stack->IsTop<DailyGoalPopupController>()) co_yield WaitUntilDestroyed(stack->Top()->Object());
  }
}

// The goal step has no timeout because its popups may stay open for any length of time. The second
// wait lets the victory reveal settle before the tiles are sent away.
Engyn::Routine BaseBoardAnimationManager::LevelCompleteAnimations() {
  co_yield DoOrTimeout([this] { return WaitForBoardAnimations(); }, kWaitAnimsLevelCompleted);
  co_yield DailyGoalStep();
  co_yield DoOrTimeout([this] { return VictoryAnimationSequence(); }, kVictoryAnim);
  co_yield DoOrTimeout([this] { return WaitForBoardAnimations(); }, kWaitAnimsVictory);
  co_yield DoOrTimeout([this] { return DisappearAnimationSequence(); }, kDisappearAnimLevelCompleted);
}

Engyn::Routine BaseBoardAnimationManager::LevelCompleteSequence() {
  const auto& mode = _baseBoardController.Model().GameModeManager();
  const float delay = mode ? mode->View().VictorySequenceDelay() : 0.f;
  if (delay > 0.f) co_yield Engyn::WaitForSeconds{delay};
  co_yield LevelCompleteAnimations();
  _onMustReset.Raise();
  _onVictorySequenceEnded.Raise();
  // Taken off the list before the result is shown, so IsPlayingFinishLevel already answers false
  // when the end popup opens.
  std::erase(_runningCoroutines, _victoryEnumerator);
  _victoryEnumerator = nullptr;
  OnLevelFinishedAnimCompleted(BoardResult::Success);
}

Engyn::Routine BaseBoardAnimationManager::LevelFailedAnimations() {
  co_yield DoOrTimeout([this] { return WaitForBoardAnimations(); }, kWaitAnimsLevelFailed);
  co_yield DoOrTimeout([this] { return DisappearAnimationSequence(); }, kDisappearAnimLevelFailed);
}

// The counterpart of LevelCompleteSequence, without goal popups or a victory reveal. It raises the
// reset but not the end of the victory sequence.
Engyn::Routine BaseBoardAnimationManager::LevelFailedSequence() {
  const auto& mode = _baseBoardController.Model().GameModeManager();
  const float delay = mode ? mode->View().FailureSequenceDelay() : 0.f;
  if (delay > 0.f) co_yield Engyn::WaitForSeconds{delay};
  co_yield LevelFailedAnimations();
  _onMustReset.Raise();
  std::erase(_runningCoroutines, _failEnumerator);
  _failEnumerator = nullptr;
  OnLevelFinishedAnimCompleted(BoardResult::Failure);
}

Engyn::Routine BaseBoardAnimationManager::StartControlledCoroutine(Engyn::Routine enumerator) {
  if (!enumerator || !_coroutineRunner) return nullptr;
  // In the set before its first step, which runs inside the start.
  _runningCoroutines.push_back(enumerator);
  Engyn::Routine started = _coroutineRunner->StartCoroutine(enumerator);
  // Falls back to the routine passed in when the runner returns nothing, so the caller still has a
  // handle to stop.
  return started ? started : enumerator;
}

// Accepts null, so DoOrTimeout can pass on whatever the start returned.
void BaseBoardAnimationManager::StopControlledCoroutine(const Engyn::Routine& enumerator) {
  if (!enumerator) return;
  if (_coroutineRunner) _coroutineRunner->StopCoroutine(enumerator);
  std::erase(_runningCoroutines, enumerator);
}

void BaseBoardAnimationManager::StopAllControlledCoroutines() {
  // The list is emptied before anything is stopped, so a stop that leads back into this class
  // cannot change the list being walked.
  const auto running = std::exchange(_runningCoroutines, {});
  if (_coroutineRunner)
    for (const auto& routine : running) _coroutineRunner->StopCoroutine(routine);
  _victoryEnumerator = nullptr;
  _failEnumerator = nullptr;
}

void BaseBoardAnimationManager::OnClose() {
  // A finish stopped here never reaches OnLevelFinishedAnimCompleted, so a closed board tracks no
  // result and opens no end popup.
  StopAllControlledCoroutines();
  // An intro still under way would end the level of a closed board.
  _enterLevelTileAnimationManager.reset();
}

void BaseBoardAnimationManager::DoEndLevelSuccess() {
  // Stored before the start because the first step runs inside it, and IsPlayingFinishLevel
  // recognizes a finish by this handle.
  _victoryEnumerator = LevelCompleteSequence();
  StartControlledCoroutine(_victoryEnumerator);
}

void BaseBoardAnimationManager::DoEndLevelFailure() {
  _failEnumerator = LevelFailedSequence();
  StartControlledCoroutine(_failEnumerator);
}

// Tracks the result first, then clears open popups and shows the end popup last, since closing
// afterwards could take that one away too.
void BaseBoardAnimationManager::OnLevelFinishedAnimCompleted(BoardResult result) {
  const auto& mode = _baseBoardController.Model().GameModeManager();
  _baseBoardController.TrackLevelEnd(result, mode ? mode->QuitReason() : ::QuitReason::NONE);
  _baseBoardController.Popups.ClosePopups();
  _baseBoardController.Popups.ShowEndLevelPopup(result);
}

bool BaseBoardAnimationManager::IsRunning(const Engyn::Routine& routine) const {
  return routine &&
         std::find(_runningCoroutines.begin(), _runningCoroutines.end(), routine) != _runningCoroutines.end();
}

// True from the start of either finish until its sequence takes itself off the list or is stopped.
bool BaseBoardAnimationManager::IsPlayingFinishLevel() const {
  return IsRunning(_victoryEnumerator) || IsRunning(_failEnumerator);
}

// Off when there is no configuration or the value is empty, in which case DoOrTimeout waits for as
// long as a step takes.
bool BaseBoardAnimationManager::IsTimeoutEnabled() const {
  if (!_gameConfig) return false;
  auto value = _gameConfig->GetGlobal(kTimeoutEnabledGlobal);
  return !Lanternfold::Attributes::Attr::IsNullOrEmpty(value) && value->AsValue()->ToBool();
}

// In seconds, read again for each step, and 0 when nothing is configured.
int32_t BaseBoardAnimationManager::TimeoutTime() const {
  if (!_gameConfig) return 0;
  auto value = _gameConfig->GetGlobal(kTimeoutTimeGlobal);
  return Lanternfold::Attributes::Attr::IsNullOrEmpty(value) ? 0 : value->AsValue()->ToInt();
}
