/*
 * Runs a bomb's countdown and its two endings. UpdateTry reads the tries left and either warns the
 * player or starts Explosion, which waits for the clip and then opens the replay popup; its
 * answers lead to MoreTriesPurchased or to StartFinalExplosion, Blast and FailLevel. OnCollecting
 * takes the other way, through Defuse, and both endings finish in Disable. The waits are
 * coroutines that hold the bomb weakly and lock it again after each pause, so a bomb may vanish at
 * any pause. The board is told of each change through its Tiles.
 */
#include "game/board-screens/ui/BombCollectible.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/board/TileBoardHelper.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TransformFxExtension.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"

void BombCollectible::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<BombCollectible>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&BombCollectible::_game, OptionalDependency());
}

void BombCollectible::Init(const Engyn::Ref<TileState>& tile, std::shared_ptr<BaseCollectibleModel> model,
                           ::BaseBoardController* baseBoardController) {
  CollectibleBehaviour::Init(tile, std::move(model), baseBoardController);
  if (_baseBoardController) _baseBoardController->Tiles.OnBombInit(*this);
  // Stays 0 when there is no game or no config, and MoreTries then falls back on the model's
  // tries.
  _extraTries = 0;
  Lanternfold::Dependency::Services::Inject(*this);
  if (_game && _game->Config())
    _extraTries = _game->Config()->GetGlobal(kExtraTriesGlobal)->AsValue()->ToInt();
  // From here on Disable reports to the board; a bomb disabled before its Init has ended does not.
  _initialized = true;
}

void BombCollectible::UpdateTry(Result result) {
  (void)result;
  // A bomb being defused hears no more words.
  if (_defusing) return;
  // The count is only read here, never lowered. Below 1 the letter selector is switched off first,
  // so that no further word is entered while the explosion plays.
  if (_remainingTries < 1) {
    HideBadge();
    if (_baseBoardController) _baseBoardController->Layout.SetLetterSelectorEnabled(false);
    PlayClip(_explosionStartAnimation);
    StopClip(_idleAnimation);
    StartCoroutine(Explosion(Engyn::WeakRef<BombCollectible>(Engyn::Ref<BombCollectible>(this))));
  } else {
    // A bomb still at its initial count gives no warning: with 5 tries in the model, 5 left stays
    // quiet, while 4 left flashes the badge and plays the countdown. The miss effect below shows
    // in both cases.
    if (_model && _remainingTries != _model->Tries) {
      if (_badgeBackground) {
        // A flash still running ends first, back on the badge's own colour.
        if (_badgeFlash && _badgeFlash->IsActive()) _badgeFlash->Kill(true);
        _badgeFlash = Engyn::tween::Color(*_badgeBackground, _badgeColorTween, _badgeColorTweenDuration);
        _badgeFlash->SetFlash(_badgeColorTweenFlashCount, 0.f);
      }
      SoundPlayer::Play(kCountdownSound);
    }
    if (Tile* tile = DrawnTile(); tile && _tryMissEffect)
      if (auto fx = TransformFxExtension::InstantiateFx(tile->GetTransform(), _tryMissEffect,
                                                        kTryMissEffectLifetime))
        fx->GetTransform().SetPosition(tile->Center());
  }
  // Reached from both branches, so the board also hears of the update that started the explosion.
  if (_baseBoardController) _baseBoardController->Tiles.OnBombTryUpdate(*this);
}

Engyn::Routine BombCollectible::Explosion(Engyn::WeakRef<BombCollectible> self) {
  // Looks at the clip every 0.1 seconds, so its end is noticed up to that much late. The strong
  // reference lives inside one turn of the loop and is gone before the next wait, so waiting does
  // not keep the bomb alive.
  while (true) {
    co_yield Engyn::WaitForSeconds{kCheckInterval};
    Engyn::Ref<BombCollectible> bomb = self.Lock();
    if (!bomb) co_return;
    if (!bomb->ClipRunning(bomb->_explosionStartAnimation)) break;
  }
  Engyn::Ref<BombCollectible> bomb = self.Lock();
  if (!bomb || !bomb->_baseBoardController) co_return;
  // The popup may stay open for long, so both answers hold the bomb weakly and do nothing once it
  // is gone.
  bomb->_baseBoardController->Popups.ShowReplayBombPopup(
      [self] {
        if (Engyn::Ref<BombCollectible> b = self.Lock()) b->StartFinalExplosion();
      },
      [self] {
        if (Engyn::Ref<BombCollectible> b = self.Lock()) b->MoreTriesPurchased();
      });
}

