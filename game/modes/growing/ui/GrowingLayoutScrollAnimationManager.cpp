/*
 * Shows the growing layout's progress on screen and passes the rules' requests on to the board. A
 * completed step reaches OnNewStep, which shows a message and locks board generation; once the
 * lock goes, the generated board leads to Start, which places the new tiles, plays their
 * appearance and then scrolls the tiles up through MoveTiles. From the first Start that finds a
 * screen, Update fades tiles by height until the level succeeds. _totalTranslation and
 * _translatedTiles carry the scroll from one step to the next, so that tiles generated later line
 * up with those already moved.
 */
#include "game/modes/growing/ui/GrowingLayoutScrollAnimationManager.hpp"

#include <algorithm>
#include <string>

#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardGenerator.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/EnterLevelTileAnimationManager.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/model/GrowingLayoutMode.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/growing/GrowingLayoutManager.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

// Null when the tile has no view or its transform is not a RectTransform; LocalY then reads 0 and
// MoveUp does nothing.
Engyn::RectTransform* RectOf(const BaseBoardController& board, const TileState& state) {
  Tile* tile = board.Tiles.TileView(state);
  return tile ? dynamic_cast<Engyn::RectTransform*>(&tile->GetTransform()) : nullptr;
}

float LocalY(const BaseBoardController& board, const TileState& tile) {
  Engyn::RectTransform* rect = RectOf(board, tile);
  return rect ? rect->AnchoredPosition().y : 0.f;
}

void MoveUp(const BaseBoardController& board, const TileState& tile, float by) {
  if (Engyn::RectTransform* rect = RectOf(board, tile)) {
    Engyn::Vector2 at = rect->AnchoredPosition();
    rect->SetAnchoredPosition(Engyn::Vector2(at.x, at.y + by));
  }
}

}  // namespace

GrowingLayoutScrollAnimationManager::GrowingLayoutScrollAnimationManager(GrowingLayoutManager& manager,
                                                                         ::BaseBoardController& board)
    : GameModeView(board.Model()), _manager(manager), _board(board), _liveBoard(board) {
  // From here on Update no longer sets alpha and active state, which leaves the tiles to the
  // success animations. _updating stays true, so a later Start does not subscribe again.
  _levelSuccess = board.LevelEnd.OnLevelSuccessBeforeAnimations().Subscribe([this] { _sceneUpdate.Reset(); });
  _newStep = manager.OnNewStep().Subscribe([this] { OnNewStep(); });
}

GrowingLayoutScrollAnimationManager::~GrowingLayoutScrollAnimationManager() {
  // Their callbacks reach this view.
  for (const auto& tween : _tweens)
    if (tween) tween->Kill();
}

std::shared_ptr<GrowingLayoutManager> GrowingLayoutScrollAnimationManager::MakeMode(
    ::BaseBoardController& board) {
  // The lambda holds board by reference, so the board must still exist when the manager calls it.
  return std::make_shared<GrowingLayoutManager>(board.Model(), [&board](GrowingLayoutManager& mode) {
    return std::make_unique<GrowingLayoutScrollAnimationManager>(mode, board);
  });
}

void GrowingLayoutScrollAnimationManager::RegisterTileValidator(IBoardGeneratorTileValidator* validator) {
  if (auto* board = _liveBoard.Get()) board->Tiles.BoardGenerator().RegisterTileValidator(validator);
}

void GrowingLayoutScrollAnimationManager::UnRegisterTileValidator(IBoardGeneratorTileValidator* validator) {
  if (auto* board = _liveBoard.Get()) board->Tiles.BoardGenerator().UnRegisterTileValidator(validator);
}

void GrowingLayoutScrollAnimationManager::GenerateBoard(bool keepTiles) {
  auto* board = _liveBoard.Get();
  if (!board) return;
  if (keepTiles)
    board->Tiles.BoardGenerator().GenerateBoardKeepingTiles();
  else
    board->Tiles.BoardGenerator().GenerateBoard();
}

Engyn::Subscription GrowingLayoutScrollAnimationManager::OnWordRevealAnimationFinished(
    std::function<void(const WordData&)> handler) {
  auto* board = _liveBoard.Get();
  return board ? board->Reveal.OnWordRevealAnimationFinished().Subscribe(std::move(handler))
               : Engyn::Subscription();
}

// The checker is dropped when the board is gone or has no validation manager.
void GrowingLayoutScrollAnimationManager::RegisterWordChecker(std::shared_ptr<IWordChecker> checker) {
  auto* board = _liveBoard.Get();
  if (const auto& validation = board ? board->Reveal.WordValidationManager() : nullptr)
    validation->RegisterWordChecker(std::move(checker));
}

std::shared_ptr<LevelModel> GrowingLayoutScrollAnimationManager::Level() const {
  auto* board = _liveBoard.Get();
  return board ? board->Model().Level() : nullptr;
}

std::vector<std::string> GrowingLayoutScrollAnimationManager::WordsFound() const {
  auto* board = _liveBoard.Get();
  return board ? board->Model().WordsFound() : std::vector<std::string>();
}

