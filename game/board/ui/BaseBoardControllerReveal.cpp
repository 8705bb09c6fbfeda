// The board controller's found words: the reveal routine, the crossing words it completes, the
// daily goals they advance and the end of the level.
#include <algorithm>

#include "framework/attributes/Attr.hpp"
#include "framework/base/Log.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board-screens/ui/TravelingLetterNormal.hpp"
#include "game/board/GameModeManager.hpp"
#include "game/board/GameModeView.hpp"
#include "game/board/IBoardResultListener.hpp"
#include "game/board/LevelCompleteValidator.hpp"
#include "game/board/WordValidatorTracker.hpp"
#include "game/board/WordsFinder.hpp"
#include "game/board/ui/BaseBoardAnimationManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/map/EventModeHandlers.hpp"
#include "game/map/IEndLevelSaveHandler.hpp"
#include "game/model/FinishedLevelModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/WordData.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/ui/DailyGoalPopupController.hpp"
#include "game/progression/ui/DailyGoalProgressPopupController.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

// Marks its flag when the routine's frame ends, however it ends.
struct EndMark {
  std::shared_ptr<bool> Flag;
  ~EndMark() {
    if (Flag) *Flag = true;
  }
};

// The funnel steps of the first three words of levels 2 and 3.
constexpr FunnelStep kWordSteps[2][3] = {
    {FunnelStep::WORD_1_LEVEL_2, FunnelStep::WORD_2_LEVEL_2, FunnelStep::WORD_3_LEVEL_2},
    {FunnelStep::WORD_1_LEVEL_3, FunnelStep::WORD_2_LEVEL_3, FunnelStep::WORD_3_LEVEL_3},
};

// A COMPLETE_X_LETTERS_WORD goal counts words of its "wordLength".
bool HasGoalLength(const DailyGoalModel& goal, const std::string& word) {
  if (!goal.ExtraData) return false;
  const auto length = goal.ExtraData->Get("wordLength");
  return !Lanternfold::Attributes::Attr::IsNullOrEmpty(length) &&
         static_cast<size_t>(length->AsValue()->ToInt()) == Engyn::Utf8::CodePointCount(word);
}

Engyn::Routine WaitUntilGone(Engyn::Ref<Engyn::SceneObject> object) {
  while (object) co_yield nullptr;
}

}  // namespace

void BaseBoardController::KeepBoardRoutine(Engyn::Routine routine, std::shared_ptr<bool> ended) {
  if (!routine) return;
  std::erase_if(_boardRoutines, [](const BoardRoutine& r) { return !r.Ended || *r.Ended; });
  _boardRoutines.push_back({std::move(routine), std::move(ended)});
}

void BaseBoardController::StopBoardRoutines() {
  const auto routines = std::exchange(_boardRoutines, {});
  if (_coroutineRunner)
    for (const auto& r : routines)
      if (r.Ended && !*r.Ended) _coroutineRunner->StopCoroutine(r.Routine);
  // The stopped reveals never reach their end: none runs any more.
  _wordFoundAnimCount = 0;
  ++_revealGeneration;
}

size_t BaseBoardController::RunningBoardRoutines() const {
  return static_cast<size_t>(std::count_if(_boardRoutines.begin(), _boardRoutines.end(),
                                           [](const BoardRoutine& r) { return r.Ended && !*r.Ended; }));
}

Engyn::Routine BaseBoardController::OnWordFound(const WordData& wordData, bool inBoard, bool userWritten) {
  auto ended = std::make_shared<bool>(false);
  Engyn::Routine routine = WhileAlive(_life.Guard(), RevealWord(this, wordData, inBoard, userWritten, ended));
  KeepBoardRoutine(routine, ended);
  return routine;
}

