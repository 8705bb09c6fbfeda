/*
 * Holds the state of a board in play and answers questions about its words, tiles and items.
 * SetBoard flattens the grid into a tile list and an item list that share indices, and the item
 * operations keep tile and list entry in step. Word queries go through the words finder, while the
 * counts of remaining words come from the level and the list of words found. Those counts then
 * decide where an item may move and how many items have to go. Item objects come from a spawner
 * callback, so it must be set before any spawning can succeed.
 */
#include "game/board/BoardModel.hpp"

#include <algorithm>
#include <string>

#include "framework/base/Log.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board/BaseBoardInitializationManager.hpp"
#include "game/board/LevelCompleteValidator.hpp"
#include "game/board/TileState.hpp"
#include "game/board/WordsFinder.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/ResourceCollectibleModel.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/GameModeDefinition.hpp"
#include "game/modes/GameModeManager.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/core/Text.hpp"

// The finder and the validator are handed this model while it is still being constructed. They are
// declared last in the class, so they are destroyed before the grid and lists.
BoardModel::BoardModel()
    : _initializationManager(std::make_unique<::BaseBoardInitializationManager>()),
      _wordsFinder(std::make_unique<::WordsFinder>(*this)),
      _levelCompleteValidator(std::make_unique<::LevelCompleteValidator>(*this)) {}

// Defined here because the unique_ptr members need the complete helper types to delete them; the
// header only declares those types.
BoardModel::~BoardModel() = default;

void BoardModel::SetGameModeDefinition(::GameModeDefinition* handlers) {
  _eventModeHandlers = handlers;
}

void BoardModel::SetBoard(TileBoard board, std::shared_ptr<LevelModel> level) {
  _board = std::move(board);
  _level = std::move(level);
  // Only the level's words are reset; bonus words carry over to the new board until
  // SetBonusWordsList replaces them.
  _wordsFound.clear();
  _tileList.clear();
  _collectibles.clear();
  for (const auto& row : _board)
    for (const auto& tile : row)
      if (tile) {
        _tileList.push_back(tile);
        // A tile without an item still gets an empty entry, so index i means the same tile in both
        // lists. With an item on the third tile only, the list starts none, none, item.
        _collectibles.push_back(tile->HasBonus() ? tile->Collectible() : Engyn::Ref<ICollectible>());
      }
}

// The level and the words found stay, so the word counts still answer after the board is emptied.
void BoardModel::ClearBoard() {
  _board.clear();
  _tileList.clear();
  _collectibles.clear();
}

void BoardModel::AddWordFound(const std::string& word) {
  if (!IsWordAlreadyFound(word)) _wordsFound.push_back(word);
}

void BoardModel::AddBonusWord(const std::string& word) {
  if (!BonusWordAlreadyFound(word)) _bonusWordsList.push_back(word);
}

std::vector<Engyn::Ref<TileState>> BoardModel::GetWordTiles(const WordData& wordData) const {
  return wordData.GetWordTiles(_board);
}

std::vector<Engyn::Ref<TileState>> BoardModel::RevealWordTiles(const WordData& wordData) {
  std::vector<Engyn::Ref<TileState>> revealed;
  for (const auto& tile : GetWordTiles(wordData)) {
    if (!tile) continue;
    // The hidden state has to be read before ShowWord, which reveals the letter.
    if (!tile->IsLetterRevealed()) revealed.push_back(tile);
    tile->ShowWord();
  }
  return revealed;
}

std::vector<std::string> BoardModel::CompletedWordsThrough(
    const std::vector<Engyn::Ref<TileState>>& tiles) const {
  std::vector<std::string> words;
  for (const auto& tile : tiles) {
    if (!tile) continue;
    // A word can pass through several of the given tiles, so the result is searched before adding
    // and each word is reported once.
    for (const auto& word : _wordsFinder->GetCompletedWordsForTile(*tile))
      if (!IsWordAlreadyFound(word) && std::find(words.begin(), words.end(), word) == words.end())
        words.push_back(word);
  }
  return words;
}

BoardModel::TileBoard BoardModel::BuildPlainBoard(const LevelModel& level) {
  TileBoard board;
  const auto& letters = level.Board();
  for (size_t x = 0; x < letters.size(); ++x) {
    auto& row = board.emplace_back();
    for (size_t y = 0; y < letters[x].size(); ++y) {
      if (level.IsBoardTileEmpty(static_cast<int32_t>(x), static_cast<int32_t>(y))) {
        // An empty place still takes a slot, so the column index keeps matching the level's
        // letters: with a gap at y = 1, the next letter stays at y = 2.
        row.emplace_back();
        continue;
      }
      Engyn::Ref<TileState> tile = TileState::Make();
      tile->SetBoardPosition({static_cast<int32_t>(x), static_cast<int32_t>(y)});
      tile->SetLetter(Engyn::Utf8::Encode(letters[x][y]));
      row.push_back(std::move(tile));
    }
  }
  return board;
}

