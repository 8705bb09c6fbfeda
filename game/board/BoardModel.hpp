#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "game/board/IBoardTrackingInfoHelper.hpp"
#include "game/model/BaseCollectibleModel.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/modes/GameModeTraits.hpp"
#include "platform/engyn/core/Vector2Int.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BaseBoardInitializationManager;
class IBoardLayout;
class GameModeDefinition;
class GameModeManager;
class LevelCompleteValidator;
class LevelModel;
class ResourceCollectibleModel;
class TileState;
class WordData;
class WordsFinder;

// The board's state: its tile grid and the flat tile list (row by row, columns ascending), the
// items on the tiles (a list parallel to the tile list), the level, the words found, the running
// game mode and the helpers that decide on the grid (the level-start stages, the words finder,
// the completion check). Making an item's object is left to the board screens (SpawnCollectible).
// The board as drawn (game/board/ui/BaseBoardController) holds one.
class BoardModel : public IBoardTrackingInfoHelper {
 public:
  using TileBoard = SavedLevelModel::TileBoard;
  using CollectibleData = SavedLevelModel::CollectibleData;
  using CollectibleType = BaseCollectibleModel::CollectibleType;

  enum class GameType : int32_t {
    NONE = 0,
    SAGA_MAP = 1,
    SAGA_MAP_INFINITE = 2,
    MULTIPLAYER = 3,
    DAILY_PUZZLE = 4,
    TRIVIA = 5
  };

  // The steps along a horizontal and a vertical word, in grid indices (row, column).
  static constexpr Engyn::Vector2Int KHorizontalDirection{0, 1};
  static constexpr Engyn::Vector2Int KVerticalDirection{1, 0};

  BoardModel();
  ~BoardModel() override;
  BoardModel(const BoardModel&) = delete;
  BoardModel& operator=(const BoardModel&) = delete;

  // A live board for a level: the tile list and the item list (one entry per tile) are rebuilt
  // from the grid and the words found are cleared.
  void SetBoard(TileBoard board, std::shared_ptr<LevelModel> level);
  // Empties the grid and both lists (the tiles on screen go with their own objects).
  void ClearBoard();
  // TileBoard[x][y]: x the row, y the column; an empty slot has no tile.
  TileBoard& Board() { return _board; }
  const TileBoard& Board() const { return _board; }
  std::vector<Engyn::Ref<TileState>>& TileList() { return _tileList; }
  const std::vector<Engyn::Ref<TileState>>& TileList() const { return _tileList; }
  // Parallel to the tile list, empty where the tile holds no item; empty as a whole when the mode
  // does not allow tile modification.
  std::vector<Engyn::Ref<ICollectible>>& Collectibles() { return _collectibles; }
  const std::vector<Engyn::Ref<ICollectible>>& Collectibles() const { return _collectibles; }
  // The level's words found, in the order found; changed through the operations below.
  const std::vector<std::string>& WordsFound() const { return _wordsFound; }
  const std::vector<std::string>& BonusWordsList() const { return _bonusWordsList; }
  // A word found (once: a word already there is not added again).
  void AddWordFound(const std::string& word);
  // The words found as restored from a save.
  void SetWordsFound(std::vector<std::string> words) { _wordsFound = std::move(words); }
  void ClearWordsFound() { _wordsFound.clear(); }
  // A bonus word collected (once).
  void AddBonusWord(const std::string& word);
  void SetBonusWordsList(std::vector<std::string> words) { _bonusWordsList = std::move(words); }
  // Set by tutorials: only these words pass the chain's override rule.
  const std::optional<std::vector<std::string>>& BoardWordsOverride() const { return _boardWordsOverride; }
  void SetBoardWordsOverride(std::optional<std::vector<std::string>> words) {
    _boardWordsOverride = std::move(words);
  }

