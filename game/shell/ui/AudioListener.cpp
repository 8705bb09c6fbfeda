/*
 * Keeps a single audio listener object by letting the newest one replace the one before it.
 */
#include "game/shell/ui/AudioListener.hpp"

#include "platform/engyn/audio/AudioSource.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

Engyn::Ref<AudioListener> AudioListener::_instance;

void AudioListener::Awake() {
  if (_instance.Get() == this) return;
  if (_instance) Engyn::Destroy(&_instance->GetSceneObject());
  Engyn::KeepAcrossSceneLoads(&GetSceneObject());
  _instance = Engyn::Ref<AudioListener>(this);
  // An engine listener already placed on the object is reused, so it never gets a second one here.
  if (!GetSceneObject().GetComponent<Engyn::AudioListener>())
    GetSceneObject().AddComponent<Engyn::AudioListener>();
}