bool BoardModel::IsWordAlreadyFound(const std::string& word) const {
  return std::find(_wordsFound.begin(), _wordsFound.end(), word) != _wordsFound.end();
}

bool BoardModel::BonusWordAlreadyFound(const std::string& word) const {
  return std::find(_bonusWordsList.begin(), _bonusWordsList.end(), word) != _bonusWordsList.end();
}

int32_t BoardModel::GetRemainingWordsToFind() const {
  if (!_level) return 0;
  int32_t remaining = 0;
  for (const auto& word : _level->Words())
    if (!IsWordAlreadyFound(word.Word)) ++remaining;
  return remaining;
}

// Subtracts list sizes without matching words: 5 level words and 2 found give 3.
// GetRemainingWordsToFind compares the words themselves, so the two differ when a word in the
// found list is not one of the level's.
int32_t BoardModel::RemainingWords() const {
  const int32_t words = _level ? static_cast<int32_t>(_level->Words().size()) : 0;
  return words - static_cast<int32_t>(_wordsFound.size());
}

Engyn::Ref<TileState> BoardModel::GetTileFromPosition(Engyn::Vector2Int position) const {
  Engyn::Ref<TileState> tile = TileAt(position);
  if (!tile)
    Lanternfold::Base::Log::e("No tile at (" + std::to_string(position.x) + ", " +
                              std::to_string(position.y) + ")");
  return tile;
}

Engyn::Ref<TileState> BoardModel::TileAt(Engyn::Vector2Int position) const {
  if (position.x < 0 || position.y < 0 || static_cast<size_t>(position.x) >= _board.size()) return {};
  // The row index is known to be valid from here on. Rows may differ in length, so the column is
  // checked against this row's own size.
  const auto& row = _board[static_cast<size_t>(position.x)];
  return static_cast<size_t>(position.y) < row.size() ? row[static_cast<size_t>(position.y)]
                                                      : Engyn::Ref<TileState>();
}

int32_t BoardModel::TileIndex(const Engyn::Ref<TileState>& tile) const {
  if (!tile) return -1;
  auto it = std::find(_tileList.begin(), _tileList.end(), tile);
  return it == _tileList.end() ? -1 : static_cast<int32_t>(it - _tileList.begin());
}

void BoardModel::RecordCollectibleOf(const Engyn::Ref<TileState>& tile) {
  const int32_t index = TileIndex(tile);
  // The size test keeps the write in range when the item list is empty while the tile list is not.
  if (index < 0 || _collectibles.size() != _tileList.size()) return;
  _collectibles[static_cast<size_t>(index)] =
      tile->HasBonus() ? tile->Collectible() : Engyn::Ref<ICollectible>();
}

// A tile crossed by two words, one of them completed, counts 1.
int32_t BoardModel::OpenWordCount(const TileState& tile) const {
  const auto words = _wordsFinder->GetWordsForTile(tile).size();
  const auto completed = _wordsFinder->GetCompletedWordsForTile(tile).size();
  return static_cast<int32_t>(words) - static_cast<int32_t>(completed);
}

std::vector<Engyn::Ref<ICollectible>> BoardModel::GetAllCollectibles(CollectibleType type) const {
  std::vector<Engyn::Ref<ICollectible>> items;
  for (const auto& item : _collectibles)
    if (item && (type == CollectibleType::NONE || item->Type() == type)) items.push_back(item);
  return items;
}

std::shared_ptr<BaseCollectibleModel> BoardModel::GetCollectibleAtPos(Engyn::Vector2Int position) const {
  // A board without a mode manager still gets the level's items; only a manager that disallows
  // them blocks the lookup.
  if (!_level || (_gameModeManager && !_gameModeManager->AllowsCollectibles())) return nullptr;
  return _level->GetCollectibleAtPos(position);
}

std::vector<BoardModel::CollectibleData> BoardModel::CreateCollectibleList() const {
  std::vector<CollectibleData> squirrels;
  // Walks the grid rather than the item list, so squirrels are found even when that list is empty.
  for (size_t i = 0; i < _board.size(); ++i)
    for (size_t j = 0; j < _board[i].size(); ++j) {
      const auto& tile = _board[i][j];
      if (tile && tile->HasBonus() && tile->Collectible()->Type() == CollectibleType::SQUIRREL)
        squirrels.push_back(
            {tile->Collectible(), Engyn::Vector2Int(static_cast<int32_t>(i), static_cast<int32_t>(j))});
    }
  return squirrels;
}

