/*
 * Drives a manually updated director from the frame loop and broadcasts its time. Update hands the
 * frame time to Step, which advances and evaluates the director in manual mode alone, then raises
 * onUpdate whatever the mode. SetTimeScale is what moves the director into manual mode.
 */
#include "game/shell/ui/PlayableDirectorHelper.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/scene/Time.hpp"

void PlayableDirectorHelper::Awake() {
  playableDirector = GetComponent<Engyn::Director>();
}

const Engyn::Ref<Engyn::Director>& PlayableDirectorHelper::PlayableDirector() {
  // Added to an inactive object, it has not woken yet.
  if (!playableDirector && !IsDestroyed()) playableDirector = GetComponent<Engyn::Director>();
  return playableDirector;
}

void PlayableDirectorHelper::SetTimeScale(float value) {
  timeScale = value;
  // The scale is stored either way, but a value such as 1.0005 is near enough to 1 to leave the
  // update mode alone.
  if (std::fabs(value - 1.f) > 0.001f && PlayableDirector())
    playableDirector->SetUpdateMode(Engyn::DirectorUpdateMode::Manual);
}

void PlayableDirectorHelper::AddOnUpdate(const UpdateAction& listener) {
  onUpdate += listener;
  registeredActions.push_back(listener);
}

void PlayableDirectorHelper::RemoveOnUpdate(const UpdateAction& listener) {
  onUpdate -= listener;
  if (auto it = std::find(registeredActions.begin(), registeredActions.end(), listener);
      it != registeredActions.end())
    registeredActions.erase(it);
}

void PlayableDirectorHelper::Update() {
  Step(Engyn::Time::deltaTime());
}

void PlayableDirectorHelper::Step(float scaledDeltaTime) {
  if (!playableDirector) return;
  Engyn::Director& director = *playableDirector;
  if (director.UpdateMode() == Engyn::DirectorUpdateMode::Manual) {
    director.SetTime(director.Time() + static_cast<double>(scaledDeltaTime) * timeScale);
    director.Evaluate();
    // Evaluating may end the director's life, so the Ref is tested again before the plain
    // reference is used for its time.
    if (!playableDirector) return;
  }
  onUpdate.Raise(director.Time());
}
