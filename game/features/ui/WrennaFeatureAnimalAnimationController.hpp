#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>
#include "game/shell/ui/SpineAnimationController.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

#include "framework/attributes/AttrList.hpp"
#include "game/shell/SpineAssetData.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The cat: the skeleton of its stage, kept alive by an idle loop that now and then plays one of
// two acting clips with their sounds, and the happy clip of a claim. A skeleton that is not
// ready, or a clip it lacks, plays nothing (logged once), so no chain spins on skipped clips.
class WrennaFeatureAnimalAnimationController : public Engyn::Behaviour {
  ENGYN_TYPE(WrennaFeatureAnimalAnimationController, (Engyn::Behaviour))
 public:
  using AttrListPtr = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>;
  static constexpr const char* kSoundNotFoundText = "Sound not found for Wrenna Event animation.";
  static constexpr float kIdleMix = 0.2f;
  static constexpr float kHappyMix = 0.2f;
  static constexpr float kBoxMix = 0.2f;
  // One draw in this many ends the idle loop in an acting clip.
  static constexpr int kIdleDraws = 3;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_skeletonAnimation", _skeletonAnimation);
    v("_boxAnimation", _boxAnimation);
    v("_animalRect", _animalRect);
  }

  // Raised when an acting or the happy clip ends.
  Engyn::Event<> AnimationFinished;
  std::vector<std::function<void()>> ActingAnimations;

  void LoadSkeletonAndSounds(const SpineAssetData& assetData, const SpineAssetData& defaultAssetData,
                             const AttrListPtr& SoundsIds, float scale);
  void PlayIdle();
  void PlayRandomAnimation();
  void PlayActingOne();
  void PlayActingTwo();
  // False when the clip cannot play (no skeleton yet, or no "happy" in it): no end will come.
  bool PlayHappy();
  std::string GetSoundId(int index) const;
  void KillAnimations();
  void LoadBoxAnimation(const SpineAssetData& assetData);

  // The parts the template sets, for a cat built by hand.
  void SetParts(Engyn::Ref<SpineAnimationController> skeleton, Engyn::Ref<SpineAnimationController> box,
                Engyn::Ref<Engyn::RectTransform> rect) {
    _skeletonAnimation = std::move(skeleton);
    _boxAnimation = std::move(box);
    _animalRect = std::move(rect);
  }
  bool ActingPlays() const { return _isPlayingRandomAnimation; }
  const Engyn::Ref<SpineAnimationController>& Skeleton() const { return _skeletonAnimation; }

 protected:
  void Awake() override;

 private:
  // The clip exists on a ready skeleton of an active object; logs once per missing clip.
  bool CanPlay(const std::string& clip);
  bool PlayOnce(const char* chainId, const char* clip, int soundIndex, float mix);
  void OnIdleAnimationFinished();
  void OnAnimationFinished();
  static void PlaySound(const std::string& sound);

  Engyn::Ref<SpineAnimationController> _skeletonAnimation;
  Engyn::Ref<SpineAnimationController> _boxAnimation;
  Engyn::Ref<Engyn::RectTransform> _animalRect;
  AttrListPtr _soundsIds;
  bool _isPlayingRandomAnimation = false;
  bool _killed = false;
  std::set<std::string> _missingLogged;
};
