/*
 * Lays out and fills the board. Tile size and margins are worked out from the back board's rect,
 * the grid is rebuilt, and each displayable position gets a model cell with a tile view bound to
 * it. If the mode permits, modifiers then change the cells and collectibles are checked, and at
 * the end listeners are told the board is generated. _finalSize and the two margins are shared by
 * sizing and placement, so CalculateBoardSizes must run before GenerateTiles. Sizing and tile
 * creation use _level when it is set and the model's level otherwise.
 */
#include "game/board/ui/BoardGenerator.hpp"

#include <algorithm>

#include "game/board-screens/ICollectible.hpp"
#include "game/board/BaseBoardInitializationManager.hpp"
#include "game/board/IBoardGeneratorTileValidator.hpp"
#include "game/board/ITilesModifier.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/CollectibleRemover.hpp"
#include "game/model/LevelModel.hpp"
#include "game/modes/GameModeDefinition.hpp"
#include "game/modes/GameModeManager.hpp"
#include "game/modes/GameModeView.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// Keeps references to the caller's grid, lists and controller, which must outlive the generator;
// the destructor still goes through the controller to unregister.
BoardGenerator::BoardGenerator(BoardModel::TileBoard& tileBoard, std::vector<Engyn::Ref<TileState>>& tileList,
                               std::vector<Engyn::Ref<ICollectible>>& collectibles,
                               BaseBoardController& baseBoardController)
    : OnBaseBoardStartInitManager(OnBaseBoardStartInitManagerOrder::FIRSTS),
      _tileBoard(tileBoard),
      _tileList(tileList),
      _collectibles(collectibles),
      _baseBoardController(baseBoardController) {
  _baseBoardController.Model().BaseBoardInitializationManager().RegisterOnStartInitManager(this);
}

BoardGenerator::~BoardGenerator() {
  _baseBoardController.Model().BaseBoardInitializationManager().RemoveOnStartInitManager(this);
}

void BoardGenerator::GenerateBoard() {
  CalculateBoardSizes();
  GenerateTiles();
  const auto& mode = _baseBoardController.Model().GameModeManager();
  // Modifiers run before the collectible check, so items they add are checked and placed as well.
  // Without a mode both steps are allowed.
  if (!mode || mode->IsTilesModificationAllowed()) {
    ModifyTiles();
    CheckCollectibles();
  }
  _onBoardGenerated.Raise();
}

// Adds tiles to a board already in play: the grid and existing views stay, and only the new cells
// are modified and checked, so existing items are not processed twice.
void BoardGenerator::GenerateBoardKeepingTiles() {
  CalculateBoardSizes(true);
  // New cells are appended, so the old length marks where they begin: with 20 cells before, the
  // added ones start at index 20.
  const size_t first = _tileList.size();
  GenerateTiles();
  std::vector<Engyn::Ref<TileState>> added(_tileList.begin() + static_cast<std::ptrdiff_t>(first),
                                           _tileList.end());
  const auto& mode = _baseBoardController.Model().GameModeManager();
  if (!mode || mode->IsTilesModificationAllowed()) {
    ModifyTiles(added);
    CheckCollectibles(added);
  }
  _onBoardGenerated.Raise();
}

int32_t BoardGenerator::TileSeparation() const {
  return _config ? _config->TileSeparation : 1;
}

int32_t BoardGenerator::VerticalSeparation() const {
  const auto& mode = _baseBoardController.Model().GameModeManager();
  return mode ? mode->View().VerticalTileSeparation() : TileSeparation();
}

Engyn::Ref<Engyn::RectTransform> BoardGenerator::TileParent() const {
  const auto& mode = _baseBoardController.Model().GameModeManager();
  if (mode) return mode->View().BackBoard();
  return _config ? _config->DefaultBackBoard : Engyn::Ref<Engyn::RectTransform>();
}

float BoardGenerator::LineHeight() const {
  return _finalSize.y + static_cast<float>(TileSeparation());
}

