/*
 * Keeps a level in progress: fresh, captured from the live board, or restored onto a new one.
 * Reset gives the save its size and its zeroed counters, UpdateBoardState copies the live tiles
 * into it, and LoadBoardState puts them back once Fits has matched the save to the level.
 * SetCollectibles then works from the same saved cells to return the moving items. Changes to
 * words, board or counts made through the methods touch one shared stamp; direct writes to the
 * public fields do not.
 */
#include "game/model/SavedLevelModel.hpp"

#include "game/board-screens/ICollectible.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/TileState.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/ResourceCollectibleModel.hpp"
#include "game/model/SquirrelCollectibleModel.hpp"
#include "platform/engyn/scene/Component.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace {

// The transform of the component behind an item or a tile; none for anything else.
template <class T>
Engyn::Transform* TransformOf(const Engyn::Ref<T>& ref) {
  // The item type need not derive from Component, so the cast checks the live object and gives
  // null when it is not one.
  auto* component = dynamic_cast<Engyn::Component*>(ref.Get());
  return component ? &component->GetSceneObject().GetTransform() : nullptr;
}

// Here x is the row and y the column. On a board of 5 rows, (5, 0) gives an empty reference, as
// does a negative index or a column past the end of its own row.
Engyn::Ref<TileState> TileAt(const SavedLevelModel::TileBoard& board, Engyn::Vector2Int position) {
  if (position.x < 0 || position.y < 0 || static_cast<size_t>(position.x) >= board.size()) return {};
  const auto& row = board[static_cast<size_t>(position.x)];
  return static_cast<size_t>(position.y) < row.size() ? row[static_cast<size_t>(position.y)]
                                                      : Engyn::Ref<TileState>();
}

}  // namespace

// Reset creates one counter for each entry, in this order, and the counters are later written out
// in it. A result missing here has no counter, so SetValidationAmount ignores it.
const std::vector<SavedLevelModel::Result>& SavedLevelModel::TrackedResults() {
  static const std::vector<Result> results{Result::Invalid,
                                           Result::InBoard,
                                           Result::InBonus,
                                           Result::BlockedWord,
                                           Result::InBoardAlready,
                                           Result::InBonusAlready,
                                           Result::BonusCanNotBeCollected};
  return results;
}

bool SavedLevelModel::IsTracked(Result result) {
  for (Result r : TrackedResults())
    if (r == result) return true;
  return false;
}

SavedLevelModel::SavedLevelModel(const LevelModel& level)
    : SavedLevelModel(level.Level(), level.LevelModelIndex(), level.Rows(), level.Columns(),
                      level.LevelHash(), level.Time(), 0) {}

SavedLevelModel::SavedLevelModel(int32_t level, int32_t levelModelIndex, int32_t rows, int32_t columns,
                                 int32_t levelHash, int64_t remainingTime, int64_t timePlayed) {
  Reset(level, levelModelIndex, rows, columns, levelHash, remainingTime, timePlayed);
}

// Negative sizes count as 0, because a cast to size_t would turn -1 into a huge row count. Playing
// and NewlyCreated are not touched and keep their earlier values.
void SavedLevelModel::Reset(int32_t level, int32_t levelModelIndex, int32_t rows, int32_t columns,
                            int32_t levelHash, int64_t remainingTime, int64_t timePlayed) {
  Level = level;
  LevelModelIndex = levelModelIndex;
  LevelHash = levelHash;
  BoardState.assign(
      static_cast<size_t>(rows > 0 ? rows : 0),
      std::vector<std::optional<SavedTileInfo>>(static_cast<size_t>(columns > 0 ? columns : 0)));
  WordsFound.clear();
  TravelPoints = 0;
  RemainingTime = remainingTime;
  TimePlayed = timePlayed;
  LevelModeData = nullptr;
  _validationAmountByType.clear();
  // The counters must exist before any amount is set, since SetValidationAmount changes existing
  // entries and adds none.
  for (Result r : TrackedResults()) _validationAmountByType.emplace_back(r, 0);
  FreshStart = true;
  _stamp.Touch();
}

void SavedLevelModel::UpdateBoardState(const TileBoard& board) {
  // The copy is built apart and moved in at the end, so BoardState stays whole while the tiles
  // fill in their entries.
  Board snapshot;
  snapshot.reserve(board.size());
  for (const auto& row : board) {
    auto& savedRow = snapshot.emplace_back();
    savedRow.reserve(row.size());
    for (const auto& tile : row) {
      if (!tile) {
        // An empty entry holds the column, so that the tiles after a gap keep their index.
        savedRow.emplace_back();
        continue;
      }
      SavedTileInfo info;
      tile->UpdateTileState(info);
      savedRow.emplace_back(info);
    }
  }
  BoardState = std::move(snapshot);
  FreshStart = false;
  _stamp.Touch();
}

void SavedLevelModel::AddFoundWord(std::string word) {
  WordsFound.push_back(std::move(word));
  _stamp.Touch();
}

// The hash must match as well as the size: another level may have the same number of rows and
// columns.
bool SavedLevelModel::Fits(const LevelModel& level) const {
  if (BoardState.size() != static_cast<size_t>(level.Rows()) || LevelHash != level.LevelHash()) return false;
  // Every row: a ragged save must not be read past a short row.
  for (const auto& row : BoardState)
    if (row.size() != static_cast<size_t>(level.Columns())) return false;
  return true;
}

