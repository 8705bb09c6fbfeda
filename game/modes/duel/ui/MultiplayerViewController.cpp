/*
 * Paints the words taken in a duel and flies their letters and items to the score panels. The
 * constructor subscribes to the match manager's two signals; a validated word is painted at once
 * and starts a delayed flight for its tiles on the board's coroutine runner, while a collected
 * item flies by itself. The manager's callbacks travel with the flights, so points are counted on
 * landing, or straight away when nothing can fly. Colours and custom tiles are stored by side, the
 * player at 0 and the opponent at 1.
 */
#include "game/modes/duel/ui/MultiplayerViewController.hpp"

#include "framework/base/Log.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/board-screens/ui/ExtraScoreCollectible.hpp"
#include "game/board-screens/ui/TravelingExtraScoreMultiplayer.hpp"
#include "game/board-screens/ui/TravelingLetterMultiplayer.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/TileState.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/IBoardTopBar.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/LevelModel.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/MultiplayerGameManager.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/multiplayer/ui/MultiplayerIngameController.hpp"
#include "game/progression/VanityConfig.hpp"
#include "game/shell/ui/ResourceContainer.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

MultiplayerViewController::MultiplayerViewController(MultiplayerGameManager& gameManager,
                                                     BaseBoardController& board, const VanityConfig* vanity)
    : _board(board),
      _colors{gameManager.Config().PlayerColor(), gameManager.Config().OpponentColor()},
      _customTiles(ChooseCustomTiles(gameManager.MatchInfo(), vanity)) {
  // The handlers capture `this` bare. The manager keeps this controller, so its guard is tested
  // before the controller is touched: a signal that arrives after the manager's end does nothing.
  LifeGuard manager = gameManager.Life().Guard();
  _wordSubscription = gameManager.SignalOnWordValidated.Subscribe(
      [this, manager](const std::string& word, int32_t side, const std::function<void()>& single,
                      const std::function<void()>& all, bool paintPlain) {
        if (manager) OnWordValidated(word, side, single, all, paintPlain);
      });
  _itemSubscription = gameManager.SignalOnCollectibleCollected.Subscribe(
      [this, manager](IDuelBoard::Position position, int32_t side, int32_t score,
                      const std::function<void()>& tick, const std::function<void()>& complete) {
        if (manager) OnCollectibleCollected(position, side, score, tick, complete);
      });
  if (Engyn::Ref<IBoardTopBar> bar = board.Layout.TopBarView()) SetUpTopBar(*bar);
}

void MultiplayerViewController::SetUpTopBar(IBoardTopBar& bar) {
  if (const ResourceContainer* points =
          bar.GetResourceContainer(QPResourcesUtils::ResourceType::CURRENT_LEVEL_TRAVEL_POINTS);
      points && points->Container)
    points->Container->GetSceneObject().SetActive(false);
  // The small coin counter is the shell bar's own part, not one the board asks of any bar.
  if (auto* shellBar = dynamic_cast<TopBarView*>(&bar)) shellBar->Counters.DisplaySmallCoinsContainer();
  if (const auto& bonus = bar.GetBonusWordsButton()) bonus->GetSceneObject().SetActive(false);
}

MultiplayerViewController::CustomTiles MultiplayerViewController::ChooseCustomTiles(
    const MatchInfo& match, const VanityConfig* vanity) {
  CustomTiles tiles;
  if (!vanity) return tiles;
  const std::string player = match.PlayerData() ? match.PlayerData()->CustomTile : std::string();
  tiles[0] = vanity->FindTile(player);
  if (!tiles[0]) {
    Lanternfold::Base::Log::e(kInvalidTileLog + player);
    tiles[0] = vanity->FindTile(vanity->DefaultTileId);
  }
  tiles[1] = vanity->FindTile(match.OpponentData() ? match.OpponentData()->CustomTile : std::string());
  // Unlike the player's, an unknown opponent tile is replaced without a log entry.
  if (!tiles[1]) tiles[1] = vanity->OpponentDefaultTile;
  return tiles;
}

void MultiplayerViewController::OnWordValidated(const std::string& word, int32_t playerIndex,
                                                const std::function<void()>& onFinishAnimation,
                                                const std::function<void()>& onFinishAll, bool) {
  if (!_board) return;
  BaseBoardController& board = *_board;
  const auto& level = board.Model().Level();
  const WordData* data = level ? level->GetWord(word) : nullptr;
  if (!data) return;
  // Any index other than the player's counts as the opponent, and the result indexes both
  // `_colors` and `_customTiles`.
  const size_t side = playerIndex == MultiplayerGameManager::kPlayerIndex ? 0 : 1;
  const auto tiles = board.Model().GetWordTiles(*data);
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (!tiles[i]) continue;
    const auto position = std::make_pair(tiles[i]->BoardPosition().x, tiles[i]->BoardPosition().y);
    Tile* view = board.Tiles.TileView(tiles[i]);
    if (view) {
      // Two words crossing on one tile show both cases: the first word finds no entry and fills
      // the tile, the second finds the entry and half fills it. The set holds positions without
      // their side.
      if (_alreadyFilledTiles.count(position))
        view->ShowSemiFilled(_colors[side], _customTiles[side], playerIndex);
      else
        view->ShowFilled(_colors[side], _customTiles[side], playerIndex);
    }
    // Recorded after the test above; recorded earlier, a tile's first word would already find it
    // and half fill it.
    _alreadyFilledTiles.insert(position);
    const bool last = i + 1 == tiles.size();
    // Copies both callbacks, as the flight ends after this call has returned. For a three-letter
    // word `onFinishAnimation` can run three times, and `onFinishAll` once, right after the third
    // tile's own call.
    auto callback = [onFinishAnimation, onFinishAll, last] {
      if (onFinishAnimation) onFinishAnimation();
      if (last && onFinishAll) onFinishAll();
    };
    const auto& runner = board.Given().Runner;
    // With no runner there is no flight: the callback runs here so the tile's point still counts.
    if (!runner) {
      callback();
      continue;
    }
    // The board's routine list reads this flag to drop a finished flight; not an owner's liveness.
    auto ended = std::make_shared<bool>(false);
    // Raised before the routine starts, because the routine lowers it on either way out.
    ++*_inFlight;
    // Ends without resuming once the board goes: no point lands after it.
    Engyn::Routine routine = WhileAlive(
        board.Life().Guard(), DoMultiplayerDelayed(_board, Engyn::Ref<Tile>(view), std::move(callback),
                                                   playerIndex, _inFlight, ended));
    board.Routines.KeepBoardRoutine(runner->StartCoroutine(std::move(routine)), ended);
  }
}