Engyn::Routine BaseBoardController::RevealWord(BaseBoardController* self, WordData wordData, bool inBoard,
                                               bool userWritten, std::shared_ptr<bool> ended) {
  EndMark endMark{ended};
  // Nothing to reveal once the level's finish plays or without a board.
  if ((self->_baseBoardAnimationManager && self->_baseBoardAnimationManager->IsPlayingFinishLevel()) ||
      self->Model().Board().empty())
    co_return;
  // Counted until this routine ends; a stop by Close or Reset clears the count itself.
  ++self->_wordFoundAnimCount;
  struct CountGuard {
    Guarded<BaseBoardController> Board;
    int32_t Generation;
    ~CountGuard() {
      if (Board && Board->_revealGeneration == Generation) --Board->_wordFoundAnimCount;
    }
  } countGuard{Guarded<BaseBoardController>(*self), self->_revealGeneration};
  std::vector<Engyn::Ref<Tile>> tiles;
  for (const auto& state : self->Model().GetWordTiles(wordData))
    tiles.push_back(Engyn::Ref<Tile>(self->TileView(state)));

  // A word found before only shakes and flashes its own tiles: no word, point, event, goal or
  // completion check. The last word's highlight pauses meanwhile, or its tiles would seem to answer.
  if (inBoard) {
    for (const auto& state : self->Model().TileList())
      if (Tile* tile = self->TileView(state)) tile->EndHighlight();
    Engyn::tween::TweenPtr flash;
    for (const auto& tile : tiles)
      if (tile) {
        tile->AlreadyFound(wordData.Direction);
        flash = tile->FlashFound();
      }
    // No pause for the routine: the highlight comes back when the flash ends.
    if (flash)
      flash->OnComplete([board = Guarded<BaseBoardController>(*self)] {
        if (board && !board->Model().LevelCompleteValidator().CheckLevelCompleted())
          board->HighlightLastWord();
      });
    co_return;
  }

  // The word counts: the model, the combo, the save and the tracking.
  self->Model().AddWordFound(wordData.Word);
  if (self->Config() && self->Config()->ComboController) self->Config()->ComboController->ValidWords(1);
  self->UpdateSavedLevelDataWithWord(wordData.Word);
  self->TrackWord();
  const auto& mode = self->Model().GameModeManager();
  if (!self->Model().IsRepeatingLevel() && mode && mode->IsTravelScoreAllowed() && self->_player)
    QPResourcesUtils::ModifyResource(*self->_player,
                                     QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS, 1, false);
  for (const auto& tile : tiles)
    if (tile) tile->Cell()->SetMarkedForReveal(true);
  self->_onWordFoundSignal.Raise(wordData);
  self->TryLoadInterstitialVideo();

  // The first letter starts over the preview's left end.
  std::vector<Engyn::Ref<Tile>> revealedTiles;
  auto lettersCompleted = std::make_shared<size_t>(0);
  Engyn::Vector3 letterPosition{};
  if (auto preview = self->WordPreviewRect()) {
    letterPosition = preview->LocalPosition();
    letterPosition.x -= preview->GetRect().width / 2.f;
  }
  if (!tiles.empty() && tiles.front() && tiles.front()->Label())
    if (auto* label = dynamic_cast<Engyn::RectTransform*>(&tiles.front()->Label()->GetTransform()))
      letterPosition.x += label->GetRect().width / 2.f;

  // The last word blocks the board at once, before the letters fly.
  if (self->Model().LevelCompleteValidator().CheckLevelCompleted() &&
      self->Model().CurrentGameType() != GameType::TRIVIA)
    self->BlockBoardForLevelEnd();

  // The mode may pause before the letters fly.
  const float pause = mode ? mode->View().InitiatePauseBeforeTileTravelAnimation(wordData) : 0.f;
  if (pause > 0.f) {
    co_yield Engyn::WaitForSeconds{pause};
  }

  // A letter destroyed on its way (its flight ends silently) counts as landed.
  struct Flight {
    Engyn::Ref<TravelingLetterNormal> Letter;
    Engyn::Ref<::Tile> Target;
    std::shared_ptr<bool> Landed;
    Engyn::Subscription OnComplete;
  };
  std::vector<Flight> flights;
  const float between = self->Config() ? self->Config()->SecondsBetweenLettersReveal : 0.1f;
  for (const auto& tile : tiles) {
    if (tile && !tile->IsLetterRevealed()) revealedTiles.push_back(tile);
    Engyn::Ref<TravelingLetterNormal> letter;
    if (userWritten && tile && tile->Label()) letter = self->InstantiateTileText();
    if (letter) {
      Engyn::Transform& transform = letter->GetTransform();
      Engyn::Vector3 local = transform.LocalPosition();
      local.x = letterPosition.x;
      transform.SetLocalPosition(local);
      auto landed = std::make_shared<bool>(false);
      Engyn::Ref<Tile> target = tile;
      auto subscription = letter->OnComplete().Subscribe([target, landed, lettersCompleted] {
        if (*landed) return;
        *landed = true;
        if (target) target->RevealWord();
        ++*lettersCompleted;
      });
      letter->Setup(tile);
      letter->TravelTo(tile->Label()->GetTransform().Position(), true);
      if (auto* rect = dynamic_cast<Engyn::RectTransform*>(&transform))
        letterPosition.x += rect->GetRect().width / 1.5f;
      flights.push_back({letter, tile, landed, std::move(subscription)});
    } else {
      // Not traced, or nothing to fly: the tile shows at once.
      if (tile) tile->RevealWord();
      ++*lettersCompleted;
    }
    co_yield Engyn::WaitForSeconds{between};
  }

  // Wait for every letter to land.
  auto landLost = [&] {
    for (auto& flight : flights)
      if (!*flight.Landed && !flight.Letter) {
        *flight.Landed = true;
        if (flight.Target) flight.Target->RevealWord();
        ++*lettersCompleted;
      }
  };
  landLost();
  while (*lettersCompleted < tiles.size()) {
    co_yield nullptr;
    landLost();
  }
  flights.clear();

  // Other words completed by the revealed tiles.
  for (const auto& tile : revealedTiles) {
    if (!tile) continue;
    self->ValidateWords(self->Model().WordsFinder().GetCompletedWordsForTile(tile->State()), userWritten);
  }
  // The reveal is over for whoever waits on it.
  self->_onWordRevealAnimationFinished.Raise(wordData);

  // The daily goal counts the word.
  const auto& player = self->_player;
  const auto progress = player ? player->DailyGoal.DailyGoalProgress() : nullptr;
  if (player && progress && player->DailyGoal.DailyGoalInProgress() && progress->CurrentDailyGoal()) {
    const auto& goal = progress->CurrentDailyGoal();
    const bool increase =
        goal->Type == DailyGoalType::COMPLETE_WORD ||
        (goal->Type == DailyGoalType::COMPLETE_X_LETTERS_WORD && HasGoalLength(*goal, wordData.Word));
    if (increase) {
      progress->IncreaseDailyGoalProgress(goal->Type, 1);
      co_yield self->IncreaseDailyGoalProgress();
    }
  }

  // The save, then the level's end or the next word.
  self->UpdateSavedLevelData();
  if (self->Model().LevelCompleteValidator().CheckLevelCompleted())
    self->LevelWin();
  else
    self->HighlightLastWord();
  // The count guard.
}

