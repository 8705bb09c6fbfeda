#pragma once
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Routine.hpp"

class BaseBoardController;
class CustomTile;
class MatchInfo;
class MultiplayerGameManager;
class Tile;
class VanityConfig;

// The duel's look on the board screen: each taken word painted in its side's colour (fully by
// the first side to take a tile, half by the second) and its letters flying to the side's panel,
// each landing running the side's point counter. Made over the board by the duel's factory and
// kept by the match manager.
class IBoardTopBar;

class MultiplayerViewController {
 public:
  static constexpr float kLetterDelay = 0.5f;

  static constexpr const char* kInvalidTileLog = "Error: Player was using an invalid tile: ";
  using CustomTiles = std::array<std::shared_ptr<CustomTile>, 2>;

  // `vanity`: the cosmetics' configuration, none while no cosmetics are loaded.
  MultiplayerViewController(MultiplayerGameManager& gameManager, BaseBoardController& board,
                            const VanityConfig* vanity = nullptr);
  MultiplayerViewController(const MultiplayerViewController&) = delete;
  MultiplayerViewController& operator=(const MultiplayerViewController&) = delete;

  void SetColors(const Engyn::Color& player, const Engyn::Color& opponent) { _colors = {player, opponent}; }
  const std::array<Engyn::Color, 2>& Colors() const { return _colors; }
  const CustomTiles& Tiles() const { return _customTiles; }
  // The two sides' tiles: a side's own configured tile, else the player's default tile (logged)
  // or the opponent's default tile. Without a configuration neither side has one.
  static CustomTiles ChooseCustomTiles(const MatchInfo& match, const VanityConfig* vanity);
  void OnWordValidated(const std::string& word, int32_t playerIndex,
                       const std::function<void()>& onFinishAnimation,
                       const std::function<void()>& onFinishAll, bool paintPlain);
  // The item at (column, row) flies from its tile to the side's panel and counts its points
  // there; `onComplete` runs once it has counted them (at once without a template to fly).
  void OnCollectibleCollected(std::pair<int32_t, int32_t> position, int32_t playerIndex, int32_t score,
                              const std::function<void()>& scoreTick,
                              const std::function<void()>& onComplete);
  // The board's bar during a duel: no travel points, the small coin counter, no bonus-words button.
  static void SetUpTopBar(IBoardTopBar& bar);
  // The letters in flight (for the board's end and tests).
  int32_t LettersInFlight() const { return *_inFlight; }

 private:
  // Waits the letter delay, then flies the tile's letter to the side's panel; the callback runs
  // when it lands (at once without a template to fly).
  static Engyn::Routine DoMultiplayerDelayed(Guarded<BaseBoardController> board, Engyn::Ref<Tile> tile,
                                             std::function<void()> callback, int32_t index,
                                             std::shared_ptr<int32_t> inFlight, std::shared_ptr<bool> ended);

  Guarded<BaseBoardController> _board;
  std::array<Engyn::Color, 2> _colors;
  std::array<std::shared_ptr<CustomTile>, 2> _customTiles;
  // (row, column) of the tiles already painted by a side.
  std::set<std::pair<int32_t, int32_t>> _alreadyFilledTiles;
  std::shared_ptr<int32_t> _inFlight = std::make_shared<int32_t>(0);
  Engyn::Subscription _wordSubscription;
  Engyn::Subscription _itemSubscription;
  std::vector<Engyn::Subscription> _itemFlights;
};
