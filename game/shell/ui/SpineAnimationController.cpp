/*
 * Plays queued steps one after another: a clip, a callback or a wait. The Do calls push steps
 * through Append, which starts the Run coroutine when none is working on the chain; Run then takes
 * steps off the front and sleeps for the length of a clip or wait. The shared Chain object is how
 * the calls and the coroutine talk: Play and StopAnimation set its stopped flag, and running tells
 * Append whether a routine is already consuming the queue. On an inactive object Append empties
 * the queue itself.
 */
#include "game/shell/ui/SpineAnimationController.hpp"

#include <utility>

#include "platform/engyn/anim/SkeletonData.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"

SpineAnimationController& SpineAnimationController::Play(const std::string& id) {
  // The running chain's routine sees the flag at its next step and ends there; no handle to it is
  // kept, since its frame holds this component.
  if (_chain) _chain->stopped = true;
  _chainId = id;
  _chain = std::make_shared<Chain>();
  return *this;
}

SpineAnimationController& SpineAnimationController::DoAnimation(const std::string& nameClip, bool loop,
                                                                float mixDuration) {
  // An empty clip name makes a step that Run passes over without waiting.
  Append(Step{nameClip, loop, mixDuration, {}});
  return *this;
}

SpineAnimationController& SpineAnimationController::DoCallback(std::function<void()> onComplete) {
  Append(Step{{}, false, 0.f, std::move(onComplete)});
  return *this;
}

SpineAnimationController& SpineAnimationController::DoWait(float seconds) {
  // Zero and negative times are stored as 0, and Run goes past such a step without yielding.
  Append(Step{{}, false, 0.f, {}, seconds > 0.f ? seconds : 0.f});
  return *this;
}

void SpineAnimationController::StopAnimation() {
  if (!_chain) return;
  // The chain is detached before its callbacks run, so a callback that calls Play or appends steps
  // builds a fresh chain instead of feeding the one being drained.
  std::shared_ptr<Chain> chain = std::move(_chain);
  const bool active = chain->running || !chain->steps.empty();
  // A routine asleep in a clip or wait cannot be woken here; it reads this flag when it resumes
  // and leaves its loop.
  chain->stopped = true;
  if (!active) return;
  while (!chain->steps.empty()) {
    Step step = std::move(chain->steps.front());
    chain->steps.pop_front();
    if (step.action) {
      // With clip B, a callback and a 2 second wait still queued, B is set, the callback runs, and
      // the wait is dropped, within this one call.
      step.action();
    } else if (!step.clip.empty() && IsSpineAnimationReady() && GetSceneObject().ActiveInHierarchy() &&
               _skeletonGraphic->AnimationDuration(step.clip) > 0.f) {
      if (std::shared_ptr<Engyn::TrackEntry> entry = _skeletonGraphic->SetAnimation(0, step.clip, step.loop))
        entry->mixDuration = step.mixDuration;
    }
  }
}

Engyn::SceneObject* SpineAnimationController::SpineObject() const {
  return _skeletonGraphic ? &_skeletonGraphic->GetSceneObject() : nullptr;
}

bool SpineAnimationController::IsSpineAnimationReady() const {
  return _skeletonGraphic && _skeletonGraphic->IsValid();
}

void SpineAnimationController::SetOnSpineAnimationReady(std::function<void()> action) {
  // The action is not used up by running: it stays stored and runs again at the next
  // AnimationReady.
  _onSpineAnimationReady = std::move(action);
  if (IsSpineAnimationReady()) AnimationReady();
}

void SpineAnimationController::AnimationReady() {
  // A copy: the action may set another.
  if (std::function<void()> action = _onSpineAnimationReady) action();
}

void SpineAnimationController::Append(Step step) {
  // Steps may be added without a Play before them; the chain is then made here and the id stays
  // what it was.
  if (!_chain) _chain = std::make_shared<Chain>();
  _chain->steps.push_back(std::move(step));
  // A routine is already consuming this queue, so pushing is enough. This is also the path of a
  // callback that appends steps while Run is executing it.
  if (_chain->running) return;
  if (!GetSceneObject().ActiveInHierarchy()) {
    // No routine runs on an inactive object: its clips are skipped, its callbacks still run.
    std::shared_ptr<Chain> chain = _chain;
    // The local handle keeps this chain while a callback calls Play, which replaces _chain and
    // sets stopped here, ending the loop.
    while (!chain->steps.empty() && !chain->stopped) {
      Step next = std::move(chain->steps.front());
      chain->steps.pop_front();
      if (next.action) next.action();
    }
    return;
  }
  // Set before the routine starts, because its leading steps run inside StartCoroutine: a callback
  // among them must find the flag on, and a routine that finishes at once must be able to clear it
  // last.
  _chain->running = true;
  StartCoroutine(Run(_chain, Engyn::Ref<SpineAnimationController>(this)));
}

// For a 0.8 second clip, a callback, a 1 second wait and a second clip, the callback runs about
// 0.8 seconds in and the second clip starts at about 1.8.
Engyn::Routine SpineAnimationController::Run(std::shared_ptr<Chain> chain,
                                             Engyn::Ref<SpineAnimationController> self) {
  // The chain stops running however the routine ends: done, stopped, or its object deactivated.
  struct Running {
    std::shared_ptr<Chain> chain;
    ~Running() { chain->running = false; }
  } running{chain};
  // Tested again after each resume and each callback, since either may follow a Play or
  // StopAnimation that ended this chain.
  while (!chain->stopped && !chain->steps.empty() && self) {
    Step step = std::move(chain->steps.front());
    // Removed from the queue before it runs, so a StopAnimation called from its action does not
    // run it a second time.
    chain->steps.pop_front();
    if (step.action) {
      step.action();
      continue;
    }
    if (step.clip.empty()) {
      if (step.wait > 0.f) co_yield Engyn::WaitForSeconds{step.wait};
      continue;
    }
    const Engyn::Ref<Engyn::SkeletonGraphic>& skeleton = self->_skeletonGraphic;
    if (!skeleton || !skeleton->IsValid() || !self->GetSceneObject().ActiveInHierarchy()) continue;
    const float length = skeleton->AnimationDuration(step.clip);
    if (length <= 0.f) continue;
    std::shared_ptr<Engyn::TrackEntry> entry = skeleton->SetAnimation(0, step.clip, step.loop);
    if (!entry) continue;
    entry->mixDuration = step.mixDuration;
    co_yield Engyn::WaitForSeconds{length};
  }
}

void SpineAnimationController::OnDisable() {
  // Deactivating the object stops its routines: the chain ends there.
  if (GetSceneObject().ActiveInHierarchy()) return;
  // Steps not reached stay queued. With the flag cleared, the next Append on an active object
  // starts a new routine, which takes those older steps first.
  if (_chain) _chain->running = false;
}
