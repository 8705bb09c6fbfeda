/*
 * Gives a node the tint and overlays of its state, and plays the unlock of a blocked one. The
 * unlock runs in stages: the clip, then AnimationCleanUp, then a fade to white, and the map's
 * finished flag is set only after the fade. Without a skeleton the end state is set at once. The
 * callbacks test their references when they fire, as the node or the map may be gone by then.
 */
#include "game/map/ui/NodeStateController.hpp"

#include "game/map/ui/MapViewController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/anim/SkeletonData.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {
constexpr Engyn::Color kWhite{1.f, 1.f, 1.f, 1.f};

void SetMapFinished(MapViewController* mapView) {
  if (mapView) mapView->UnlockWorldAnimationFinished = true;
}
}  // namespace

void NodeStateController::Init(NodeState state, const Engyn::Ref<Engyn::Image>& image) {
  _image = image;
  // White is set explicitly too, so a node that was blocked at its last Init loses the 0.7 grey.
  if (_image) _image->SetColor(state == NodeState::Blocked ? KBlockNodeColor : kWhite);
  SetState(_playingVisuals, state == NodeState::Playing);
  SetState(_blockedVisuals, state == NodeState::Blocked);
}

void NodeStateController::SetState(const Engyn::Ref<Engyn::SceneObject>& visualState, bool active) {
  if (visualState) visualState->SetActive(active);
}

void NodeStateController::AnimateWorldUnlock(MapViewController* mapView, std::function<void()> onCompleted) {
  if (!_unlockAnimation) {
    SetMapFinished(mapView);
    if (_image) _image->SetColor(kWhite);
    SetState(_blockedVisuals, false);
    return;
  }
  Engyn::Ref<Engyn::Image> lock = _blockedVisuals
                                      ? _blockedVisuals->GetComponentInChildren<Engyn::Image>(true)
                                      : Engyn::Ref<Engyn::Image>();
  // Only the lock goes now; the rest of the blocked overlay stays up until the clean-up.
  if (lock) lock->GetSceneObject().SetActive(false);
  SoundPlayer::Play(kUnlockSound);
  _unlockAnimation->GetSceneObject().SetActive(true);
  _unlockAnimation->Initialize(false);
  std::shared_ptr<Engyn::TrackEntry> entry = _unlockAnimation->SetAnimation(0, kUnlockClip, false);
  if (!entry) {
    // A skeleton without the clip never completes it: clean up now.
    AnimationCleanUp(mapView, lock);
    if (onCompleted) onCompleted();
    return;
  }
  entry->mixDuration = kUnlockMix;
  Engyn::Ref<NodeStateController> self(this);
  Engyn::Ref<MapViewController> map(mapView);
  // With an image to fade, onCompleted runs as the fade starts, about 0.5 s before the map's flag
  // is set.
  entry->Complete.Add([self, map, lock, onCompleted] {
    if (!self) return;
    // A map destroyed meanwhile is told nothing.
    self->AnimationCleanUp(map ? map.Get() : nullptr, lock);
    if (onCompleted) onCompleted();
  });
}

void NodeStateController::AnimationCleanUp(MapViewController* mapView,
                                           const Engyn::Ref<Engyn::Image>& lockedImage) {
  if (_unlockAnimation) _unlockAnimation->GetSceneObject().SetActive(false);
  SetState(_blockedVisuals, false);
  Engyn::Ref<NodeStateController> self(this);
  Engyn::Ref<MapViewController> map(mapView);
  // The lock comes back on only after its overlay is hidden, so it is ready for the next blocked
  // state without showing now.
  auto finish = [self, map, lockedImage] {
    if (self) SetState(self->_blockedVisuals, false);
    if (lockedImage) lockedImage->GetSceneObject().SetActive(true);
    SetMapFinished(map ? map.Get() : nullptr);
  };
  // With nothing to fade, finish has to run here, or the map would never get its flag.
  if (!_image) return finish();
  Engyn::tween::Color(*_image, kWhite, kTintSeconds)->OnComplete(finish);
}