// The tile side is the smaller of what the columns and the rows allow, capped at a quarter of the
// board's shorter side. Space left over goes into margins that centre the grid. With keepGrid the
// sizes are renewed but cells and views stay.
void BoardGenerator::CalculateBoardSizes(bool keepGrid) {
  Engyn::Ref<Engyn::RectTransform> backBoard = TileParent();
  const float width = backBoard ? backBoard->GetRect().width : 0.f;
  const float height = backBoard ? backBoard->GetRect().height : 0.f;
  // The cap keeps levels with few rows or columns from getting huge tiles: a 400 by 600 board
  // allows at most 100.
  float maxSide = width / 4.f;
  if (maxSide > height / 4.f) maxSide = height / 4.f;

  const auto& mode = _baseBoardController.Model().GameModeManager();
  const std::shared_ptr<LevelModel>& level = _level ? _level : _baseBoardController.Model().Level();
  // The mode may show a different number of columns and rows than the level has, and the size
  // follows what is shown.
  int32_t columns =
      mode ? mode->ColumnsToDisplayCount(_baseBoardController.Model()) : (level ? level->Columns() : 0);
  int32_t rows = mode ? mode->RowsToDisplayCount(_baseBoardController.Model()) : (level ? level->Rows() : 0);
  // No rows or columns to show count as one: a size, never a division by zero.
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);

  if (!keepGrid) CreateGrid();

  const int32_t sep = TileSeparation();
  // Gaps are taken off before dividing: width 400, 5 columns and a gap of 1 give (400 - 4) / 5 =
  // 79.2, under the cap of 100, so no surplus.
  const float columnSide = (width - static_cast<float>(sep * (columns - 1))) / static_cast<float>(columns);
  const float widthSide = columnSide > maxSide ? maxSide : columnSide;
  const float widthSurplus = columnSide > maxSide ? columnSide - maxSide : 0.f;

  const int32_t vsep = VerticalSeparation();
  // Height 600 with 4 rows and a gap of 1 gives 597 / 4 = 149.25, capped to 100 with 49.25 per row
  // as surplus.
  const float rowSide = (height - static_cast<float>(vsep * (rows - 1))) / static_cast<float>(rows);
  const float heightSide = rowSide > maxSide ? maxSide : rowSide;
  const float heightSurplus = rowSide > maxSide ? rowSide - maxSide : 0.f;

  // Both heights come from the same rect, so this starts at 0 and clears the margin of an earlier
  // calculation.
  _heightExtraMargin = (backBoard ? backBoard->GetRect().height : 0.f) - height;
  float side;
  // The tighter direction sets the side, and the other one turns its spare room into margin. Half
  // a side is added because tiles are placed by their centres. In the example the side is 79.2,
  // the width margin 39.6 and the height margin 39.6 + 20.8 * 4 / 2 = 81.2.
  if (widthSide > heightSide) {
    side = heightSide;
    _heightExtraMargin += side / 2.f;
    _widthExtraMargin = side / 2.f + (widthSide - side) * static_cast<float>(columns) / 2.f;
  } else {
    side = widthSide;
    _widthExtraMargin = side / 2.f;
    _heightExtraMargin += side / 2.f + (heightSide - side) * static_cast<float>(rows) / 2.f;
  }
  // Half of the room cut off by the cap goes before the first tile: 49.25 * 4 / 2 = 98.5 brings
  // the height margin to 179.7.
  _heightExtraMargin += heightSurplus * static_cast<float>(rows) / 2.f;
  _widthExtraMargin += widthSurplus * static_cast<float>(columns) / 2.f;

  _finalSize = Engyn::Vector2(side, side);
  // The centre of the last shown row, negative because y falls from the top edge: 80.2 * -3 -
  // 179.7 = -420.3 in the example.
  _bottom =
      (side + static_cast<float>(VerticalSeparation())) * static_cast<float>(1 - rows) - _heightExtraMargin;
}

// Views are looked up through their cells, so they are destroyed before the view list and the grid
// are cleared.
void BoardGenerator::CreateGrid() {
  for (const auto& row : _tileBoard)
    for (const auto& slot : row)
      if (Tile* tile = _baseBoardController.Tiles.TileView(slot); tile && slot)
        Engyn::Destroy(&tile->GetSceneObject());
  _baseBoardController.Tiles.ClearTileViews();
  _tileBoard.clear();
  const std::shared_ptr<LevelModel>& level = _level ? _level : _baseBoardController.Model().Level();
  if (!level) return;
  // A negative column count is raised to 0, since the cast to size_t would turn it into an
  // enormous row.
  for (int32_t r = 0; r < level->Rows(); ++r)
    _tileBoard.emplace_back(static_cast<size_t>(std::max(level->Columns(), 0)));
}