void BombCollectible::MoreTriesPurchased() {
  if (!_baseBoardController) return;
  // One purchase serves all bombs of the board that have run out, this one included. A bomb with 3
  // tries left fails the test below and keeps its 3.
  TileBoardHelper::WithAllCollectible(BaseCollectibleModel::CollectibleType::BOMB,
                                      _baseBoardController->Model(), [](const Engyn::Ref<TileState>& tile) {
                                        auto* bomb =
                                            dynamic_cast<BombCollectible*>(tile->Collectible().Get());
                                        if (bomb && bomb->RemainingTries() < 1) bomb->MoreTries();
                                      });
}

void BombCollectible::MoreTries() {
  int32_t tries = _extraTries;
  // Paid tries of 0 would explode the bomb again at the next word.
  if (tries < 1) {
    tries = _model ? _model->Tries : 0;
    Lanternfold::Base::Log::e(std::string("The global \"") + kExtraTriesGlobal + "\" is " +
                              std::to_string(_extraTries) + ", below 1: the bomb gets its initial " +
                              std::to_string(tries) + " tries again");
  }
  // Set before the board is told and before the save at the end, so both meet the new count.
  SetRemainingTries(tries);
  // The explosion hid the badge: the bought tries count down on it again.
  if (_badgeBackground) _badgeBackground->GetSceneObject().SetActive(true);
  if (_baseBoardController) _baseBoardController->Tiles.OnBombTryUpdate(*this);
  StopClip(_explosionStartAnimation);
  PlayClip(_idleAnimation);
  if (_baseBoardController) {
    _baseBoardController->Layout.SetLetterSelectorEnabled(true);
    _baseBoardController->Save.UpdateSavedLevelData();
  }
}

void BombCollectible::StartFinalExplosion() {
  StartCoroutine(FinalExplosion(Engyn::WeakRef<BombCollectible>(Engyn::Ref<BombCollectible>(this))));
}

// After a refusal the blast comes at 0.5 seconds and the failure 0.75 seconds later, 1.25 in all.
// The tiles fly for 0.5 seconds, so their flight has ended by then.
Engyn::Routine BombCollectible::FinalExplosion(Engyn::WeakRef<BombCollectible> self) {
  co_yield Engyn::WaitForSeconds{kFinalExplosionDelay};
  {
    // The inner block drops the strong reference before the second wait; held across it, the
    // reference would keep the bomb alive.
    Engyn::Ref<BombCollectible> bomb = self.Lock();
    if (!bomb) co_return;
    bomb->Blast();
  }
  co_yield Engyn::WaitForSeconds{kFailDelay};
  if (Engyn::Ref<BombCollectible> bomb = self.Lock()) bomb->FailLevel();
}

// Pushes every other tile that has a view straight away from the bomb, the near ones further than
// the distant ones.
void BombCollectible::Blast() {
  StopClip(_explosionStartAnimation);
  PlayClip(_explosionEndAnimation);
  Tile* own = DrawnTile();
  if (own && _baseBoardController) {
    const Engyn::Vector3 origin = own->GetTransform().Position();
    for (const auto& row : _baseBoardController->Model().Board())
      for (const auto& cell : row) {
        Tile* tile = _baseBoardController->Tiles.TileView(cell);
        if (!tile || tile == own) continue;
        const Engyn::Vector3 d = tile->GetTransform().Position() - origin;
        const float s = d.SqrMagnitude();
        // A tile on the bomb's own place has no direction to fly in.
        if (s <= 0.f) continue;
        // Dividing by the squared distance gives the direction times kBlastForce over the
        // distance. A tile 2 units to the right gets 7 * 2 / 4 = 3.5, one 4 units away 7 * 4 / 16
        // = 1.75.
        ExplodeTile(*tile, kBlastForce * d.x / s, kBlastForce * d.y / s);
      }
  }
  SoundPlayer::Play(kExplodeSound);
}