bool GrowingLayoutScrollAnimationManager::HasTile(int32_t row, int32_t column) const {
  auto* board = _liveBoard.Get();
  if (!board) return false;
  const auto& grid = board->Model().Board();
  // The row is checked before it indexes grid, and the column against that row's own length, so
  // coordinates off the board just give false, as an empty cell does.
  return row >= 0 && static_cast<size_t>(row) < grid.size() && column >= 0 &&
         static_cast<size_t>(column) < grid[static_cast<size_t>(row)].size() &&
         grid[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void GrowingLayoutScrollAnimationManager::OnFirstBoardGenerated() {
  auto* board = _liveBoard.Get();
  if (!board) return;
  Start(StartMode::LEVEL_INITIALIZATION);
  // The save is read again over the tiles now there; its words replace the ones read before
  // the tiles existed, so none is listed twice.
  if (board->SavedLevelData()) board->Model().ClearWordsFound();
  board->Save.Load();
}

std::vector<Engyn::Ref<TileState>> GrowingLayoutScrollAnimationManager::StepTiles(bool earlierSteps) const {
  std::vector<Engyn::Ref<TileState>> tiles;
  const auto& level = _board.Model().Level();
  const auto& mode = _manager.Mode();
  if (!level || !mode) return tiles;
  const int32_t current = _manager.CurrentStep();
  for (const WordData& word : level->Words()) {
    const int32_t step = mode->GetStepForWord(word.Word);
    // A negative step matches neither list. With the current step at 2, earlierSteps takes the
    // words of steps 0 and 1, otherwise those of step 2 alone.
    if (step < 0 || (earlierSteps ? step >= current : step != current)) continue;
    // Crossing words share a tile, hence the search. A tile where words of two steps cross can be
    // in both the earlier and the current list.
    for (const auto& tile : word.GetWordTiles(_board.Model().Board()))
      if (tile && std::find(tiles.begin(), tiles.end(), tile) == tiles.end()) tiles.push_back(tile);
  }
  return tiles;
}

// The manager raises this after advancing the step but before it looks at the locks, so the lock
// taken here is in time to hold the generation back.
void GrowingLayoutScrollAnimationManager::OnNewStep() {
  // The board's next generation starts the scroll.
  if (!_boardGeneratedSubscribed) {
    _boardGeneratedSubscribed = true;
    _boardGenerated = _manager.OnBoardGenerated().Subscribe([this] { Start(StartMode::PLAYING); });
  }
  // The message of the step just completed.
  const int32_t step = _manager.CurrentStep();
  // The current step is already the new one: 1 means that step 0, the base, is done, and 3 shows
  // the number 2.
  if (step == 1)
    _board.Popups.ShowMessage(kBaseCompleteKey, MessageSystemController::kToastColor, kMessageTime);
  else
    _board.Popups.ShowMessage(kStepCompleteKey, {std::to_string(step - 1)},
                              MessageSystemController::kToastColor, kMessageTime);
  // The next generation waits for the message.
  _manager.AddBoardGenerationLock(this);
  GrowingLayoutManager* manager = &_manager;
  // Releasing the last lock makes the manager generate the board and raise OnBoardGenerated, which
  // runs Start. The pointer must be the one the lock was added with, or the lock stays.
  auto release = Engyn::tween::DelayedCall(kGenerationLockTime,
                                           [this, manager] { manager->RemoveBoardGenerationLock(this); });
  // Kept so that the destructor can kill the call before it reaches a destroyed view.
  _tweens.push_back(release);
}

// A new tile missing from _translatedTiles still stands where the generator laid it and first gets
// the scroll made so far. One shared with an earlier step has moved already and must not get it
// twice.
void GrowingLayoutScrollAnimationManager::Start(StartMode mode) {
  const bool initialization = mode == StartMode::LEVEL_INITIALIZATION;
  // The tiles of the step before and of the step now shown.
  const std::vector<Engyn::Ref<TileState>> oldTiles = StepTiles(true);
  const std::vector<Engyn::Ref<TileState>> newTiles = StepTiles(false);
  // The lowest tile of the new step.
  _excludedTiles.clear();
  const TileState* bottom = nullptr;
  for (const auto& tile : newTiles) {
    if (std::find(_excludedTiles.begin(), _excludedTiles.end(), tile.Get()) != _excludedTiles.end()) continue;
    // BoardPosition().x is the row and grows downwards, so the largest x is the lowest tile.
    if (!bottom || tile->BoardPosition().x > bottom->BoardPosition().x) bottom = tile.Get();
  }
  // New tiles start where the board has already moved.
  for (const auto& tile : newTiles)
    if (!_translatedTiles.contains(tile.Get())) MoveUp(_board, *tile, _totalTranslation);
  const ::BoardGenerator& layout = _board.Tiles.BoardGenerator();
  const float line = layout.LineHeight();
  float delta = 0.f;
  if (bottom) {
    // At the level's start the whole board moves at once, without animation.
    if (initialization) {
      // With Bottom 100, a line of 50 and the lowest tile at 30, the shift is 100 + 50 - 30 = 120
      // and the tile lands at 150. The delta measured next is then 0, so MoveTiles has nothing to
      // add.
      const float shift = layout.Bottom() + line - LocalY(_board, *bottom);
      _totalTranslation += shift;
      for (const auto& tile : _board.Model().TileList())
        if (tile) MoveUp(_board, *tile, shift);
    }
    // How far the lowest new tile is from the layout's bottom line.
    delta = layout.Bottom() + line - LocalY(_board, *bottom);
    // Counted before the animation runs. After a total of 120, a lowest new tile laid at -20 is
    // first lifted to 100, so delta is 150 - 100 = 50 and the total becomes 170.
    _totalTranslation += delta;
  }
  // Bottom to top: the list ends with the top tile, whose pop ends last.
  std::vector<Engyn::Ref<TileState>> appearing;
  // Tiles shared with earlier steps are on screen already and must not pop in again.
  for (const auto& tile : newTiles)
    if (std::find(oldTiles.begin(), oldTiles.end(), tile) == oldTiles.end()) appearing.push_back(tile);
  // A restored level can start at a later step with none of its tiles shown yet, so the earlier
  // ones pop in too.
  if (initialization) appearing.insert(appearing.end(), oldTiles.begin(), oldTiles.end());
  // Rows 2, 5 and 3 play as 5, 3, 2; tiles of one row keep their order.
  std::stable_sort(appearing.begin(), appearing.end(),
                   [](const auto& a, const auto& b) { return a->BoardPosition().x > b->BoardPosition().x; });
  _appear = std::make_shared<EnterLevelTileAnimationManager>(_board.Model().Level(), _board);
  const float duration = _appear->PlayTileAppearAnimation(
      kTileAppearDelay, appearing, EnterLevelTileAnimationManager::AppearDirection::BottomToTop);
  // The board only ever moves up.
  const float move = std::max(delta, 0.f);
  if (initialization) {
    for (const auto& tile : _board.Model().TileList())
      if (tile) _translatedTiles.insert(tile.Get());
    MoveTiles(move, false);
  } else {
    // The scroll waits until the new tiles have appeared. The tiles are marked just before they
    // move, from the list as it stands at that moment.
    auto later = Engyn::tween::DelayedCall(duration, [this, move] {
      for (const auto& tile : _board.Model().TileList())
        if (tile) _translatedTiles.insert(tile.Get());
      MoveTiles(move, true);
    });
    _tweens.push_back(later);
  }
  // The screen's updates drive the movement.
  if (!_updating)
    if (::BoardSceneController* screen = _board.BoardSceneController()) {
      _updating = true;
      _sceneUpdate = screen->OnSceneUpdate().Subscribe([this] { Update(); });
    }
}

void GrowingLayoutScrollAnimationManager::MoveTiles(float delta, bool animated) {
  for (const auto& tile : _board.Model().TileList()) {
    Engyn::RectTransform* rect = tile ? RectOf(_board, *tile) : nullptr;
    if (!rect) continue;
    const Engyn::Vector2 start = rect->AnchoredPosition();
    const Engyn::Vector2 end(start.x, start.y + delta);
    if (!animated) {
      rect->SetAnchoredPosition(end);
      continue;
    }
    // The tween holds the transform weakly: if the tile's view goes while it moves, the getter
    // answers with start and the setter does nothing.
    Engyn::WeakRef<Engyn::RectTransform> weak = Engyn::Ref<Engyn::RectTransform>(rect);
    auto tween = Engyn::tween::To(
        [weak, start] {
          auto r = weak.Lock();
          return r ? r->AnchoredPosition() : start;
        },
        [weak](const Engyn::Vector2& at) {
          if (auto r = weak.Lock()) r->SetAnchoredPosition(at);
        },
        end, kMoveDuration);
    tween->SetTarget(rect);
    _tweens.push_back(tween);
  }
}

void GrowingLayoutScrollAnimationManager::Update() {
  const ::BoardGenerator& layout = _board.Tiles.BoardGenerator();
  const float line = layout.LineHeight();
  // The height is divided by the line below; the negated test turns away NaN as well as zero.
  if (!(line > 0.f)) return;
  const float floor = layout.Bottom() - line;
  for (const auto& state : _board.Model().TileList()) {
    Tile* tile = _board.Tiles.TileView(state);
    if (!tile || !state) continue;
    // With Bottom 100 and a line of 50, floor is 50: a tile at 50 gives 0 and is hidden, one at
    // 100 gives 0.5 and one at 150 gives 1. Start aims the step's lowest tile at that same height,
    // Bottom plus one line, where it is fully opaque.
    const float v = (LocalY(_board, *state) - floor) / (2.f * line);
    if (v <= 0.f) {
      tile->GetSceneObject().SetActive(false);
      continue;
    }
    // A tile hidden by an earlier update may have scrolled up since, so it is switched on again
    // here.
    tile->GetSceneObject().SetActive(true);
    tile->SetAlpha(std::min(v, 1.f));
  }
}