void BoardGenerator::GenerateTiles() {
  const std::shared_ptr<LevelModel>& level = _level ? _level : _baseBoardController.Model().Level();
  if (!level || !_config || !_config->TilePrefab) return;
  Engyn::Ref<Engyn::RectTransform> parent = TileParent();
  Engyn::Color baseColor = Engyn::Color::white();
  Engyn::Color textColor = Engyn::Color::black();
  Engyn::Color wheelLetterColor = Engyn::Color::black();
  if (::GameModeDefinition* handlers = _baseBoardController.Model().GameModeDefinition()) {
    baseColor = handlers->BoardModifier().BaseColor();
    textColor = handlers->BoardModifier().TextColor();
    wheelLetterColor = handlers->BoardModifier().WheelLetterColor();
  }
  // Copied into each tile's selection callback, which thus refers to the controller and not to the
  // generator.
  BaseBoardController* controller = &_baseBoardController;
  for (int32_t row = 0; row < level->Rows(); ++row) {
    for (int32_t column = 0; column < level->Columns(); ++column) {
      // A skipped position keeps an empty slot in the grid, so row and column indexes stay valid
      // for the others.
      if (!CanDisplayTile(row, column)) continue;
      Engyn::Ref<Tile> tile = Engyn::Instantiate(_config->TilePrefab, parent.Get(), false);
      if (!tile) continue;
      auto* rect = dynamic_cast<Engyn::RectTransform*>(&tile->GetTransform());
      if (rect) {
        // Anchored to the parent's top left corner with a central pivot, as GetTilePosition
        // assumes: it returns centres, with y going negative downwards.
        rect->SetAnchorMin(Engyn::Vector2(0.f, 1.f));
        rect->SetAnchorMax(Engyn::Vector2(0.f, 1.f));
        rect->SetPivot(Engyn::Vector2(0.5f, 0.5f));
        rect->SetSizeDelta(_finalSize);
      }
      // The model's cell first, so that an item made for it finds its tile on screen.
      Engyn::Ref<TileState> cell = TileState::Make();
      cell->SetBoardPosition({row, column});
      tile->Bind(cell);
      controller->Tiles.AddTileView(tile);
      tile->Init(
          controller, row, column, controller->Layout.TopBarView(),
          [controller](Tile& selected) { controller->Tiles.OnTileSelected(selected); }, baseColor, textColor,
          wheelLetterColor, _config->CustomTile);
      const Engyn::Vector2 position = GetTilePosition(*tile);
      if (rect) {
        rect->SetAnchoredPosition(position);
      } else {
        // A prefab without a rect transform is placed by local position and keeps its own depth.
        Engyn::Vector3 local = tile->GetTransform().LocalPosition();
        tile->GetTransform().SetLocalPosition(Engyn::Vector3(position.x, position.y, local.z));
      }
      // A kept grid may be smaller than the level; a cell outside it is still listed but gets no
      // slot.
      if (static_cast<size_t>(row) < _tileBoard.size() &&
          static_cast<size_t>(column) < _tileBoard[static_cast<size_t>(row)].size())
        _tileBoard[static_cast<size_t>(row)][static_cast<size_t>(column)] = cell;
      _tileList.push_back(cell);
    }
  }
}

Engyn::Vector2 BoardGenerator::GetTilePosition(const ITileStateView& tile) const {
  const Engyn::Vector2Int at = tile.BoardPosition();
  const float x =
      _widthExtraMargin + (_finalSize.x + static_cast<float>(TileSeparation())) * static_cast<float>(at.y);
  const float y = -(_finalSize.y + static_cast<float>(VerticalSeparation())) * static_cast<float>(at.x) -
                  _heightExtraMargin;
  return Engyn::Vector2(x, y);
}

bool BoardGenerator::CanDisplayTile(int32_t row, int32_t column) const {
  const std::shared_ptr<LevelModel>& level =
      _baseBoardController.Model().Level() ? _baseBoardController.Model().Level() : _level;
  if (!level || level->IsBoardTileEmpty(row, column)) return false;
  // One refusal is enough to leave the position empty; with no validators only the level's own
  // empty cells count.
  for (IBoardGeneratorTileValidator* validator : _validators)
    if (!validator->CanDisplayTile(row, column)) return false;
  return true;
}

// Affects later GetTilePosition calls only: placed tiles do not move, and the next
// CalculateBoardSizes overwrites both values.
void BoardGenerator::SetMargins(Engyn::Vector2 margins) {
  _widthExtraMargin = margins.x;
  _heightExtraMargin = margins.y;
}