  // The word's tiles on this grid.
  std::vector<Engyn::Ref<TileState>> GetWordTiles(const WordData& wordData) const;
  // Shows each of the word's tiles as a found word; answers the tiles whose letter was hidden.
  std::vector<Engyn::Ref<TileState>> RevealWordTiles(const WordData& wordData);
  // The level's words not found yet that the tiles complete (every letter shown), in tile order.
  std::vector<std::string> CompletedWordsThrough(const std::vector<Engyn::Ref<TileState>>& tiles) const;
  // A grid of plain tile states holding the level's letters, all hidden, for a board played
  // without a screen.
  static TileBoard BuildPlainBoard(const LevelModel& level);

  const std::shared_ptr<LevelModel>& Level() const { return _level; }
  void SetLevel(std::shared_ptr<LevelModel> level) { _level = std::move(level); }
  // Where the tiles live on screen (the board screen's settings); none without a screen.
  const IBoardLayout* Layout() const { return _layout; }
  void SetLayout(const IBoardLayout* layout) { _layout = layout; }
  // The handler bundle of the mode; owned by the screen that built it.
  ::GameModeDefinition* GameModeDefinition() const { return _eventModeHandlers; }
  // Kept through a guard: the bundle is its screen's, and may go before the model.
  void SetGameModeDefinition(::GameModeDefinition* handlers);
  const std::shared_ptr<::GameModeManager>& GameModeManager() const { return _gameModeManager; }
  void SetGameModeManager(std::shared_ptr<::GameModeManager> mode) { _gameModeManager = std::move(mode); }
  GameType CurrentGameType() const { return _currentGameType; }
  void SetCurrentGameType(GameType type) { _currentGameType = type; }
  // What shared code asks of the mode the board plays (its board kind sets them when made).
  const GameModeTraits& ModeTraits() const { return _modeTraits; }
  void SetModeTraits(const GameModeTraits& traits) { _modeTraits = traits; }
  // The level was completed before.
  bool IsRepeatingLevel() const { return _isRepeatingLevel; }
  void SetIsRepeatingLevel(bool repeating) { _isRepeatingLevel = repeating; }

  ::BaseBoardInitializationManager& BaseBoardInitializationManager() const { return *_initializationManager; }
  ::WordsFinder& WordsFinder() const { return *_wordsFinder; }
  ::LevelCompleteValidator& LevelCompleteValidator() const { return *_levelCompleteValidator; }

  bool IsWordAlreadyFound(const std::string& word) const;
  bool BonusWordAlreadyFound(const std::string& word) const;
  bool HasWordsBeenFound() const { return !_wordsFound.empty() || !_bonusWordsList.empty(); }
  // The level's words not found yet, counted word by word.
  int32_t GetRemainingWordsToFind() const;
  // The level's word count minus the words found.
  int32_t RemainingWords() const;
  // The tile at a board position; none outside the grid or on an empty cell.
  // None, with an error logged, outside the grid or on an empty place (positions come from saves).
  Engyn::Ref<TileState> GetTileFromPosition(Engyn::Vector2Int position) const;

  // The items of the list of that type, in list order; every item for NONE.
  std::vector<Engyn::Ref<ICollectible>> GetAllCollectibles(CollectibleType type) const;
  // The item the level places at a position, when the mode allows items; none otherwise.
  std::shared_ptr<BaseCollectibleModel> GetCollectibleAtPos(Engyn::Vector2Int position) const;

