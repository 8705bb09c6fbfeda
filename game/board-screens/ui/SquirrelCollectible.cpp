/*
 * Moves a squirrel between tiles and plays out its capture. Jump has two triggers: UpdateTry, and
 * the reveal signal for words found on the board. It changes the board's model first, then the
 * object follows through start clip, OnReadyToMove, tween, end clip and idle. OnCollecting sets
 * _caught, which shuts both triggers, and LeaveCoins then chains the coins, the hiding and the
 * disabling. Animation and tween callbacks hold weak references, so they pass over a squirrel that
 * is gone.
 */
#include "game/board-screens/ui/SquirrelCollectible.hpp"

#include <utility>

#include "framework/dependency/Services.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/events/EventsSkinsModel.hpp"
#include "game/model/CollectibleRemover.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/GameModeDefinition.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/SpineLoader.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"

void SquirrelCollectible::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<SquirrelCollectible>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&SquirrelCollectible::_game, OptionalDependency());
}

void SquirrelCollectible::Init(const Engyn::Ref<TileState>& tile, std::shared_ptr<BaseCollectibleModel> model,
                               ::BaseBoardController* baseBoardController) {
  CollectibleBehaviour::Init(tile, model, baseBoardController);
  RegisterEvents();
  _squirrelModel = std::dynamic_pointer_cast<::SquirrelCollectibleModel>(model);
  if (tile) _initialPos = tile->BoardPosition();
  _nextPosition = _initialPos;
  _caught = false;
  _coins.clear();
  if (_particleEffect) _particleEffect->GetSceneObject().SetActive(false);
  LoadSkeleton();
  Engyn::WeakRef<SquirrelCollectible> self(Engyn::Ref<SquirrelCollectible>(this));
  if (_squirrelAnimationController)
    _squirrelAnimationController->SetOnSpineAnimationReady([self] {
      if (Engyn::Ref<SquirrelCollectible> squirrel = self.Lock()) squirrel->PlayIdle();
    });
}

void SquirrelCollectible::LoadSkeleton() {
  if (!_squirrelAnimationController) return;
  Engyn::Ref<SpineLoader> loader = _squirrelAnimationController->GetComponent<SpineLoader>();
  if (!loader) return;
  Lanternfold::Dependency::Services::Inject(*this);
  const std::shared_ptr<GameModel>& game = _game;
  // Null exactly when the game has a skins model of its own, so the dereference of game below is
  // reached only with both present. Otherwise it holds a model built from an empty attribute
  // pointer, and keeps it alive while skins refers to it.
  const std::shared_ptr<::EventsSkinsModel> shipped =
      game && game->EventsSkinsModel()
          ? nullptr
          : std::make_shared<::EventsSkinsModel>(
                Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>());
  const ::EventsSkinsModel& skins = shipped ? *shipped : *game->EventsSkinsModel();
  loader->LoadAsset(skins.CurrentSkinData().SquirrelAssetData, skins.DefaultSkinData().SquirrelAssetData);
}

void SquirrelCollectible::RegisterEvents() {
  // Keeps a single subscription however often this is called; with two, one found word would call
  // the handler twice.
  UnregisterEvents();
  if (!_baseBoardController) return;
  _revealFinished = _baseBoardController->Reveal.OnWordRevealAnimationFinished().Subscribe(
      Engyn::Action<const WordData&>::Bind(this, &SquirrelCollectible::OnWordRevealAnimationFinished));
  _listeningToReveals = true;
}

void SquirrelCollectible::UnregisterEvents() {
  _revealFinished.Reset();
  _listeningToReveals = false;
}

void SquirrelCollectible::UpdateTry(Result result) {
  // InBoard is left to OnWordRevealAnimationFinished. Acting on it here as well would give one
  // found word two jumps.
  if (_caught || result == Result::InBoard) return;
  Jump();
}

void SquirrelCollectible::OnWordRevealAnimationFinished(const WordData& wordData) {
  (void)wordData;
  // A raise walks a snapshot: a squirrel that stopped listening during it is skipped.
  if (!_listeningToReveals || _caught) return;
  Engyn::Ref<TileState> tile = GetTile();
  if (tile && !tile->IsMarkedForReveal()) Jump();
}