// Static, with its parameters taken by value: the coroutine frame keeps them across the waits, so
// the routine does not depend on this controller still existing.
Engyn::Routine MultiplayerViewController::DoMultiplayerDelayed(Guarded<BaseBoardController> board,
                                                               Engyn::Ref<Tile> tile,
                                                               std::function<void()> callback, int32_t index,
                                                               std::shared_ptr<int32_t> inFlight,
                                                               std::shared_ptr<bool> ended) {
  co_yield Engyn::WaitForSeconds{kLetterDelay};
  Engyn::Ref<TravelingLetterMultiplayer> letter;
  Engyn::Ref<Engyn::SceneObject> panel;
  // Checked after the delay, since the board or the tile may have gone while the routine waited.
  if (board && tile && board->Config() && board->Config()->TravelingLetterMultiplayer) {
    const auto& config = *board->Config();
    auto container = board->Layout.BoardFxContainer();
    auto copy = Engyn::Instantiate(config.TravelingLetterMultiplayer, container ? container.Get() : nullptr);
    letter = copy ? copy->GetComponent<TravelingLetterMultiplayer>() : nullptr;
    if (config.MultiplayerIngameController) panel = config.MultiplayerIngameController->GetScoreObject(index);
  }
  if (!letter || !panel) {
    // Counter and flag are settled before the callback, so the callback already sees this flight
    // as over.
    --*inFlight;
    *ended = true;
    if (callback) callback();
    co_return;
  }
  auto landed = std::make_shared<bool>(false);
  // Subscribed before the letter sets off, so an immediate landing is caught too. The flag is
  // shared with the handler, and the subscription lives in the coroutine frame until the routine
  // ends.
  auto subscription = letter->OnComplete().Subscribe([landed] { *landed = true; });
  letter->GetTransform().SetPosition(tile->GetTransform().Position());
  letter->Setup(tile, index);
  letter->TravelTo(panel->GetTransform().Position(), true);
  while (!*landed && letter) co_yield nullptr;
  // The wait also ends when the letter is gone before landing, so the callback still runs and its
  // point is not lost.
  --*inFlight;
  *ended = true;
  if (callback) callback();
}

void MultiplayerViewController::OnCollectibleCollected(std::pair<int32_t, int32_t> position,
                                                       int32_t playerIndex, int32_t score,
                                                       const std::function<void()>& scoreTick,
                                                       const std::function<void()>& onComplete) {
  // A score of 3 gives three `scoreTick` calls and then `onComplete`; a score of 0 gives just
  // `onComplete`.
  auto finish = [scoreTick, onComplete, score] {
    // Nothing to fly: the points still count, all at once.
    for (int32_t i = 0; i < score && scoreTick; ++i) scoreTick();
    if (onComplete) onComplete();
  };
  if (!_board || !_board->Config() || !_board->Config()->TravelingExtraScoreMultiplayer ||
      !_board->Config()->MultiplayerIngameController) {
    finish();
    return;
  }
  BaseBoardController& board = *_board;
  const auto& config = *board.Config();
  // The position arrives as (column, row) while the board takes (row, column): an item at column
  // 3, row 1 is looked up as {1, 3}.
  auto state = board.Model().GetTileFromPosition({position.second, position.first});
  Tile* tile = state ? board.Tiles.TileView(state) : nullptr;
  auto panel = config.MultiplayerIngameController->GetScoreObject(playerIndex);
  auto container = board.Layout.BoardFxContainer();
  // Instantiated only with both a tile to start from and a panel to reach, so no idle copy is left
  // on the board.
  auto copy = tile && panel ? Engyn::Instantiate(config.TravelingExtraScoreMultiplayer,
                                                 container ? container.Get() : nullptr)
                            : Engyn::Ref<Engyn::SceneObject>();
  auto item = copy ? copy->GetComponent<TravelingExtraScoreMultiplayer>() : nullptr;
  if (!item) {
    if (copy) Engyn::Destroy(copy.Get());
    finish();
    return;
  }
  Engyn::Ref<Engyn::RectTransform> visuals;
  if (state && state->Collectible())
    if (auto* extra = dynamic_cast<ExtraScoreCollectible*>(state->Collectible().Get()))
      visuals = extra->Visuals;
  item->GetTransform().SetPosition(tile->GetTransform().Position());
  item->GetTransform().SetLocalScale({1.f, 1.f, 1.f});
  // The item destroys itself once it has counted; its event goes with it.
  _itemFlights.push_back(item->OnComplete().Subscribe([onComplete] {
    if (onComplete) onComplete();
  }));
  // From here the item does the counting: it gets `scoreTick` and the score, so this method must
  // not tick as well.
  item->Setup(visuals, score, Engyn::Ref<Tile>(tile), playerIndex, scoreTick);
  item->TravelTo(panel->GetTransform().Position(), false);
}