// Null stands for a place off the board, a column past a short row, or a cell without a tile. The
// pointer leads into BoardState and is good only until the board is replaced or resized.
const SavedLevelModel::SavedTileInfo* SavedLevelModel::SavedAt(int32_t row, int32_t column) const {
  if (row < 0 || column < 0 || static_cast<size_t>(row) >= BoardState.size()) return nullptr;
  const auto& savedRow = BoardState[static_cast<size_t>(row)];
  if (static_cast<size_t>(column) >= savedRow.size() || !savedRow[static_cast<size_t>(column)])
    return nullptr;
  return &*savedRow[static_cast<size_t>(column)];
}

void SavedLevelModel::LoadBoardState(const TileBoard& board, std::vector<std::string>& wordsFound,
                                     const LevelModel& level) {
  // On a mismatch the live tiles are left as built and no saved word is handed to the caller.
  if (!Fits(level)) {
    Reset(level.Level(), level.LevelModelIndex(), level.Rows(), level.Columns(), level.LevelHash(),
          level.Time(), 0);
    return;
  }
  // A copy: a listener may change the saved words.
  const std::vector<std::string> saved = WordsFound;
  for (const auto& word : saved) {
    // Words of the level go to the caller's list; for others the listeners get the word and the
    // list as filled so far.
    if (level.GetWord(word))
      wordsFound.push_back(word);
    else
      OnWordFoundNotInLevel.Raise(word, wordsFound);
  }
  // A tile without a saved entry is loaded with null, so LoadTileState has to accept that.
  for (size_t r = 0; r < board.size(); ++r)
    for (size_t c = 0; c < board[r].size(); ++c)
      if (board[r][c]) board[r][c]->LoadTileState(SavedAt(static_cast<int32_t>(r), static_cast<int32_t>(c)));
  // This needs a second pass over the words: the tiles must have loaded their saved state before
  // ShowWord is applied on top of it. A tile shared by two found words gets the call twice.
  for (const auto& word : saved) {
    const WordData* data = level.GetWord(word);
    if (!data) continue;
    for (const auto& tile : data->GetWordTiles(board))
      if (tile) tile->ShowWord();
  }
}

// Walks the board row by row and acts on the saved cells that hold an item. Whatever is still in
// the list at the end had no saved place and is taken off the board.
void SavedLevelModel::SetCollectibles(const TileBoard& board, BoardModel& boardController,
                                      std::vector<CollectibleData>& collectibles) {
  using Type = BaseCollectibleModel::CollectibleType;
  for (size_t r = 0; r < board.size(); ++r) {
    for (size_t c = 0; c < board[r].size(); ++c) {
      const Engyn::Ref<TileState>& tile = board[r][c];
      const SavedTileInfo* saved = SavedAt(static_cast<int32_t>(r), static_cast<int32_t>(c));
      if (!tile || !saved || !saved->HasCollectible) continue;
      Engyn::Vector2Int here(static_cast<int32_t>(r), static_cast<int32_t>(c));
      if (saved->Type == static_cast<int32_t>(Type::SQUIRREL)) {
        // Squirrels are matched by order, not by identity: the first saved squirrel cell takes the
        // front of the list. With squirrels built at (0, 1) and (2, 3) and saved cells (1, 1) and
        // (4, 0), the first moves to (1, 1) and the second to (4, 0).
        if (collectibles.empty()) continue;
        CollectibleData squirrel = collectibles.front();
        collectibles.erase(collectibles.begin());
        Engyn::Ref<TileState> used =
            boardController.ChangeCollectiblePosition(squirrel.Collectible, squirrel.Position, here);
        if (Engyn::Ref<TileState> from = TileAt(board, squirrel.Position); from && from->HasBonus()) {
          for (auto& entry : collectibles)
            if (entry.Collectible == from->Collectible()) entry.Position = here;
        }
        // Without a tile from the move, the squirrel goes on the saved tile itself.
        if (!used) used = tile;
        boardController.PlaceCollectibleOn(squirrel.Collectible, used);
        if (squirrel.Collectible) squirrel.Collectible->SetRemainingTries(saved->CollectibleRemainingTries);
      } else if (saved->Type == static_cast<int32_t>(Type::RESOURCE)) {
        // Coins the squirrel left: only once every squirrel has been put back.
        if (!collectibles.empty() || !boardController.Level()) continue;
        for (const auto& model : boardController.Level()->Collectibles()) {
          if (!model || model->Type != Type::SQUIRREL) continue;
          auto squirrelModel = std::dynamic_pointer_cast<SquirrelCollectibleModel>(model);
          if (squirrelModel && squirrelModel->ResourceToLeave)
            boardController.SpawnResourcesOnTiles(
                here, std::make_shared<ResourceCollectibleModel>(*squirrelModel->ResourceToLeave, here));
          // The first squirrel in the level decides what is left; the search ends there even if it
          // has no resource.
          break;
        }
      }
    }
  }
  // With no saved squirrel cell, as after Reset, every listed squirrel ends up here, so call this
  // only for a save that was really restored.
  for (const auto& left : collectibles) {
    if (Engyn::Transform* visual = TransformOf(left.Collectible)) visual->SetParent(nullptr);
    if (Engyn::Ref<TileState> tile = TileAt(board, left.Position)) boardController.RemoveCollectible(tile);
  }
  collectibles.clear();
}

int32_t SavedLevelModel::GetValidationAmount(Result result) const {
  for (const auto& [r, amount] : _validationAmountByType)
    if (r == result) return amount;
  return 0;
}

void SavedLevelModel::SetValidationAmount(Result result, int32_t amount) {
  for (auto& [r, value] : _validationAmountByType)
    if (r == result && value != amount) {
      value = amount;
      _stamp.Touch();
    }
}
