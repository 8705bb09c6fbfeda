/*
 * Adapts the board screen's controller to the interface a duel plays against. Board signals
 * subscribed to in the constructor are raised again on the port's own events, while the duel's
 * calls go the other way, to the controller. The board is held through a guard that each call
 * checks first, so a duel that outlives its board gets a null model, an empty item map or no
 * action.
 */
#include "game/modes/duel/ui/BoardDuelPort.hpp"

#include "framework/base/Log.hpp"
#include "game/board-screens/ui/ExtraScoreCollectible.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/TileState.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/multiplayer/ui/MultiplayerComboController.hpp"
#include "platform/engyn/scene/Time.hpp"

BoardDuelPort::BoardDuelPort(BaseBoardController& board) : _board(board) {
  _wordSubscription =
      board.Reveal.OnWordFoundSignal().Subscribe([this](const WordData& word) { _onWordFound.Raise(word); });
  _introSubscription = board.OnIntroAnimationsEnded().Subscribe([this] { _onIntro.Raise(); });
  // The screen may already be gone; then there is no frame subscription and OnSceneUpdate is not
  // raised.
  if (auto screen = board.BoardScreen().Lock())
    _frameSubscription =
        screen->OnSceneUpdate().Subscribe([this] { _onFrame.Raise(Engyn::Time::deltaTime()); });
}

BoardDuelPort::~BoardDuelPort() = default;

BoardModel* BoardDuelPort::Model() {
  return _board ? &_board->Model() : nullptr;
}

void BoardDuelPort::Validate(const std::string& word, bool userWritten) {
  if (!_board) return;
  // A board without a validation manager drops the word silently.
  if (const auto& validation = _board->Reveal.WordValidationManager())
    validation->Validate(word, userWritten);
}

void BoardDuelPort::LevelWin() {
  if (_board) _board->LevelEnd.LevelWin();
}

void BoardDuelPort::TrackLevelEnd(BoardResult result, QuitReason reason) {
  if (_board) _board->TrackLevelEnd(result, reason);
}

IDuelBoard::ExtraScoreItems BoardDuelPort::ExtraScoreCollectibles() {
  ExtraScoreItems items;
  if (!_board) return items;
  for (const auto& tile : _board->Model().TileList()) {
    if (!tile || !tile->Collectible() ||
        tile->Collectible()->Type() != BaseCollectibleModel::CollectibleType::EXTRA_SCORE)
      continue;
    auto* item = dynamic_cast<ExtraScoreCollectible*>(tile->Collectible().Get());
    if (!item) {
      Lanternfold::Base::Log::e("ERROR: Trying to cast invalid collectible to extra score collectible");
      break;
    }
    // Keys put the row first: the item on the tile at x 3, y 5 is stored under {5, 3}.
    items[{tile->BoardPosition().y, tile->BoardPosition().x}] = item->ExtraScoreModel();
  }
  return items;
}

void BoardDuelPort::CollectExtraScore(Position position) {
  if (!_board) return;
  // Swaps the key back to the board's x-first order, so {5, 3} finds the tile at x 3, y 5. This
  // must stay the reverse of the key built in ExtraScoreCollectibles.
  auto tile = _board->Model().GetTileFromPosition({position.second, position.first});
  if (!tile || !tile->Collectible()) return;
  tile->Collectible()->OnCollecting();
}

void BoardDuelPort::UseDuelCombos() {
  if (!_board || !_board->Config()) return;
  const auto& config = *_board->Config();
  // The two controllers are tested separately, so a config holding just one of them still gets it
  // switched.
  if (config.ComboController) config.ComboController->SetEnabled(false);
  if (config.MultiplayerComboController) config.MultiplayerComboController->SetEnabled(true);
}