void BaseBoardController::ValidateWords(const std::vector<std::string>& words, bool userWritten) {
  for (const auto& word : words)
    if (!Model().IsWordAlreadyFound(word) && _wordValidationManager)
      _wordValidationManager->Validate(word, userWritten);
}

void BaseBoardController::OnBonusWordFound(const std::string& word) {
  // The board's list is a copy of the level's finished record: the record keeps the word too, so
  // the bonus-words popup and a later visit of the level see it.
  if (_player && Model().Level()) {
    auto& records = _player->FinishedLevelsData();
    if (auto it = records.find(Model().Level()->Level()); it != records.end() && it->second) {
      auto& stored = it->second->GetBonusWordsForLevel(Model().Level()->LevelModelIndex());
      if (std::find(stored.begin(), stored.end(), word) == stored.end()) stored.push_back(word);
    }
  }
  const auto progress = _player ? _player->DailyGoal.DailyGoalProgress() : nullptr;
  if (!_player || !progress || !_player->DailyGoal.DailyGoalInProgress() || !progress->CurrentDailyGoal())
    return;
  const auto& goal = progress->CurrentDailyGoal();
  bool increase = false;
  switch (goal->Type) {
    case DailyGoalType::COMPLETE_X_LETTERS_WORD:
      increase = HasGoalLength(*goal, word);
      break;
    case DailyGoalType::COMPLETE_WORD:
    case DailyGoalType::COMPLETE_BONUS_WORD:
      increase = true;
      break;
    default:
      break;
  }
  if (!increase) return;
  progress->IncreaseDailyGoalProgress(goal->Type, 1);
  if (!_coroutineRunner) return;
  // Nothing waits for it; the board still stops it when it closes.
  auto ended = std::make_shared<bool>(false);
  Engyn::Routine popups = [](Engyn::Routine body, std::shared_ptr<bool> flag) -> Engyn::Routine {
    EndMark mark{flag};
    co_yield body;
  }(IncreaseDailyGoalProgress(), ended);
  KeepBoardRoutine(popups, ended);
  _coroutineRunner->StartCoroutine(popups);
}

Engyn::Routine BaseBoardController::IncreaseDailyGoalProgress() {
  return WhileAlive(_life.Guard(), ShowDailyGoalPopups(this));
}

Engyn::Routine BaseBoardController::ShowDailyGoalPopups(BaseBoardController* self) {
  if (!self->_stackController || !self->_player) co_return;
  auto stack = self->_stackController;
  const auto progress = self->_player->DailyGoal.DailyGoalProgress();
  const auto top = stack->Top();
  if (stack->IsTop<DailyGoalProgressPopupController>()) {
    auto popup = Engyn::RefCast<DailyGoalProgressPopupController>(top->Controller);
    popup->Init(nullptr, progress, false);
    co_yield WaitUntilGone(top->Object());
  } else if (top && top->Object().Get() == self->BoardScreenObject() && self->Config()) {
    auto popup = DailyGoalProgressPopupController::Push(*stack, self->Config()->DailyGoalProgressPopupPrefab,
                                                        nullptr, progress, false);
    if (popup) co_yield WaitUntilGone(Engyn::Ref<Engyn::SceneObject>(&popup->GetSceneObject()));
  }
  if (progress && progress->LastSaveDailyGoalHasRewards() && self->Config()) {
    auto popup = DailyGoalPopupController::Push(*stack, self->Config()->DailyGoalPopupPrefab, progress,
                                                nullptr, ProgressState::COMPLETE, true);
    progress->ResetLastRewardResource();
    if (popup) co_yield WaitUntilGone(Engyn::Ref<Engyn::SceneObject>(&popup->GetSceneObject()));
  }
}