void SquirrelCollectible::Jump() {
  if (!_baseBoardController) return;
  if (_baseBoardController->Model().CheckRemoveCollectibleType(
          BaseCollectibleModel::CollectibleType::SQUIRREL))
    return;
  Engyn::Ref<TileState> tile = GetTile();
  if (!tile) return;
  const Engyn::Ref<ICollectible> self(static_cast<ICollectible*>(this));
  // The model is about to be asked to move this object away from the tile, so the tile is first
  // made to hold it.
  if (tile->Collectible() != self) tile->SetCollectible(self);
  const Engyn::Vector2Int from = tile->BoardPosition();
  _nextPosition = _baseBoardController->Model().GetRandomPositionOnAvailableWord(from);
  // Its own position back means there is nowhere to go: neither the model nor the animation is
  // touched.
  if (_nextPosition == from) return;
  // The board's bookkeeping moves at once; the object follows with the jump.
  if (Engyn::Ref<TileState> destination =
          _baseBoardController->Model().ChangeCollectiblePosition(self, from, _nextPosition);
      destination && destination != tile) {
    _tile = destination;
    _nextPosition = destination->BoardPosition();
  }
  PlayStartJumpAnimation();
}

void SquirrelCollectible::PlayIdle() {
  if (!_squirrelAnimationController) return;
  _squirrelAnimationController->Play(kIdleChain).DoAnimation(kIdleClip, true, kMix);
}

void SquirrelCollectible::PlayStartJumpAnimation() {
  SoundPlayer::Play(kJumpSound);
  Engyn::WeakRef<SquirrelCollectible> self(Engyn::Ref<SquirrelCollectible>(this));
  auto ready = [self] {
    if (Engyn::Ref<SquirrelCollectible> squirrel = self.Lock()) squirrel->OnReadyToMove();
  };
  // Without a controller there is no clip to wait for, so the move starts at once and the object
  // still follows the model.
  if (!_squirrelAnimationController) {
    ready();
    return;
  }
  _squirrelAnimationController->Play(kJumpStartChain).DoAnimation(kJumpInClip, false, kMix).DoCallback(ready);
}

void SquirrelCollectible::OnReadyToMove() {
  if (!_baseBoardController) return;
  // Looked up when the start clip has ended, not when it began: if another jump changed
  // _nextPosition in between, the squirrel heads for the newer tile.
  Engyn::Ref<TileState> target = _baseBoardController->Model().GetTileFromPosition(_nextPosition);
  Tile* tile = _baseBoardController->Tiles.TileView(target);
  if (!tile) return;
  Engyn::Transform& transform = GetTransform();
  // An unfinished move is killed first, or two tweens would write the same local position.
  if (_localMove && _localMove->IsActive()) _localMove->Kill();
  Engyn::WeakRef<SquirrelCollectible> self(Engyn::Ref<SquirrelCollectible>(this));
  Engyn::tween::SequencePtr move = Engyn::tween::MakeSequence();
  _localMove = move;
  move->SetId(std::string(kLocalMoveId));
  move->SetTarget(&transform);
  // Added while the sequence is still empty, so it stands at time 0 and the end clip starts
  // together with the movement. Appended after the step, it would wait out the whole move, 0.3
  // seconds by default.
  move->AppendCallback([self] {
    if (Engyn::Ref<SquirrelCollectible> squirrel = self.Lock()) squirrel->PlayEndJumpAnimation();
  });
  auto step = Engyn::tween::LocalPosition(transform, tile->GetTransform().LocalPosition(), _timeMoveJump);
  step->SetEase(_animationCurve);
  move->Join(step);
}

void SquirrelCollectible::PlayEndJumpAnimation() {
  Engyn::WeakRef<SquirrelCollectible> self(Engyn::Ref<SquirrelCollectible>(this));
  auto landed = [self] {
    // Outside the check, so the sound plays even if the squirrel is gone.
    SoundPlayer::Play(kLandSound);
    if (Engyn::Ref<SquirrelCollectible> squirrel = self.Lock()) squirrel->PlayIdle();
  };
  if (!_squirrelAnimationController) {
    landed();
    return;
  }
  _squirrelAnimationController->Play(kJumpEndChain).DoAnimation(kJumpEndClip, false, kMix).DoCallback(landed);
}

void SquirrelCollectible::OnCollecting() {
  // Set before the coins are spawned, so that a word result or reveal arriving from here on cannot
  // make the squirrel jump.
  _caught = true;
  UnregisterEvents();
  LeaveCoins();
  if (_baseBoardController && _baseBoardController->Model().GameModeDefinition() &&
      _baseBoardController->Model().Level()) {
    const int32_t level = _baseBoardController->Model().Level()->Level();
    // The position from Init, not the tile of the capture: a squirrel that began at (1,2) and was
    // caught at (5,0) is recorded under (1,2). Both values are copied, so the callback needs
    // nothing from the squirrel.
    const Engyn::Vector2Int position = _initialPos;
    _baseBoardController->Model().GameModeDefinition()->WithCollectibleRemover(
        [level, position](CollectibleRemover& remover) { remover.OnCollectingCollectible(level, position); });
  }
}

