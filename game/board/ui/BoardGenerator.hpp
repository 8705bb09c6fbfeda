#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/board/BoardModel.hpp"
#include "game/board/OnBaseBoardStartInitManager.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class RectTransform;
}
class BaseBoardController;
class BoardConfigData;
class IBoardGeneratorTileValidator;
class ITileStateView;

// Lays out a level's board: the side of the square tiles and the margins that centre them on
// the mode's back board, one tile per letter cell that may be shown, then the tile modifiers and
// the items' checks. Positions are tile centres local to the back board's top-left corner, rows
// at negative y.
class BoardGenerator : public OnBaseBoardStartInitManager {
 public:
  enum class VerticalAlignment : int32_t { CENTER = 0, BOTTOM = 1 };

  // Keeps the controller's grid and lists, and registers itself as its first start stage.
  BoardGenerator(BoardModel::TileBoard& tileBoard, std::vector<Engyn::Ref<TileState>>& tileList,
                 std::vector<Engyn::Ref<ICollectible>>& collectibles,
                 BaseBoardController& baseBoardController);
  ~BoardGenerator() override;
  BoardGenerator(const BoardGenerator&) = delete;
  BoardGenerator& operator=(const BoardGenerator&) = delete;

  void OnStartInit() override { VerticalAlign = VerticalAlignment::CENTER; }

  // Sizes, tiles, then (when the mode allows it) the modifiers and the items' checks.
  void GenerateBoard();
  // A board that grows: no grid reset; only empty cells the validators accept get new tiles,
  // appended to the grid and the tile list, and only the new tiles go through the modifiers
  // and the items' checks (their item entries appended, so the lists stay parallel).
  void GenerateBoardKeepingTiles();
  // Sizes and margins; the grid is made again unless `keepGrid`.
  void CalculateBoardSizes(bool keepGrid = false);
  // Destroys the grid's tiles and gives it one empty slot per cell of the level.
  void CreateGrid();
  void GenerateTiles();
  // Every bound tile modifier, in the order the services give them.
  void ModifyTiles();
  void ModifyTiles(std::vector<Engyn::Ref<TileState>>& tiles);
  void CheckCollectibles();
  void CheckCollectibles(const std::vector<Engyn::Ref<TileState>>& tiles);
  void RemoveExistingCollectiblesIfNeeded();
  void CheckRemoveCollectible(TileState& tile);
  // False for bags, resources and squirrels: a replayed level does not offer them again.
  static bool CanCollectibleAppearInFinishedLevels(BoardModel::CollectibleType type);

  Engyn::Vector2 GetTilePosition(const ITileStateView& tile) const;
  // A cell with a letter that every validator accepts.
  bool CanDisplayTile(int32_t row, int32_t column) const;
  void SetMargins(Engyn::Vector2 margins);
  void ResetMargins();
  // Moved to the end when already registered.
  void RegisterTileValidator(IBoardGeneratorTileValidator* validator);
  void UnRegisterTileValidator(IBoardGeneratorTileValidator* validator);

  const std::shared_ptr<LevelModel>& Level() const { return _level; }
  void SetLevel(std::shared_ptr<LevelModel> level) { _level = std::move(level); }
  const std::shared_ptr<BoardConfigData>& Config() const { return _config; }
  void SetConfig(std::shared_ptr<BoardConfigData> config) { _config = std::move(config); }
  // Width and height of one tile.
  Engyn::Vector2 FinalSize() const { return _finalSize; }
  void SetFinalSize(Engyn::Vector2 size) { _finalSize = size; }
  // The y of the last displayed row's centre.
  float Bottom() const { return _bottom; }
  void SetBottom(float bottom) { _bottom = bottom; }
  float LineHeight() const;
  // The mode view's back board.
  Engyn::Ref<Engyn::RectTransform> TileParent() const;
  Engyn::Event<>& OnBoardGenerated() { return _onBoardGenerated; }

  VerticalAlignment VerticalAlign = VerticalAlignment::CENTER;

 private:
  int32_t TileSeparation() const;
  int32_t VerticalSeparation() const;

  BoardModel::TileBoard& _tileBoard;
  std::vector<Engyn::Ref<TileState>>& _tileList;
  std::vector<Engyn::Ref<ICollectible>>& _collectibles;
  BaseBoardController& _baseBoardController;
  std::vector<IBoardGeneratorTileValidator*> _validators;
  float _heightExtraMargin = 0.f;
  float _widthExtraMargin = 0.f;
  std::shared_ptr<LevelModel> _level;
  std::shared_ptr<BoardConfigData> _config;
  Engyn::Vector2 _finalSize;
  float _bottom = 0.f;
  Engyn::Event<> _onBoardGenerated;
};