  // The squirrels on the grid with their positions, row by row.
  std::vector<CollectibleData> CreateCollectibleList() const;
  // Swaps the items of the two tiles (another destination, on a word not found yet, when `to`
  // already holds an item) and gives the tile used as destination; none when either tile is missing.
  Engyn::Ref<TileState> ChangeCollectiblePosition(const Engyn::Ref<ICollectible>& collectible,
                                                  Engyn::Vector2Int from, Engyn::Vector2Int to);
  // A resource item on the tile at the position, recorded in the item list at the tile's index.
  void SpawnResourcesOnTiles(Engyn::Vector2Int position,
                             const std::shared_ptr<ResourceCollectibleModel>& resourceModel);
  // Any item on the tile at the position, made by the screen's spawner and kept by the tile and the
  // item list; none when the position has no tile or the spawner made nothing.
  Engyn::Ref<ICollectible> SpawnCollectibleAt(Engyn::Vector2Int position,
                                              const std::shared_ptr<BaseCollectibleModel>& model);
  // Takes the tile's item off the item list and off the tile.
  void RemoveCollectible(const Engyn::Ref<TileState>& tile);
  // Up to maxResources resource items made from `resource` on random tiles that are hidden,
  // unmarked and free.
  std::vector<Engyn::Ref<ICollectible>> SpawnResourcesOnRandomTiles(
      int32_t maxResources, const Lanternfold::Attributes::AttrDic& resource);
  // Removes the first items of the type while too few words remain to collect them all; answers
  // whether there were at least as many items as remaining words.
  bool CheckRemoveCollectibleType(CollectibleType type);
  // A free hidden tile, other than the source, through which fewer unfinished words pass than
  // remain; `from` when there is none.
  Engyn::Vector2Int GetRandomPositionOnAvailableWord(Engyn::Vector2Int from) const;
  // Every item's OnWordCompleted, in list order.
  void CheckCollectiblesOnWordCompleted();

  void FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) override;

  // Makes an item's object on a tile (the board screen's spawner); without one no item is made.
  using CollectibleSpawner = std::function<Engyn::Ref<ICollectible>(
      const std::shared_ptr<BaseCollectibleModel>&, const Engyn::Ref<TileState>&)>;
  void SetCollectibleSpawner(CollectibleSpawner spawner) { _collectibleSpawner = std::move(spawner); }
  // Puts an item's object where the tile is drawn (the board screen's placer); nothing without one.
  using CollectiblePlacer =
      std::function<void(const Engyn::Ref<ICollectible>&, const Engyn::Ref<TileState>&)>;
  void SetCollectiblePlacer(CollectiblePlacer placer) { _collectiblePlacer = std::move(placer); }
  void PlaceCollectibleOn(const Engyn::Ref<ICollectible>& collectible,
                          const Engyn::Ref<TileState>& tile) const {
    if (_collectiblePlacer) _collectiblePlacer(collectible, tile);
  }

 protected:
  Engyn::Ref<ICollectible> SpawnCollectible(const std::shared_ptr<BaseCollectibleModel>& model,
                                            const Engyn::Ref<TileState>& tile);
  Engyn::Ref<TileState> TileAt(Engyn::Vector2Int position) const;
  // The tile's index in the tile list, -1 when it is not there.
  int32_t TileIndex(const Engyn::Ref<TileState>& tile) const;
  // The list entry of the tile takes the tile's current item, while the list runs parallel to
  // the tile list (on a mode without tile modification it is empty and the item lives on its
  // tile alone).
  void RecordCollectibleOf(const Engyn::Ref<TileState>& tile);
  // The unfinished words through the tile.
  int32_t OpenWordCount(const TileState& tile) const;

 private:
  TileBoard _board;
  std::vector<Engyn::Ref<TileState>> _tileList;
  std::vector<Engyn::Ref<ICollectible>> _collectibles;
  std::shared_ptr<LevelModel> _level;
  const IBoardLayout* _layout = nullptr;
  Guarded<::GameModeDefinition> _eventModeHandlers;
  std::shared_ptr<::GameModeManager> _gameModeManager;
  std::vector<std::string> _wordsFound;
  std::vector<std::string> _bonusWordsList;
  std::optional<std::vector<std::string>> _boardWordsOverride;
  CollectibleSpawner _collectibleSpawner;
  CollectiblePlacer _collectiblePlacer;
  GameType _currentGameType = GameType::NONE;
  GameModeTraits _modeTraits;
  bool _isRepeatingLevel = false;
  std::unique_ptr<::BaseBoardInitializationManager> _initializationManager;
  std::unique_ptr<::WordsFinder> _wordsFinder;
  std::unique_ptr<::LevelCompleteValidator> _levelCompleteValidator;
};