Engyn::Vector2Int BoardModel::GetRandomPositionOnAvailableWord(Engyn::Vector2Int from) const {
  const Engyn::Ref<TileState> source = TileAt(from);
  const int32_t remaining = RemainingWords();
  // Points into _tileList instead of copying references; this holds because nothing here changes
  // that list.
  std::vector<const Engyn::Ref<TileState>*> candidates;
  for (const auto& tile : _tileList) {
    if (!tile || tile->IsLetterRevealed() || tile->IsMarkedForReveal() || tile == source || tile->HasBonus())
      continue;
    // Ensures that at least one unfinished word avoids the tile. With 3 words remaining, a tile
    // with 2 open words qualifies and one with 3 does not.
    if (OpenWordCount(*tile) < remaining) candidates.push_back(&tile);
  }
  if (candidates.empty()) return from;
  // The result is used directly as an index, so the upper bound has to be exclusive.
  const int32_t pick = Engyn::Random::Range(0, static_cast<int32_t>(candidates.size()));
  return (*candidates[static_cast<size_t>(pick)])->BoardPosition();
}

Engyn::Ref<TileState> BoardModel::ChangeCollectiblePosition(const Engyn::Ref<ICollectible>& collectible,
                                                            Engyn::Vector2Int from, Engyn::Vector2Int to) {
  Engyn::Ref<TileState> destination = TileAt(to);
  if (destination && destination->HasBonus()) {
    // When no other tile qualifies this gives back `from`, so destination becomes the source tile
    // and the item stays put through the equality check below.
    to = GetRandomPositionOnAvailableWord(from);
    destination = TileAt(to);
  }
  Engyn::Ref<TileState> source = TileAt(from);
  if (!source || !destination) {
    Lanternfold::Base::Log::e("No tile to move an item between (" + std::to_string(from.x) + ", " +
                              std::to_string(from.y) + ") and (" + std::to_string(to.x) + ", " +
                              std::to_string(to.y) + ")");
    return {};
  }
  if (source == destination) return destination;
  // Both list places first: an item or a tile missing from the lists stays where it is.
  int32_t itemIndex = -1;
  int32_t destinationIndex = -1;
  // The item is searched by identity, not through the source tile's index. Both searches share one
  // pass that stops at the shorter list, so the indices found are valid in both.
  for (size_t i = 0; i < _tileList.size() && i < _collectibles.size(); ++i) {
    if (itemIndex < 0 && _collectibles[i] && _collectibles[i] == collectible)
      itemIndex = static_cast<int32_t>(i);
    else if (destinationIndex < 0 && _tileList[i] == destination)
      destinationIndex = static_cast<int32_t>(i);
  }
  if (itemIndex < 0 || destinationIndex < 0) {
    Lanternfold::Base::Log::e("The item or its destination is not on the board's lists; it stays at (" +
                              std::to_string(from.x) + ", " + std::to_string(from.y) + ")");
    return source;
  }
  // Both items are held before either tile is written, so the first SetCollectible cannot lose the
  // other. For an item at list index 4 moving to index 9, entry 9 takes the item and entry 4 takes
  // whatever the destination held.
  Engyn::Ref<ICollectible> sourceItem = source->Collectible();
  Engyn::Ref<ICollectible> destinationItem = destination->Collectible();
  source->SetCollectible(destinationItem);
  destination->SetCollectible(sourceItem);
  _collectibles[static_cast<size_t>(itemIndex)] = destinationItem;
  _collectibles[static_cast<size_t>(destinationIndex)] = sourceItem;
  return destination;
}

void BoardModel::SpawnResourcesOnTiles(Engyn::Vector2Int position,
                                       const std::shared_ptr<ResourceCollectibleModel>& resourceModel) {
  static_cast<void>(SpawnCollectibleAt(position, resourceModel));
}

Engyn::Ref<ICollectible> BoardModel::SpawnCollectibleAt(Engyn::Vector2Int position,
                                                        const std::shared_ptr<BaseCollectibleModel>& model) {
  Engyn::Ref<TileState> tile = TileAt(position);
  if (!tile) {
    Lanternfold::Base::Log::e("No tile for an item at (" + std::to_string(position.x) + ", " +
                              std::to_string(position.y) + ")");
    return {};
  }
  if (!model) return {};
  Engyn::Ref<ICollectible> item = SpawnCollectible(model, tile);
  if (!item) return {};
  tile->SetCollectible(item);
  // Must follow SetCollectible, because the list entry is read back from the tile.
  RecordCollectibleOf(tile);
  return item;
}

