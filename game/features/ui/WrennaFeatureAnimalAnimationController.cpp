/*
 * Drives the cat as a loop of clips in which the end of one starts the next. A ready skeleton
 * begins with idle, which repeats until a random draw hands over to one of two acting clips.
 * Acting and happy clips go through PlayOnce and come back to idle in OnAnimationFinished.
 * Callbacks hold weak references and the loop tests _killed, so a callback that arrives late does
 * not restart it. The box is separate and only loops its closed clip.
 */
#include "game/features/ui/WrennaFeatureAnimalAnimationController.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "game/features/WrennaFeatureConstants.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/SpineAnimationController.hpp"
#include "game/shell/ui/SpineLoader.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Key = WrennaEventAnimationKey;
using Lanternfold::Base::Log;

void WrennaFeatureAnimalAnimationController::Awake() {
  // Stays hidden until LoadBoxAnimation's ready callback shows it.
  if (_boxAnimation) _boxAnimation->GetSceneObject().SetActive(false);
  ActingAnimations = {[this] { PlayActingOne(); }, [this] { PlayActingTwo(); }};
}

void WrennaFeatureAnimalAnimationController::LoadSkeletonAndSounds(const SpineAssetData& assetData,
                                                                   const SpineAssetData& defaultAssetData,
                                                                   const AttrListPtr& SoundsIds,
                                                                   float scale) {
  _soundsIds = SoundsIds;
  if (_animalRect) {
    const Engyn::Vector3 old = _animalRect->LocalScale();
    // The scale applies to x and y only; z keeps its value.
    _animalRect->SetLocalScale(Engyn::Vector3(scale, scale, old.z));
  }
  if (!_skeletonAnimation || _killed) return;
  Engyn::WeakRef<WrennaFeatureAnimalAnimationController> self(
      Engyn::Ref<WrennaFeatureAnimalAnimationController>(this));
  // Set before the load is requested, so an asset that is ready at once still starts the idle
  // clip.
  _skeletonAnimation->SetOnSpineAnimationReady([self] {
    if (auto cat = self.Lock()) cat->PlayIdle();
  });
  if (auto loader = _skeletonAnimation->GetComponent<SpineLoader>())
    loader->LoadAsset(assetData, defaultAssetData);
}

bool WrennaFeatureAnimalAnimationController::CanPlay(const std::string& clip) {
  if (_killed || !_skeletonAnimation || !_skeletonAnimation->IsSpineAnimationReady() ||
      !_skeletonAnimation->GetSceneObject().ActiveInHierarchy())
    return false;
  // A duration of 0 counts as a missing clip.
  if (_skeletonAnimation->Skeleton()->AnimationDuration(clip) > 0.f) return true;
  // The insert succeeds only the first time a name is seen, so a clip that is asked for repeatedly
  // is logged once.
  if (_missingLogged.insert(clip).second) Log::w("The cat's skeleton has no clip \"" + clip + "\"");
  return false;
}

void WrennaFeatureAnimalAnimationController::PlayIdle() {
  if (!CanPlay(Key::IDLE)) return;
  Engyn::WeakRef<WrennaFeatureAnimalAnimationController> self(
      Engyn::Ref<WrennaFeatureAnimalAnimationController>(this));
  _skeletonAnimation->Play(Key::IDLE_ID).DoAnimation(Key::IDLE, true, kIdleMix).DoCallback([self] {
    if (auto cat = self.Lock()) cat->OnIdleAnimationFinished();
  });
}

void WrennaFeatureAnimalAnimationController::OnIdleAnimationFinished() {
  if (_killed) return;
  // Range's upper end is exclusive, as the index pick in PlayRandomAnimation also relies on. If
  // kIdleDraws were 4, draws 0 to 2 would repeat idle and 3 would switch to an acting clip.
  if (Lanternfold::Utils::RandomUtils::Range(0, kIdleDraws) < kIdleDraws - 1)
    PlayIdle();
  else
    PlayRandomAnimation();
}

void WrennaFeatureAnimalAnimationController::PlayRandomAnimation() {
  if (_isPlayingRandomAnimation || ActingAnimations.empty()) return;
  // Set before the call because an acting clip that can't start clears the flag itself; setting it
  // afterwards would leave it stuck and block later picks.
  _isPlayingRandomAnimation = true;
  const int pick = Lanternfold::Utils::RandomUtils::Range(0, static_cast<int32_t>(ActingAnimations.size()));
  ActingAnimations[pick]();
}

