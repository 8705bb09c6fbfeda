#include "game/modes/duel/ui/MultiplayerViewController.hpp"

#include "framework/utils/ICoroutineRunner.hpp"
#include "game/board-screens/ui/TravelingLetterMultiplayer.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/TileState.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/LevelModel.hpp"
#include "game/multiplayer/MultiplayerGameManager.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/multiplayer/ui/MultiplayerIngameController.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

MultiplayerViewController::MultiplayerViewController(MultiplayerGameManager& gameManager,
                                                     BaseBoardController& board)
    : _board(board), _colors{gameManager.Config().PlayerColor(), gameManager.Config().OpponentColor()} {
  LifeGuard manager = gameManager.Life().Guard();
  _wordSubscription = gameManager.SignalOnWordValidated.Subscribe(
      [this, manager](const std::string& word, int32_t side, const std::function<void()>& single,
                      const std::function<void()>& all, bool paintPlain) {
        if (manager) OnWordValidated(word, side, single, all, paintPlain);
      });
}

void MultiplayerViewController::OnWordValidated(const std::string& word, int32_t playerIndex,
                                                const std::function<void()>& onFinishAnimation,
                                                const std::function<void()>& onFinishAll, bool) {
  if (!_board) return;
  BaseBoardController& board = *_board;
  const auto& level = board.Model().Level();
  const WordData* data = level ? level->GetWord(word) : nullptr;
  if (!data) return;
  const size_t side = playerIndex == MultiplayerGameManager::kPlayerIndex ? 0 : 1;
  const auto tiles = board.Model().GetWordTiles(*data);
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (!tiles[i]) continue;
    const auto position = std::make_pair(tiles[i]->BoardPosition().x, tiles[i]->BoardPosition().y);
    Tile* view = board.Tiles.TileView(tiles[i]);
    if (view) {
      if (_alreadyFilledTiles.count(position))
        view->ShowSemiFilled(_colors[side], _customTiles[side], playerIndex);
      else
        view->ShowFilled(_colors[side], _customTiles[side], playerIndex);
    }
    _alreadyFilledTiles.insert(position);
    const bool last = i + 1 == tiles.size();
    auto callback = [onFinishAnimation, onFinishAll, last] {
      if (onFinishAnimation) onFinishAnimation();
      if (last && onFinishAll) onFinishAll();
    };
    const auto& runner = board.Given().Runner;
    if (!runner) {
      callback();
      continue;
    }
    // The board's routine list reads this flag to drop a finished flight; not an owner's liveness.
    auto ended = std::make_shared<bool>(false);
    ++*_inFlight;
    // Ends without resuming once the board goes: no point lands after it.
    Engyn::Routine routine = WhileAlive(
        board.Life().Guard(), DoMultiplayerDelayed(_board, Engyn::Ref<Tile>(view), std::move(callback),
                                                   playerIndex, _inFlight, ended));
    board.Routines.KeepBoardRoutine(runner->StartCoroutine(std::move(routine)), ended);
  }
}

Engyn::Routine MultiplayerViewController::DoMultiplayerDelayed(Guarded<BaseBoardController> board,
                                                               Engyn::Ref<Tile> tile,
                                                               std::function<void()> callback, int32_t index,
                                                               std::shared_ptr<int32_t> inFlight,
                                                               std::shared_ptr<bool> ended) {
  co_yield Engyn::WaitForSeconds{kLetterDelay};
  Engyn::Ref<TravelingLetterMultiplayer> letter;
  Engyn::Ref<Engyn::SceneObject> panel;
  if (board && tile && board->Config() && board->Config()->TravelingLetterMultiplayer) {
    const auto& config = *board->Config();
    auto container = board->Layout.BoardFxContainer();
    auto copy = Engyn::Instantiate(config.TravelingLetterMultiplayer, container ? container.Get() : nullptr);
    letter = copy ? copy->GetComponent<TravelingLetterMultiplayer>() : nullptr;
    if (config.MultiplayerIngameController) panel = config.MultiplayerIngameController->GetScoreObject(index);
  }
  if (!letter || !panel) {
    --*inFlight;
    *ended = true;
    if (callback) callback();
    co_return;
  }
  auto landed = std::make_shared<bool>(false);
  auto subscription = letter->OnComplete().Subscribe([landed] { *landed = true; });
  letter->GetTransform().SetPosition(tile->GetTransform().Position());
  letter->Setup(tile, index);
  letter->TravelTo(panel->GetTransform().Position(), true);
  while (!*landed && letter) co_yield nullptr;
  --*inFlight;
  *ended = true;
  if (callback) callback();
}