std::vector<Engyn::Ref<ICollectible>> BoardModel::SpawnResourcesOnRandomTiles(
    int32_t maxResources, const Lanternfold::Attributes::AttrDic& resource) {
  std::vector<Engyn::Ref<ICollectible>> spawned;
  std::vector<Engyn::Ref<TileState>> candidates;
  for (const auto& tile : _tileList)
    if (tile && !tile->IsLetterRevealed() && !tile->IsMarkedForReveal() && !tile->HasBonus())
      candidates.push_back(tile);
  if (candidates.empty() || maxResources < 1) return spawned;
  for (int32_t i = 0; i < maxResources && !candidates.empty(); ++i) {
    const auto pick = static_cast<size_t>(Engyn::Random::Range(0, static_cast<int32_t>(candidates.size())));
    Engyn::Ref<TileState> tile = candidates[pick];
    // Taking the tile out of the candidates keeps two items from landing on it. A failed spawn
    // still uses up its tile and its turn, so fewer than maxResources items may come back.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    auto model = std::make_shared<ResourceCollectibleModel>(resource, tile->BoardPosition());
    Engyn::Ref<ICollectible> item = SpawnCollectible(model, tile);
    if (!item) continue;
    tile->SetCollectible(item);
    RecordCollectibleOf(tile);
    spawned.push_back(item);
  }
  return spawned;
}

bool BoardModel::CheckRemoveCollectibleType(CollectibleType type) {
  // Holds its own references, so the removal loop does not depend on _collectibles staying
  // unchanged while items are removed.
  std::vector<Engyn::Ref<ICollectible>> items;
  int32_t open = 0;
  for (size_t i = 0; i < _collectibles.size(); ++i) {
    const auto& item = _collectibles[i];
    if (!item || (type != CollectibleType::NONE && item->Type() != type)) continue;
    items.push_back(item);
    // Where the item list has no matching tile entry, the item's own tile is used. Open words are
    // summed per item, so a word crossing two item tiles counts twice.
    Engyn::Ref<TileState> tile = i < _tileList.size() ? _tileList[i] : item->GetTile();
    if (tile) open += OpenWordCount(*tile);
  }
  const auto count = static_cast<int32_t>(items.size());
  const int32_t remaining = RemainingWords();
  if (count >= remaining - open) {
    // Removes enough that count + open would fall just below remaining, taking open as fixed. With
    // count 3, open 3 and remaining 5, the test 3 >= 2 holds and 3 + 3 - 5 + 1 = 2 items go. At
    // exact equality one item goes.
    const int32_t toRemove = std::max(count + open - remaining + 1, 0);
    for (int32_t i = 0; i < toRemove && i < count; ++i)
      if (items[static_cast<size_t>(i)]) items[static_cast<size_t>(i)]->Remove();
  }
  // Uses the count taken before the removals: in the case of 3 items and 5 words the answer is
  // false even though two were removed.
  return count >= remaining;
}

void BoardModel::CheckCollectiblesOnWordCompleted() {
  // An item may leave the list while it is told.
  const std::vector<Engyn::Ref<ICollectible>> items = _collectibles;
  for (const auto& item : items)
    if (item) item->OnWordCompleted();
}

void BoardModel::RemoveCollectible(const Engyn::Ref<TileState>& tile) {
  if (!tile) return;
  // An entry matches by the item's own tile or by the item the tile holds, so it is found even if
  // only one of those links is set. It is emptied rather than erased, which keeps later indices
  // aligned with the tile list.
  for (auto& entry : _collectibles)
    if (entry && (entry->GetTile() == tile || entry == tile->Collectible())) {
      entry = {};
      break;
    }
  // Comes after the list search, which still needs the tile's item for its comparison.
  if (tile->HasBonus()) tile->RemoveCollectible();
}

void BoardModel::FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) {
  // The board's own fields come with the gameplay.
  (void)gameData;
}

Engyn::Ref<ICollectible> BoardModel::SpawnCollectible(const std::shared_ptr<BaseCollectibleModel>& model,
                                                      const Engyn::Ref<TileState>& tile) {
  // Without a spawner the empty reference makes the callers leave tile and list untouched.
  return _collectibleSpawner ? _collectibleSpawner(model, tile) : Engyn::Ref<ICollectible>();
}
