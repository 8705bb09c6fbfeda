#include "game/modes/growing/ui/GrowingLayoutManager.hpp"

#include <algorithm>
#include <limits>

#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardGenerator.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/model/GrowingLayoutMode.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/growing/ui/GrowingLayoutScrollAnimationManager.hpp"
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

GrowingLayoutManager::GrowingLayoutManager(::BaseBoardController& baseBoardController)
    : _board(baseBoardController) {
  if (const auto& level = baseBoardController.Model().Level())
    _mode = std::dynamic_pointer_cast<GrowingLayoutMode>(level->GetSpecificMode());
  _view = std::make_unique<GrowingLayoutScrollAnimationManager>(*this, baseBoardController);
  RegisterOnStartInitManager(baseBoardController.Model(), &_startInitStage);
  RegisterOnInitializedManager(baseBoardController.Model(), &_initializedStage);
}

GrowingLayoutManager::~GrowingLayoutManager() = default;

GameModeView& GrowingLayoutManager::View() {
  return *_view;
}

void GrowingLayoutManager::OnStartInit() {
  // Back to the first step; the generator keeps only the tiles of the steps shown.
  _currentStep.SetValue(0);
  _tileValidator.Init(_board->Model().Level(), *_board);
  _tileValidator.Mode = GrowingLayoutTileValidator::FilterMode::None;
  _board->Tiles.BoardGenerator().RegisterTileValidator(&_tileValidator);
  // Each revealed word may finish a step.
  _revealSubscription = _board->Reveal.OnWordRevealAnimationFinished().Subscribe(
      [this](const WordData& word) { OnWordRevealAnimationFinished(word); });
  _wordsToDiscover = _mode ? _mode->GetDictionaryCopy() : decltype(_wordsToDiscover)();
  _maxRows.reset();
  // Stopping the mode takes both back.
  AddOnStopAction([this] {
    _revealSubscription.Reset();
    // Whoever stops the mode may do so after the board is gone.
    if (_board) _board->Tiles.BoardGenerator().UnRegisterTileValidator(&_tileValidator);
  });
}

void GrowingLayoutManager::OnInitialized() {
  const auto& level = _board->Model().Level();
  if (!_mode || !level || level->GetSpecificMode() != _mode) return;
  // Words of later steps count only once their step is shown.
  if (const auto& validation = _board->Reveal.WordValidationManager())
    validation->RegisterWordChecker(
        std::make_shared<GrowingLayoutWordChecker>(Guarded<const GrowingLayoutManager>(this, _life.Guard())));
  // A restored level.
  for (const auto& found : _board->Model().WordsFound()) {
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
  _board->Tiles.BoardGenerator().GenerateBoard();
  _tileValidator.Mode = GrowingLayoutTileValidator::FilterMode::Classic;
  // The save is read again over the tiles now there; its words replace the ones read before
  // the tiles existed, so none is listed twice.
  _view->Start(GrowingLayoutScrollAnimationManager::StartMode::LEVEL_INITIALIZATION);
  if (_board->SavedLevelData()) _board->Model().ClearWordsFound();
  _board->Save.Load();
}

int32_t GrowingLayoutManager::MaxRows() const {
  if (_maxRows) return *_maxRows;
  int32_t largest = 0;
  const auto& level = _board->Model().Level();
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
  _board->Tiles.BoardGenerator().GenerateBoardKeepingTiles();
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
