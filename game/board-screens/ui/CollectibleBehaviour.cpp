/*
 * Counts down an item's tries as words are written and takes the item off its tile when none are
 * left. A costing word goes from WordValidated through SetRemainingTries to UpdateTry, which plays
 * a tick or starts the removal. The subscription to the board's notice follows the count: zero or
 * more listens, a negative count doesn't.
 */
#include "game/board-screens/ui/CollectibleBehaviour.hpp"

#include <algorithm>

#include "game/board/TileState.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/board/ui/WordValidationManager.hpp"

void CollectibleBehaviour::Init(const Engyn::Ref<TileState>& tile,
                                std::shared_ptr<BaseCollectibleModel> model,
                                ::BaseBoardController* baseBoardController) {
  _tile = tile;
  _model = std::move(model);
  _baseBoardController = baseBoardController;
  // Must come after the board is stored, because a count of 0 or more subscribes through it.
  // Without a model the count is -1: no badge and no listening.
  SetRemainingTries(_model ? _model->Tries : -1);
  if (_animator) _animator->PlayIdle();
}

void CollectibleBehaviour::Enable() {
  GetSceneObject().SetActive(true);
}

void CollectibleBehaviour::Disable() {
  GetSceneObject().SetActive(false);
  if (_baseBoardController && _isSubscribed) Unsubscribe();
  // Only the tile's link to this item: after a move the tile may hold another.
  if (Engyn::Ref<TileState> tile = _tile.Lock();
      tile && tile->Collectible().Get() == static_cast<ICollectible*>(this))
    tile->SetCollectible({});
}

void CollectibleBehaviour::UpdateTry(Result result) {
  (void)result;
  if (_animator) {
    if (_remainingTries != 0) {
      _animator->PlayTick();
    } else {
      // Weak, since the item may be destroyed before the shrink ends. Until the callback runs, the
      // item stays active and keeps its tile.
      Engyn::WeakRef<CollectibleBehaviour> self(Engyn::Ref<CollectibleBehaviour>(this));
      _animator->PlayDisable([self] {
        if (Engyn::Ref<CollectibleBehaviour> item = self.Lock()) item->Disable();
      });
    }
    return;
  }
  if (_remainingTries == 0) Disable();
}

void CollectibleBehaviour::Hide() {
  GetSceneObject().SetActive(false);
}

void CollectibleBehaviour::WordValidated(Result result, bool userWritten, const std::string& word) {
  (void)word;
  // The notice walks a snapshot of its listeners: one that stopped listening during it is skipped.
  if (!_isSubscribed) return;
  if (result == Result::TooShort || !userWritten || !SubstractTries) return;
  // An item whose tile is already marked for reveal loses no try.
  if (Engyn::Ref<TileState> tile = _tile.Lock(); tile && tile->IsMarkedForReveal()) return;
  // With 1 try left, a costing word gives 0 and UpdateTry begins the removal. The clamp matters
  // because a negative count means an item without tries, which would stop listening instead of
  // going away.
  SetRemainingTries(std::max(0, _remainingTries - 1));
  UpdateTry(result);
}

void CollectibleBehaviour::SetRemainingTries(int32_t tries) {
  _remainingTries = tries;
  if (tries < 0) {
    if (_triesHolder) _triesHolder->SetActive(false);
    if (_isSubscribed) Unsubscribe();
    return;
  }
  if (_triesText) _triesText->SetText(std::to_string(tries));
  if (!_isSubscribed) Subscribe();
}

void CollectibleBehaviour::Subscribe() {
  // The flag stays false here, so a later SetRemainingTries with 0 or more tries to subscribe
  // again.
  if (!_baseBoardController || !_baseBoardController->Reveal.WordValidationManager()) return;
  _wordValidatedSubscription =
      _baseBoardController->Reveal.WordValidationManager()->OnWordValidated().Subscribe(
          IWordValidator::Validated::Handler::Bind(this, &CollectibleBehaviour::WordValidated));
  _isSubscribed = true;
}

void CollectibleBehaviour::Unsubscribe() {
  _wordValidatedSubscription = {};
  _isSubscribed = false;
}

void CollectibleBehaviour::OnDestroy() {
  if (_isSubscribed) Unsubscribe();
}

Tile* CollectibleBehaviour::DrawnTile() const {
  return _baseBoardController ? _baseBoardController->Tiles.TileView(_tile.Lock()) : nullptr;
}