void BoardGenerator::ResetMargins() {
  _widthExtraMargin = 0.f;
  _heightExtraMargin = 0.f;
}

void BoardGenerator::RegisterTileValidator(IBoardGeneratorTileValidator* validator) {
  if (!validator) return;
  // Registering twice leaves one entry, moved to the end. The list holds plain pointers, so a
  // validator has to unregister before it is destroyed.
  std::erase(_validators, validator);
  _validators.push_back(validator);
}

void BoardGenerator::UnRegisterTileValidator(IBoardGeneratorTileValidator* validator) {
  std::erase(_validators, validator);
}

void BoardGenerator::ModifyTiles() {
  ModifyTiles(_tileList);
}

void BoardGenerator::ModifyTiles(std::vector<Engyn::Ref<TileState>>& tiles) {
  const std::shared_ptr<LevelModel>& level = _level ? _level : _baseBoardController.Model().Level();
  if (!level) return;
  // The modifiers share one list and run in order, so each sees the changes of those before it.
  for (const auto& modifier : _baseBoardController.Given().TilesModifiers)
    if (modifier)
      modifier->ModifyTiles(tiles, static_cast<int32_t>(tiles.size()),
                            _baseBoardController.Model().CurrentGameType(), *level,
                            &_baseBoardController.Model());
}

void BoardGenerator::CheckCollectibles() {
  CheckCollectibles(_tileList);
}

void BoardGenerator::CheckCollectibles(const std::vector<Engyn::Ref<TileState>>& tiles) {
  // Removal is settled for all tiles first, so the second pass works on their final state.
  for (const auto& tile : tiles)
    if (tile) CheckRemoveCollectible(*tile);
  for (const auto& tile : tiles) {
    Engyn::Ref<ICollectible> item =
        tile && tile->HasCollectible() ? tile->Collectible() : Engyn::Ref<ICollectible>();
    if (item) {
      Tile* drawn = _baseBoardController.Tiles.TileView(tile);
      Engyn::Ref<Engyn::SceneObject> itemObject = item->CollectibleObject();
      if (drawn && itemObject) {
        const Engyn::Vector3 at = drawn->GetTransform().LocalPosition();
        Engyn::Transform& itemTransform = itemObject->GetTransform();
        itemTransform.SetLocalPosition(Engyn::Vector3(at.x, at.y, itemTransform.LocalPosition().z));
      }
    }
    // Appended even when the tile has no item, which gives one entry per tile in the order of the
    // list.
    _collectibles.push_back(item);
  }
}

// Repeats only the removal check over the whole board; nothing is moved or added to the
// collectibles list.
void BoardGenerator::RemoveExistingCollectiblesIfNeeded() {
  for (const auto& tile : _tileList)
    if (tile) CheckRemoveCollectible(*tile);
}

// An item goes for one of two reasons: the mode's remover says so, or the level is already
// finished and the item's type may not appear there. Without a mode definition or a level it
// stays.
void BoardGenerator::CheckRemoveCollectible(TileState& tile) {
  ::GameModeDefinition* handlers = _baseBoardController.Model().GameModeDefinition();
  const std::shared_ptr<LevelModel>& level = _level ? _level : _baseBoardController.Model().Level();
  if (!handlers || !level) return;
  const int32_t playing = level->Level();
  const int32_t nextLevel = handlers->LevelProvider().NextLevel();
  // Stays false if the remover is never passed in, and the finished-level rule then decides alone.
  bool removed = false;
  handlers->WithCollectibleRemover([&](CollectibleRemover& remover) {
    removed = remover.ShouldRemoveCollectible(tile, playing, nextLevel);
  });
  if (removed) {
    if (tile.HasCollectible()) tile.Collectible()->Disable();
    return;
  }
  // With 12 as the next level, a BAG on level 7 is disabled, while one on level 12 stays because
  // that level is not finished.
  if (playing < nextLevel && tile.HasCollectible() &&
      !CanCollectibleAppearInFinishedLevels(tile.CollectibleType()))
    tile.Collectible()->Disable();
}

bool BoardGenerator::CanCollectibleAppearInFinishedLevels(BoardModel::CollectibleType type) {
  using Type = BoardModel::CollectibleType;
  // Types not listed are allowed, so a new type appears in finished levels unless it is added
  // here.
  return type != Type::BAG && type != Type::RESOURCE && type != Type::SQUIRREL;
}