void WrennaFeatureAnimalAnimationController::PlayActingOne() {
  if (!PlayOnce(Key::ACTING_ONE_ID, Key::ACTING_ONE, Key::ACTING_ONE_SOUND_INDX, 0.f)) {
    // Nothing plays, so nothing ends it: back to idle.
    _isPlayingRandomAnimation = false;
    PlayIdle();
  }
}

void WrennaFeatureAnimalAnimationController::PlayActingTwo() {
  if (!PlayOnce(Key::ACTING_TWO_ID, Key::ACTING_TWO, Key::ACTING_TWO_SOUND_INDX, 0.f)) {
    _isPlayingRandomAnimation = false;
    PlayIdle();
  }
}

// False means that nothing started and no AnimationFinished will follow. Unlike the acting clips,
// this doesn't fall back to idle itself.
bool WrennaFeatureAnimalAnimationController::PlayHappy() {
  return PlayOnce(Key::HAPPY_ID, Key::HAPPY, Key::HAPPY_SOUND_INDX, kHappyMix);
}

bool WrennaFeatureAnimalAnimationController::PlayOnce(const char* chainId, const char* clip, int soundIndex,
                                                      float mix) {
  if (!CanPlay(clip)) return false;
  // Comes after the CanPlay test, so a clip that can't play makes no sound either.
  PlaySound(GetSoundId(soundIndex));
  Engyn::WeakRef<WrennaFeatureAnimalAnimationController> self(
      Engyn::Ref<WrennaFeatureAnimalAnimationController>(this));
  _skeletonAnimation->Play(chainId).DoAnimation(clip, false, mix).DoCallback([self] {
    if (auto cat = self.Lock()) cat->OnAnimationFinished();
  });
  return true;
}

void WrennaFeatureAnimalAnimationController::OnAnimationFinished() {
  if (_killed) return;
  // Listeners run while the flag is still set, so a random pick made from one of them is refused.
  // If a listener kills the cat, the PlayIdle below stops at CanPlay.
  AnimationFinished.Raise();
  _isPlayingRandomAnimation = false;
  PlayIdle();
}

std::string WrennaFeatureAnimalAnimationController::GetSoundId(int index) const {
  // With two ids, 0 and 1 are valid; index 2 logs an error and returns an empty string, which
  // PlaySound skips, so the clip still plays silently.
  if (!_soundsIds || index < 0 || index >= _soundsIds->Count()) {
    Log::e(kSoundNotFoundText);
    return {};
  }
  const auto node = _soundsIds->Get(index);
  return node && node->IsValue() ? node->AsValue()->ToString() : std::string();
}

void WrennaFeatureAnimalAnimationController::PlaySound(const std::string& sound) {
  if (!sound.empty()) SoundPlayer::Play(sound);
}

void WrennaFeatureAnimalAnimationController::KillAnimations() {
  // Stopping runs the chain's remaining callbacks: they must find the cat gone.
  _killed = true;
  if (_skeletonAnimation) {
    _skeletonAnimation->StopAnimation();
    Engyn::Destroy(_skeletonAnimation);
    // Cleared so that the null tests elsewhere treat the skeleton as gone. The box below is only
    // stopped, not destroyed.
    _skeletonAnimation = {};
  }
  if (_boxAnimation) _boxAnimation->StopAnimation();
}

void WrennaFeatureAnimalAnimationController::LoadBoxAnimation(const SpineAssetData& assetData) {
  if (!_boxAnimation || _killed) return;
  // The callback needs only the box, so it watches that and not the cat.
  Engyn::WeakRef<SpineAnimationController> box(_boxAnimation);
  _boxAnimation->SetOnSpineAnimationReady([box] {
    auto animation = box.Lock();
    if (!animation) return;
    animation->GetSceneObject().SetActive(true);
    animation->Play(Key::BOX_CLOSED_ID).DoAnimation(Key::BOX_CLOSED, true, kBoxMix);
  });
  // The same asset is passed as its own default, so the box has no separate fallback.
  if (auto loader = _boxAnimation->GetComponent<SpineLoader>()) loader->LoadAsset(assetData, assetData);
}