void BaseBoardController::OnEnterAnimationFinished() {
  ReleaseHintLock();
  if (Model().LevelCompleteValidator().CheckLevelCompleted()) {
    LevelWin();
    return;
  }
  HighlightLastWord();
  const auto progress = _player ? _player->DailyGoal.DailyGoalProgress() : nullptr;
  const auto manager = RootServices::TryResolve<DailyGoalManager>();
  if (progress && _player->DailyGoal.ShouldShowDailyGoalUnlockPopup && manager && manager->IsUnlocked() &&
      _player->DailyGoal.DailyGoalInProgress() && _stackController && Config()) {
    DailyGoalPopupController::Push(*_stackController, Config()->DailyGoalPopupPrefab, progress, nullptr,
                                   ProgressState::UNLOCK, true);
    _player->DailyGoal.ShouldShowDailyGoalUnlockPopup = false;
    progress->OnViewedDailyGoal();
  }
}

bool BaseBoardController::LatchLevelResult(BoardResult result) {
  if (_levelResult != BoardResult::None) {
    Lanternfold::Base::Log::w(std::string("The level already ended: ") +
                              (result == BoardResult::Failure ? "failure" : "success") + " ignored");
    return false;
  }
  _levelResult = result;
  return true;
}

void BaseBoardController::LevelWin() {
  OnFinishLevel();
  StopTimePlayed();
  if (WinAnimationPlaying) return;
  // A failed level is not won afterwards (a reveal landing after a bomb went off).
  if (!LatchLevelResult(BoardResult::Success)) return;
  WinAnimationPlaying = true;
  BroadcastBoardResult(BoardResult::Success);
  _onLevelSuccessBeforeAnimations.Raise();
  SaveLevelCompleted();
  Guarded<BaseBoardController> board(*this);
  auto victory = [board] {
    if (board && board->_baseBoardAnimationManager) board->_baseBoardAnimationManager->DoEndLevelSuccess();
  };
  if (const auto& mode = Model().GameModeManager())
    mode->LaunchEndLevelSuccess(victory);
  else
    victory();
}

void BaseBoardController::FailLevel() {
  // Once per level: two bombs on one word, or the timer running out during the win.
  if (!LatchLevelResult(BoardResult::Failure)) return;
  OnFinishLevel();
  StopTimePlayed();
  BroadcastBoardResult(BoardResult::Failure);
  _onLevelFailedBeforeAnimations.Raise();
  FailLevelOnScreen();
  if (_baseBoardAnimationManager) _baseBoardAnimationManager->DoEndLevelFailure();
}

void BaseBoardController::OnFinishLevel() {
  ClearFxContainer();
  if (Model().CurrentGameType() != GameType::TRIVIA) BlockBoardForLevelEnd();
}

void BaseBoardController::BroadcastBoardResult(BoardResult result) {
  if (!_wordValidatorTracker) return;
  for (const auto& listener : RootServices::TryResolveList<IBoardResultListener>())
    if (listener) listener->OnBoardResult(Model(), result, *_wordValidatorTracker);
}

void BaseBoardController::SaveLevelCompleted() {
  if (::EventModeHandlers* handlers = Model().EventModeHandlers(); handlers && Model().Level())
    handlers->EndLevelSaveHandler().OnLevelCompleted(*Model().Level());
}

void BaseBoardController::HighlightLastWord() {
  const auto& mode = Model().GameModeManager();
  if (!mode || !mode->IsHighlightLastWordAllowed() || !Model().Level()) return;
  const WordData* left = nullptr;
  for (const auto& word : Model().Level()->Words()) {
    if (Model().IsWordAlreadyFound(word.Word)) continue;
    if (left) return;  // two or more left
    left = &word;
  }
  if (!left) return;
  float delay = 0.f;
  for (const auto& state : Model().GetWordTiles(*left)) {
    Engyn::Ref<Tile> tile(TileView(state));
    if (!tile || tile->IsLetterRevealed()) continue;
    tile->Highlight(delay);
    delay += kHighlightStep;
  }
}

void BaseBoardController::TrackWord() {
  if (!_player) return;
  const int32_t level = _player->HighestLevelNotCompleted();
  const size_t words = Model().WordsFound().size();
  if (level < 2 || level > 3 || words < 1 || words > 3) return;
  if (const auto tracking = RootServices::TryResolve<TrackingManager>())
    tracking->TrackFunnelStep(kWordSteps[level - 2][words - 1]);
}