void BombCollectible::ExplodeTile(Tile& tile, float xForce, float yForce) {
  Engyn::Transform& transform = tile.GetTransform();
  // The forces count in tile sizes: a width of 100 and a force of 3.5 move the tile by 350.
  // Without a RectTransform the size stays 0 and the tile keeps its place.
  float w = 0.f, h = 0.f;
  if (auto* rect = dynamic_cast<Engyn::RectTransform*>(&transform)) {
    const Engyn::Rect r = rect->GetRect();
    w = r.width;
    h = r.height;
  }
  const Engyn::Vector3 from = transform.LocalPosition();
  Engyn::tween::LocalPosition(transform, {from.x + w * xForce, from.y + h * yForce, from.z},
                              kExplodeTileDuration)
      ->SetEase(Engyn::Ease::OutCubic);
}

void BombCollectible::FailLevel() {
  if (_baseBoardController) _baseBoardController->FailLevel();
  Disable();
}

void BombCollectible::OnCollecting() {
  // Raised before the board is told, so an UpdateTry coming out of that call is already ignored.
  // Nothing in this class lowers it again.
  _defusing = true;
  if (_baseBoardController) _baseBoardController->Tiles.OnBombDefuse(*this);
  HideBadge();
  PlayClip(_defuseAnimation);
  SoundPlayer::Play(kDefuseSound);
  StartCoroutine(Defuse(Engyn::WeakRef<BombCollectible>(Engyn::Ref<BombCollectible>(this))));
}

// Waits for the defuse clip as Explosion does for its own. With no clip to play, the first check
// after 0.1 seconds ends the wait.
Engyn::Routine BombCollectible::Defuse(Engyn::WeakRef<BombCollectible> self) {
  while (true) {
    co_yield Engyn::WaitForSeconds{kCheckInterval};
    Engyn::Ref<BombCollectible> bomb = self.Lock();
    if (!bomb) co_return;
    if (!bomb->ClipRunning(bomb->_defuseAnimation)) break;
  }
  Engyn::Ref<BombCollectible> bomb = self.Lock();
  if (!bomb) co_return;
  if (bomb->_baseBoardController)
    bomb->_baseBoardController->Popups.ShowMessage(kDefusedMessage, MessageSystemController::kToastColor,
                                                   kDefusedMessageTime);
  // Outside the board test: the bomb goes even when there is no board to show the message.
  bomb->Disable();
}

void BombCollectible::Disable() {
  CollectibleBehaviour::Disable();
  if (_initialized && _baseBoardController) _baseBoardController->Tiles.OnBombDisable(*this);
}

bool BombCollectible::IsPlaying(const Engyn::Ref<Engyn::AnimationClip>& clip) const {
  return _animation && clip && _animation->IsPlaying(clip->Name());
}

void BombCollectible::PlayClip(const Engyn::Ref<Engyn::AnimationClip>& clip) {
  if (!_animation || !clip) return;
  // Clips are played by name, so one the animation does not know yet is added under its name
  // first; later plays find it there.
  if (!_animation->GetState(clip->Name())) _animation->AddClip(clip, clip->Name());
  _animation->Play(clip->Name());
}

void BombCollectible::StopClip(const Engyn::Ref<Engyn::AnimationClip>& clip) {
  if (_animation && clip) _animation->Stop(clip->Name());
}

bool BombCollectible::ClipRunning(const Engyn::Ref<Engyn::AnimationClip>& clip) {
  // Answering false for a missing clip is what lets Explosion and Defuse go on instead of polling
  // without end.
  if (!_animation || !clip) return false;
  const Engyn::AnimationState* state = _animation->GetState(clip->Name());
  return state && state->time < state->length();
}

void BombCollectible::HideBadge() {
  if (_badgeBackground) _badgeBackground->GetSceneObject().SetActive(false);
}

void BombCollectible::OnDestroy() {
  // The flash works on the badge's image, so it is stopped before the base tears the bomb down.
  if (_badgeFlash && _badgeFlash->IsActive()) _badgeFlash->Kill();
  _badgeFlash.reset();
  CollectibleBehaviour::OnDestroy();
}
