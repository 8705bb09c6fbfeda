#include "game/board/ui/BoardWordReveal.hpp"

#include <algorithm>

#include "framework/attributes/Attr.hpp"
#include "framework/base/Log.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board-screens/ui/TravelingLetterHint.hpp"
#include "game/board-screens/ui/TravelingLetterNormal.hpp"
#include "game/board/IBoardResultListener.hpp"
#include "game/board/LevelCompleteValidator.hpp"
#include "game/board/WordValidatorTracker.hpp"
#include "game/board/WordsFinder.hpp"
#include "game/board/ui/BaseBoardAnimationManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/model/FinishedLevelModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/GameModeDefinition.hpp"
#include "game/modes/GameModeManager.hpp"
#include "game/modes/GameModeView.hpp"
#include "game/modes/IEndLevelSaveHandler.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "game/progression/ui/DailyGoalPopupController.hpp"
#include "game/progression/ui/DailyGoalProgressPopupController.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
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

}  // namespace

Engyn::Routine BoardWordReveal::OnWordFound(const WordData& wordData, bool inBoard, bool userWritten) {
  auto ended = std::make_shared<bool>(false);
  Engyn::Routine routine =
      WhileAlive(_board.Life().Guard(), RevealWord(&_board, wordData, inBoard, userWritten, ended));
  _board.Routines.KeepBoardRoutine(routine, ended);
  return routine;
}

Engyn::Routine BoardWordReveal::RevealWord(BaseBoardController* self, WordData wordData, bool inBoard,
                                           bool userWritten, std::shared_ptr<bool> ended) {
  EndMark endMark{ended};
  // Nothing to reveal once the level's finish plays or without a board.
  if ((self->BaseBoardAnimationManager() && self->BaseBoardAnimationManager()->IsPlayingFinishLevel()) ||
      self->Model().Board().empty())
    co_return;
  // Counted until this routine ends; a stop by Close or Reset clears the count itself.
  ++self->Reveal._wordFoundAnimCount;
  struct CountGuard {
    Guarded<BaseBoardController> Board;
    int32_t Generation;
    ~CountGuard() {
      if (Board && Board->Reveal._revealGeneration == Generation) --Board->Reveal._wordFoundAnimCount;
    }
  } countGuard{Guarded<BaseBoardController>(*self), self->Reveal._revealGeneration};
  std::vector<Engyn::Ref<Tile>> tiles;
  for (const auto& state : self->Model().GetWordTiles(wordData))
    tiles.push_back(Engyn::Ref<Tile>(self->Tiles.TileView(state)));

  // A word found before only shakes and flashes its own tiles: no word, point, event, goal or
  // completion check. The last word's highlight pauses meanwhile, or its tiles would seem to answer.
  if (inBoard) {
    for (const auto& state : self->Model().TileList())
      if (Tile* tile = self->Tiles.TileView(state)) tile->EndHighlight();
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
          board->Reveal.HighlightLastWord();
      });
    co_return;
  }

  // The word counts: the model, the combo, the save and the tracking.
  self->Model().AddWordFound(wordData.Word);
  if (self->Config() && self->Config()->ComboController) self->Config()->ComboController->ValidWords(1);
  self->UpdateSavedLevelDataWithWord(wordData.Word);
  self->Reveal.TrackWord();
  const auto& mode = self->Model().GameModeManager();
  if (!self->Model().IsRepeatingLevel() && mode && mode->IsTravelScoreAllowed() && self->Player())
    QPResourcesUtils::ModifyResource(*self->Player(),
                                     QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS, 1, false);
  for (const auto& tile : tiles)
    if (tile) tile->Cell()->SetMarkedForReveal(true);
  self->Reveal._onWordFoundSignal.Raise(wordData);
  self->Adverts.TryLoadInterstitialVideo();

  // The first letter starts over the preview's left end.
  std::vector<Engyn::Ref<Tile>> revealedTiles;
  auto lettersCompleted = std::make_shared<size_t>(0);
  Engyn::Vector3 letterPosition{};
  if (auto preview = self->Reveal.WordPreviewRect()) {
    letterPosition = preview->LocalPosition();
    letterPosition.x -= preview->GetRect().width / 2.f;
  }
  if (!tiles.empty() && tiles.front() && tiles.front()->Label())
    if (auto* label = dynamic_cast<Engyn::RectTransform*>(&tiles.front()->Label()->GetTransform()))
      letterPosition.x += label->GetRect().width / 2.f;

  // The last word blocks the board at once, before the letters fly.
  if (self->Model().LevelCompleteValidator().CheckLevelCompleted() &&
      self->Model().ModeTraits().BlocksBoardAtLevelEnd)
    self->LevelEnd.BlockBoardForLevelEnd();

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
    if (userWritten && tile && tile->Label()) letter = self->Reveal.InstantiateTileText();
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
    self->Reveal.ValidateWords(self->Model().WordsFinder().GetCompletedWordsForTile(tile->State()),
                               userWritten);
  }
  // The reveal is over for whoever waits on it.
  self->Reveal._onWordRevealAnimationFinished.Raise(wordData);

  // The daily goal counts the word.
  const auto& player = self->Player();
  const auto progress = player ? PlayerDailyGoalSection::Of(*player).DailyGoalProgress() : nullptr;
  if (progress && progress->DailyGoalInProgress() && progress->CurrentDailyGoal()) {
    const auto goal = progress->CurrentDailyGoal();
    if (goal->CountsWord(wordData.Word, false)) {
      progress->IncreaseDailyGoalProgress(goal->Type, 1);
      co_yield self->Popups.IncreaseDailyGoalProgress();
    }
  }

  // The save, then the level's end or the next word.
  self->Save.UpdateSavedLevelData();
  if (self->Model().LevelCompleteValidator().CheckLevelCompleted())
    self->LevelEnd.LevelWin();
  else
    self->Reveal.HighlightLastWord();
  // The count guard.
}

