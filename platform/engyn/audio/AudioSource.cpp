/*
 * Keeps one clip's playing, paused and time state and reports changes of it to the engine's audio
 * backend, with the source as owner. Update counts unscaled time to find the clip's end, whatever
 * the output does. Play begins again at zero, Stop and the pause calls act only from a state they
 * can leave, and disabling the source stops it.
 */
#include "platform/engyn/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/audio/AudioBackend.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Engyn {

AudioBackend& CurrentAudioBackend() {
  return Engine::Current().Module<AudioBackend>();
}

namespace {
std::string ClipName(const Ref<AudioClip>& c) {
  return c ? c->Name() : std::string();
}
}  // namespace

void AudioSource::SetVolume(float v) {
  // NaN is tested first because clamp would pass it through.
  _volume = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
}

void AudioSource::SetMute(bool v) {
  if (_mute == v) return;
  _mute = v;
  // An idle source sends nothing; its next Play carries `_mute` along.
  if (_playing) CurrentAudioBackend().SetMuted(this, ClipName(_clip), v);
}

void AudioSource::Play() {
  if (!_clip) return;
  _playing = true;
  _paused = false;
  _time = 0.f;
  CurrentAudioBackend().Play(this, ClipName(_clip), _clip.Get(), _volume, _loop, false, _mute);
}

void AudioSource::Stop() {
  if (!_playing) return;
  _playing = _paused = false;
  _time = 0.f;
  CurrentAudioBackend().Stop(this, ClipName(_clip));
}

void AudioSource::Pause() {
  if (!_playing || _paused) return;
  _paused = true;
  CurrentAudioBackend().Pause(this, ClipName(_clip));
}

void AudioSource::UnPause() {
  if (!_playing || !_paused) return;
  _paused = false;
  CurrentAudioBackend().Resume(this, ClipName(_clip));
}

void AudioSource::Awake() {
  if (_playOnAwake && _clip && GetSceneObject().ActiveInHierarchy() && Enabled()) Play();
}

void AudioSource::Update() {
  if (!_playing || _paused || !_clip) return;
  _time += Time::unscaledDeltaTime();
  const float len = _clip->Length();
  if (_time < len) return;
  if (_loop && len > 0.f) {
    // Keeps the part past the end, so loops don't drift: 2.3 s into a 1 s clip gives 0.3.
    _time = std::fmod(_time, len);
    return;
  }
  // A clip that runs out sends no Stop, and a later Stop or OnDisable finds nothing to do.
  _playing = false;
  _time = 0.f;
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::PauseAll() {
  for (const Ref<AudioSource>& s : SceneObject::FindComponents<AudioSource>(true))
    if (s) s->Pause();
}

void AudioSource::ResumeAll() {
  for (const Ref<AudioSource>& s : SceneObject::FindComponents<AudioSource>(true))
    if (s) s->UnPause();
}

Ref<AudioListener> AudioListener::Current() {
  return SceneObject::FindFirstComponent<AudioListener>();
}

void AudioListener::OnEnable() {
  int n = 0;
  for (const Ref<AudioListener>& l : SceneObject::FindComponents<AudioListener>())
    if (l && l->IsActiveAndEnabled()) ++n;
  if (n > 1) Debug::LogWarning("There are " + std::to_string(n) + " audio listeners in the scene");
}

}  // namespace Engyn
