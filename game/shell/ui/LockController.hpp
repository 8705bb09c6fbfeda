#pragma once
#include <functional>
#include <memory>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"

class SpineAnimationController;
namespace Engyn::tween {
class Sequence;
}

// A lock drawn over an element of a feature screen; unlocked, it opens, the element shrinks a
// little under the fading overlay and bounces back.
class LockController : public Engyn::Behaviour {
  ENGYN_TYPE(LockController, (Engyn::Behaviour))
 public:
  static constexpr const char* kUnlockSound = "sfx_region_unlocked";
  static constexpr const char* kUnlockClip = "openning";
  static constexpr const char* kUnlockSequenceId = "WheelUnlocking";
  static constexpr float kStepTime = 0.2f;
  static constexpr float kShrinkScale = 0.8f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_blockedVisuals", _blockedVisuals);
    v("_lockImage", _lockImage);
    v("_unlockSpine", _unlockSpine);
    v("_unlockParticles", _unlockParticles);
    v("_lockedObject", _lockedObject);
  }

  // Keeps both and hides the particles and the overlay.
  void Init(Engyn::Ref<Engyn::Transform> lockedObject, std::function<void(bool)> onSetLock);
  // Tells `onSetLock`, then shows the overlay exactly when locked.
  void SetLocked(bool locked);
  // Opens a shown lock (nothing, and no call back, when the overlay is hidden).
  void PlayUnlock(std::function<void()> onAnimFinished = {});

  const std::shared_ptr<Engyn::tween::Sequence>& UnlockSequence() const { return _sequence; }

 protected:
  void OnDestroy() override;

 private:
  void PlayShrinkAndBounce(std::function<void()> onAnimFinished);

  Engyn::Ref<Engyn::CanvasGroup> _blockedVisuals;
  Engyn::Ref<Engyn::Image> _lockImage;
  Engyn::Ref<SpineAnimationController> _unlockSpine;
  Engyn::Ref<Engyn::ParticleSystem> _unlockParticles;
  Engyn::Ref<Engyn::Transform> _lockedObject;
  std::function<void(bool)> _onSetLock;
  std::shared_ptr<Engyn::tween::Sequence> _sequence;
};