void BoardWordReveal::ValidateWords(const std::vector<std::string>& words, bool userWritten) {
  for (const auto& word : words)
    if (!_board.Model().IsWordAlreadyFound(word) && _wordValidationManager)
      _wordValidationManager->Validate(word, userWritten);
}

void BoardWordReveal::OnBonusWordFound(const std::string& word) {
  // The board's list is a copy of the level's finished record: the record keeps the word too, so
  // the bonus-words popup and a later visit of the level see it.
  if (_board.Player() && _board.Model().Level()) {
    auto& records = _board.Player()->FinishedLevelsData();
    if (auto it = records.find(_board.Model().Level()->Level()); it != records.end() && it->second) {
      auto& stored = it->second->GetBonusWordsForLevel(_board.Model().Level()->LevelModelIndex());
      if (std::find(stored.begin(), stored.end(), word) == stored.end()) stored.push_back(word);
    }
  }
  const auto progress =
      _board.Player() ? PlayerDailyGoalSection::Of(*_board.Player()).DailyGoalProgress() : nullptr;
  if (!progress || !progress->DailyGoalInProgress() || !progress->CurrentDailyGoal()) return;
  const auto goal = progress->CurrentDailyGoal();
  if (!goal->CountsWord(word, true)) return;
  progress->IncreaseDailyGoalProgress(goal->Type, 1);
  if (!_board.Given().Runner) return;
  // Nothing waits for it; the board still stops it when it closes.
  auto ended = std::make_shared<bool>(false);
  Engyn::Routine popups = [](Engyn::Routine body, std::shared_ptr<bool> flag) -> Engyn::Routine {
    EndMark mark{flag};
    co_yield body;
  }(_board.Popups.IncreaseDailyGoalProgress(), ended);
  _board.Routines.KeepBoardRoutine(popups, ended);
  _board.Given().Runner->StartCoroutine(popups);
}

void BoardWordReveal::HighlightLastWord() {
  const auto& mode = _board.Model().GameModeManager();
  if (!mode || !mode->IsHighlightLastWordAllowed() || !_board.Model().Level()) return;
  const WordData* left = nullptr;
  for (const auto& word : _board.Model().Level()->Words()) {
    if (_board.Model().IsWordAlreadyFound(word.Word)) continue;
    if (left) return;  // two or more left
    left = &word;
  }
  if (!left) return;
  float delay = 0.f;
  for (const auto& state : _board.Model().GetWordTiles(*left)) {
    Engyn::Ref<Tile> tile(_board.Tiles.TileView(state));
    if (!tile || tile->IsLetterRevealed()) continue;
    tile->Highlight(delay);
    delay += kHighlightStep;
  }
}

void BoardWordReveal::TrackWord() {
  if (!_board.Player()) return;
  const int32_t level = _board.Player()->HighestLevelNotCompleted();
  const size_t words = _board.Model().WordsFound().size();
  if (level < 2 || level > 3 || words < 1 || words > 3) return;
  if (const auto& tracking = _board.Given().Tracking)
    tracking->TrackFunnelStep(kWordSteps[level - 2][words - 1]);
}

Engyn::Ref<TravelingLetterNormal> BoardWordReveal::InstantiateTileText() {
  const auto& config = _board.Config();
  if (!config || !config->TravelingLetterPrefab) return {};
  auto container = _board.Layout.BoardFxContainer();
  Engyn::Ref<Engyn::SceneObject> copy =
      Engyn::Instantiate(config->TravelingLetterPrefab, container ? container.Get() : nullptr);
  return copy ? copy->GetComponent<TravelingLetterNormal>() : Engyn::Ref<TravelingLetterNormal>();
}

void BoardWordReveal::ClearFxContainer() {
  auto container = _board.Layout.BoardFxContainer();
  if (!container) return;
  for (const auto& hint : container->GetSceneObject().GetComponentsInChildren<TravelingLetterHint>(true))
    if (hint) Engyn::Destroy(&hint->GetSceneObject());
}

Engyn::Ref<Engyn::RectTransform> BoardWordReveal::WordPreviewRect() const {
  const auto& config = _board.Config();
  if (!config || !config->LetterSelector) return {};
  return config->LetterSelector->GetWordPreviewRectTransform();
}

void BoardWordReveal::OnRoutinesStopped() {
  _wordFoundAnimCount = 0;
  ++_revealGeneration;
}

BoardWordReveal::BoardWordReveal(BaseBoardController& board) : _board(board) {}

BoardWordReveal::~BoardWordReveal() = default;

void BoardWordReveal::MakeWordChain() {
  _wordValidationManager = std::make_shared<::WordValidationManager>(
      _board, _board.Given().Runner,
      [this](const WordData& wordData, bool inBoard, bool userWritten) {
        return OnWordFound(wordData, inBoard, userWritten);
      },
      [this](const std::string& word) { OnBonusWordFound(word); });
  _wordValidatorTracker = std::make_shared<::WordValidatorTracker>(*_wordValidationManager);
}

void BoardWordReveal::DropWordChain() {
  _wordValidatorTracker.reset();
  _wordValidationManager.reset();
}
