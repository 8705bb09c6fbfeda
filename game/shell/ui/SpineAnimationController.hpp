#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Engyn {
class SkeletonGraphic;
}

// Plays a character's skeletal clips as a chain: Play starts a new chain (stopping the running
// one) and the calls after it append its steps, run in order from this frame on. The chain runs
// its leading steps within the calls that append them (callers read the clip right after), so
// it is a routine of its own rather than a tween sequence.
class SpineAnimationController : public Engyn::Behaviour {
  ENGYN_TYPE(SpineAnimationController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_skeletonGraphic", _skeletonGraphic);
  }

  static constexpr const char* kDefaultId = "SpineAnimation";

  SpineAnimationController& Play(const std::string& id = kDefaultId);
  // Sets the clip on track 0 and waits its length (one pass of a looping clip); skipped when the
  // skeleton is not ready, the object is inactive or the clip is unknown.
  SpineAnimationController& DoAnimation(const std::string& nameClip, bool loop = false,
                                        float mixDuration = 0.2f);
  // Runs the action when the chain reaches it.
  SpineAnimationController& DoCallback(std::function<void()> onComplete);
  // Waits that many seconds (also while the skeleton is not ready).
  SpineAnimationController& DoWait(float seconds);

  // The skeleton has its data.
  bool IsSpineAnimationReady() const;
  // Kept, and run at once when the skeleton is already ready; otherwise the loader runs it
  // once it has built the skeleton (AnimationReady).
  void SetOnSpineAnimationReady(std::function<void()> action);
  void AnimationReady();

  // Ends the chain: its steps not reached yet run at once (clips set, callbacks called, waits
  // skipped), as a kill with completion does; then it is forgotten.
  void StopAnimation();

  // The skeleton's scene object; none without a skeleton.
  Engyn::SceneObject* SpineObject() const;
  const std::string& CurrentId() const { return _chainId; }
  // A chain exists (it may have finished).
  bool IsPlayingAnimation() const { return _chain != nullptr; }
  // A chain has steps left to run.
  bool IsRunning() const { return _chain && _chain->running; }
  const Engyn::Ref<Engyn::SkeletonGraphic>& Skeleton() const { return _skeletonGraphic; }
  void SetSkeleton(const Engyn::Ref<Engyn::SkeletonGraphic>& skeleton) { _skeletonGraphic = skeleton; }

 protected:
  void OnDisable() override;

 private:
  struct Step {
    std::string clip;
    bool loop = false;
    float mixDuration = 0.f;
    std::function<void()> action;
    float wait = 0.f;
  };
  // Shared with its routine, which outlives neither the chain's replacement nor this component.
  struct Chain {
    std::deque<Step> steps;
    bool running = false;
    bool stopped = false;
  };

  void Append(Step step);
  static Engyn::Routine Run(std::shared_ptr<Chain> chain, Engyn::Ref<SpineAnimationController> self);

  Engyn::Ref<Engyn::SkeletonGraphic> _skeletonGraphic;
  std::string _chainId;
  std::shared_ptr<Chain> _chain;
  std::function<void()> _onSpineAnimationReady;
};
