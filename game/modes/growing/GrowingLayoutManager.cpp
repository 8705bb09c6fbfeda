#include "game/modes/growing/GrowingLayoutManager.hpp"

#include <algorithm>
#include <limits>

#include "game/board/BoardModel.hpp"
#include "game/model/GrowingLayoutMode.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/GameModeView.hpp"
#include "game/modes/growing/IGrowingLayoutBoard.hpp"
#include "platform/engyn/core/Text.hpp"

IWordChecker::Result GrowingLayoutWordChecker::ValidateWord(const std::string& word, bool) const {
  const GrowingLayoutManager* manager = _manager.Get();
  if (!manager) return Result::NO_RESULT;
  const GrowingLayoutManager& mode = *manager;
  if (mode.CanBePlayedAtOtherStep(word)) return Result::Invalid;
  // Until its board is generated a new step's words have no tiles to show: found then, they
  // would stay hidden for good.
  if (mode.MustGenerateBoard() && mode.WordsToDiscover().contains(word)) return Result::Invalid;
  return Result::NO_RESULT;
}

GrowingLayoutManager::GrowingLayoutManager(BoardModel& board, const ViewFactory& makeView)
    : _level(board.Level()) {
  if (_level) _mode = std::dynamic_pointer_cast<GrowingLayoutMode>(_level->GetSpecificMode());
  _view = makeView ? makeView(*this) : nullptr;
  if (!_view) _view = std::make_unique<GameModeView>(board);
  _board = dynamic_cast<IGrowingLayoutBoard*>(_view.get());
  RegisterOnStartInitManager(board, &_startInitStage);
  RegisterOnInitializedManager(board, &_initializedStage);
}

GrowingLayoutManager::~GrowingLayoutManager() = default;

std::shared_ptr<LevelModel> GrowingLayoutManager::CurrentLevel() const {
  return _board ? _board->Level() : _level;
}

GameModeView& GrowingLayoutManager::View() {
  return *_view;
}

void GrowingLayoutManager::OnStartInit() {
  // Back to the first step; the generator keeps only the tiles of the steps shown.
  _currentStep.SetValue(0);
  _tileValidator.Init(CurrentLevel(), _board);
  _tileValidator.Mode = GrowingLayoutTileValidator::FilterMode::None;
  if (_board) {
    _board->RegisterTileValidator(&_tileValidator);
    // Each revealed word may finish a step.
    _revealSubscription = _board->OnWordRevealAnimationFinished(
        [this](const WordData& word) { OnWordRevealAnimationFinished(word); });
  }
  _wordsToDiscover = _mode ? _mode->GetDictionaryCopy() : decltype(_wordsToDiscover)();
  _maxRows.reset();
  // Stopping the mode takes both back (the board answers nothing once gone).
  AddOnStopAction([this] {
    _revealSubscription.Reset();
    if (_board) _board->UnRegisterTileValidator(&_tileValidator);
  });
}

void GrowingLayoutManager::OnInitialized() {
  const auto level = CurrentLevel();
  if (!_mode || !level || level->GetSpecificMode() != _mode) return;
  // Words of later steps count only once their step is shown.
  if (_board)
    _board->RegisterWordChecker(
        std::make_shared<GrowingLayoutWordChecker>(Guarded<const GrowingLayoutManager>(this, _life.Guard())));
  // A restored level.
  for (const auto& found : _board ? _board->WordsFound() : std::vector<std::string>()) {
    if (auto it = _wordsToDiscover.find(found); it != _wordsToDiscover.end()) _wordsToDiscover.erase(it);
  }
  // Every step shown when nothing is left to find.
  int32_t step = std::numeric_limits<int32_t>::max();
  for (const auto& [word, wordStep] : _wordsToDiscover) step = std::min(step, wordStep);
  if (_wordsToDiscover.empty()) {
    step = 0;
    for (const auto& [word, wordStep] : _mode->Steps) step = std::max(step, wordStep);
  }
  _currentStep.SetValue(step);
  // The first generation is the ordinary one.
  _tileValidator.Mode = GrowingLayoutTileValidator::FilterMode::Loading;
  if (_board) _board->GenerateBoard(false);
  _tileValidator.Mode = GrowingLayoutTileValidator::FilterMode::Classic;
  if (_board) _board->OnFirstBoardGenerated();
}

int32_t GrowingLayoutManager::MaxRows() const {
  if (_maxRows) return *_maxRows;
  int32_t largest = 0;
  const auto level = CurrentLevel();
  for (int32_t step = 0; _mode && level; ++step) {
    int32_t top = std::numeric_limits<int32_t>::max();
    int32_t bottom = std::numeric_limits<int32_t>::min();
    bool any = false;
    for (const WordData& word : level->Words()) {
      if (_mode->GetStepForWord(word.Word) != step) continue;
      any = true;
      const int32_t extent = word.Direction == WordData::WordDirection::HORIZONTAL
                                 ? 1
                                 : static_cast<int32_t>(Engyn::Utf8::CodePointCount(word.Word));
      top = std::min(top, word.Row);
      bottom = std::max(bottom, word.Row + extent);
    }
    if (!any) break;
    largest = std::max(largest, bottom - top);
  }
  _maxRows = 1 + largest;
  return *_maxRows;
}

std::vector<std::string> GrowingLayoutManager::GetWordListForStep(int32_t step) const {
  std::vector<std::string> words;
  if (!_mode) return words;
  for (const auto& [word, wordStep] : _mode->Steps)
    if (wordStep == step) words.push_back(word);
  return words;
}

bool GrowingLayoutManager::CanBePlayedAtOtherStep(const std::string& word) const {
  auto it = _wordsToDiscover.find(word);
  return it != _wordsToDiscover.end() && it->second != _currentStep.Value();
}

void GrowingLayoutManager::AddBoardGenerationLock(const void* locker) {
  _boardGenerationLocks.push_back(locker);
}

void GrowingLayoutManager::RemoveBoardGenerationLock(const void* locker) {
  if (auto it = std::find(_boardGenerationLocks.begin(), _boardGenerationLocks.end(), locker);
      it != _boardGenerationLocks.end())
    _boardGenerationLocks.erase(it);
  if (_boardGenerationLocks.empty()) GenerateBoard();
}

void GrowingLayoutManager::GenerateBoard() {
  if (!_mustGenerateBoard) return;
  _mustGenerateBoard = false;
  if (_board) _board->GenerateBoard(true);
  _onBoardGenerated.Raise();
}

void GrowingLayoutManager::OnWordRevealAnimationFinished(const WordData& word) {
  // The word is found.
  if (auto it = _wordsToDiscover.find(word.Word); it != _wordsToDiscover.end()) _wordsToDiscover.erase(it);
  // The step goes on while one of its words is left.
  for (const auto& [remaining, step] : _wordsToDiscover)
    if (step == _currentStep.Value()) return;
  // The level completes the usual way.
  if (_wordsToDiscover.empty()) return;
  // The next step is shown, now or once the last lock is released.
  _currentStep.SetValue(_currentStep.Value() + 1);
  _onNewStep.Raise();
  _mustGenerateBoard = true;
  if (_boardGenerationLocks.empty()) GenerateBoard();
}