void SquirrelCollectible::LeaveCoins() {
  _coins.clear();
  if (_baseBoardController && _squirrelModel && _squirrelModel->ResourceToLeave)
    _coins = _baseBoardController->Model().SpawnResourcesOnRandomTiles(_squirrelModel->MaxAmountCoins,
                                                                       *_squirrelModel->ResourceToLeave);
  // Only the coins made count: a coin of no known resource is never spawned.
  for (const auto& coin : _coins) {
    // The coins are already spawned on their tiles, but each object stays hidden until
    // AnimateRewards reaches it.
    if (auto object = coin->CollectibleObject()) object->SetActive(false);
    SoundPlayer::Play(kCoinSound);
  }
  if (_particleEffect) {
    _particleEffect->GetSceneObject().SetActive(true);
    _particleEffect->Play();
  }
  Engyn::WeakRef<SquirrelCollectible> self(Engyn::Ref<SquirrelCollectible>(this));
  // Matches the pace of AnimateRewards, which waits one interval before each coin. With 5 coins
  // both take about 0.5 seconds, so the squirrel hides as the last coin leaves; kDisableDelay then
  // adds 1 second before it is disabled.
  const float waitCoins = kCoinInterval * static_cast<float>(_coins.size());
  auto animate = [self] {
    if (Engyn::Ref<SquirrelCollectible> squirrel = self.Lock())
      squirrel->StartCoroutine(AnimateRewards(self, squirrel->_coins));
  };
  auto hide = [self] {
    if (Engyn::Ref<SquirrelCollectible> squirrel = self.Lock()) squirrel->HideSquirrel();
  };
  auto disable = [self] {
    if (Engyn::Ref<SquirrelCollectible> squirrel = self.Lock()) squirrel->Disable();
  };
  if (!_squirrelAnimationController) {
    animate();
    hide();
    disable();
    return;
  }
  _squirrelAnimationController->Play(kLeaveCoinsChain)
      .DoAnimation(kLeaveClip, false, kMix)
      .DoCallback(animate)
      .DoWait(waitCoins)
      .DoCallback(hide)
      .DoWait(kDisableDelay)
      .DoCallback(disable);
}

// The items are passed by value, so clearing _coins during the waits does not disturb the loop.
Engyn::Routine SquirrelCollectible::AnimateRewards(Engyn::WeakRef<SquirrelCollectible> self,
                                                   std::vector<Engyn::Ref<ICollectible>> items) {
  Engyn::Vector3 start;
  {
    Engyn::Ref<SquirrelCollectible> squirrel = self.Lock();
    if (!squirrel) co_return;
    Tile* tile = squirrel->DrawnTile();
    // One starting point for all the coins, read before the first wait: the drawn tile, or the
    // squirrel's own position without one.
    start = tile ? tile->GetTransform().Position() : squirrel->GetTransform().Position();
  }
  for (const auto& item : items) {
    co_yield Engyn::WaitForSeconds{kCoinInterval};
    // Locked anew for each coin and released at the end of the pass, so the routine holds no
    // strong reference to the squirrel during a wait. If the squirrel is gone, the remaining coins
    // are not animated.
    Engyn::Ref<SquirrelCollectible> squirrel = self.Lock();
    if (!squirrel) co_return;
    Engyn::Ref<Engyn::SceneObject> object =
        item ? item->CollectibleObject() : Engyn::Ref<Engyn::SceneObject>();
    // A skipped coin has already used its interval, so the later ones keep their timing.
    if (!object) continue;
    item->Enable();
    Engyn::Transform& transform = object->GetTransform();
    // The object still stands where it was spawned, and that is where it must land. Read after
    // SetPosition, the landing would equal the start and the coin would hop on the spot.
    const Engyn::Vector3 landing = transform.Position();
    transform.SetPosition(start);
    Engyn::tween::Jump(transform, landing, squirrel->_forceJump, squirrel->_numberJumps,
                       squirrel->_timeJumpCoins);
    SoundPlayer::Play(kCoinSound);
  }
}

void SquirrelCollectible::HideSquirrel() {
  // The graphic goes, not its object: the chain on that object still has to disable the squirrel.
  if (_squirrelAnimationController)
    if (Engyn::Ref<Engyn::SkeletonGraphic> skeleton = _squirrelAnimationController->Skeleton())
      skeleton->SetEnabled(false);
  SoundPlayer::Play(kLeaveSound);
}

void SquirrelCollectible::OnDisable() {
  UnregisterEvents();
  Behaviour::OnDisable();
}

void SquirrelCollectible::OnDestroy() {
  // May follow an OnDisable that has already done this; the second call changes nothing.
  UnregisterEvents();
  _localMove.reset();
  CollectibleBehaviour::OnDestroy();
}
