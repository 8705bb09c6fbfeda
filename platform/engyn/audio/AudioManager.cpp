/*
 * Turns sound names into voices: a name is looked up in the library, a Voice is filled and added
 * to `_voices`, and the backend is told with this manager as owner. Update decides when a voice
 * has ended by counting unscaled time against the clip's length, so the playing queries answer
 * from that count and not from the output. Muted combines the three switches, and Remute carries a
 * change to the voices already playing.
 */
#include "platform/engyn/audio/AudioManager.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/audio/AudioBackend.hpp"
#include "platform/engyn/audio/AudioSource.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Engyn {

// A linear search, so of two entries with the same name the first wins. The pointer goes into
// `sounds` and holds only until that vector changes.
const AudioEntry* AudioLibrary::Find(std::string_view name) const {
  for (const AudioEntry& e : sounds)
    if (e.name == name) return &e;
  return nullptr;
}

const AudioPlaylist* AudioLibrary::FindPlaylist(std::string_view name) const {
  for (const AudioPlaylist& p : playlists)
    if (p.name == name) return &p;
  return nullptr;
}

bool AudioManager::Play(std::string_view name, float volume) {
  const AudioEntry* e = _library ? _library->Find(name) : nullptr;
  if (!e) {
    Debug::LogWarning("No sound named \"" + std::string(name) + "\"", this);
    return false;
  }
  // An ended voice's strings are reused, so a sound played every so often allocates nothing.
  Voice v;
  if (!_spareVoices.empty()) {
    v = std::move(_spareVoices.back());
    _spareVoices.pop_back();
  }
  v.name.assign(e->name);
  v.group.assign(e->group);
  v.music = e->music;
  v.loop = e->music;
  v.length = e->clip ? e->clip->Length() : 0.f;
  v.time = 0.f;
  // Worked out after `music` is set, since Muted picks the switch by it. A reused voice still
  // carries its old values, so every field is assigned anew.
  v.muted = Muted(v);
  // NaN is tested first because clamp would hand it back unchanged.
  const float level = std::isnan(volume) ? 1.f : std::clamp(volume, 0.f, 1.f);
  CurrentAudioBackend().Play(this, v.name, e->clip.Get(), level, v.loop, v.music, v.muted);
  _voices.push_back(std::move(v));
  return true;
}

bool AudioManager::PlayPlaylist(std::string_view playlist) {
  const AudioPlaylist* p = _library ? _library->FindPlaylist(playlist) : nullptr;
  if (!p || p->sounds.empty()) return false;
  int i = Random::Range(0, static_cast<int32_t>(p->sounds.size()));
  return Play(p->sounds[static_cast<size_t>(i)]);
}

void AudioManager::Stop(std::string_view name) {
  std::erase_if(_voices, [&](const Voice& v) {
    if (v.name != name) return false;
    CurrentAudioBackend().Stop(this, v.name);
    return true;
  });
}

void AudioManager::StopGroup(std::string_view group) {
  std::erase_if(_voices, [&](const Voice& v) {
    if (v.group != group) return false;
    CurrentAudioBackend().Stop(this, v.name);
    return true;
  });
}

void AudioManager::StopAll() {
  for (const Voice& v : _voices) CurrentAudioBackend().Stop(this, v.name);
  _voices.clear();
}

int AudioManager::PlayingCount(std::string_view name) const {
  return static_cast<int>(
      std::count_if(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.name == name; }));
}

bool AudioManager::IsPlaying(std::string_view name) const {
  return PlayingCount(name) > 0;
}

void AudioManager::Remute() {
  // Also covers voices Update has already dropped, which the loop below can't reach.
  CurrentAudioBackend().SetSwitches(this, !_mutedAll && _sfxOn, !_mutedAll && _musicOn);
  for (Voice& v : _voices) {
    bool m = Muted(v);
    // A voice already silent by one switch gets no second mute when another goes off.
    if (m == v.muted) continue;
    v.muted = m;
    CurrentAudioBackend().SetMuted(this, v.name, m);
  }
}

void AudioManager::SetMusicOn(bool on) {
  _musicOn = on;
  Remute();
}
void AudioManager::SetSfxOn(bool on) {
  _sfxOn = on;
  Remute();
}
void AudioManager::MuteAll(bool mute) {
  _mutedAll = mute;
  Remute();
}

void AudioManager::PauseAll() {
  if (!_paused) {
    _paused = true;
    for (const Voice& v : _voices) CurrentAudioBackend().Pause(this, v.name);
  }
  AudioSource::PauseAll();
}

void AudioManager::ResumeAll() {
  if (_paused) {
    _paused = false;
    for (const Voice& v : _voices) CurrentAudioBackend().Resume(this, v.name);
  }
  AudioSource::ResumeAll();
}

void AudioManager::Awake() {
  if (!_keepAcrossSceneLoads || GetTransform().Parent()) return;
  for (const Ref<AudioManager>& other : SceneObject::FindComponents<AudioManager>(true))
    if (other && other.Get() != this && other->_keepAcrossSceneLoads && !other->IsDestroyed()) {
      Destroy(&GetSceneObject());
      return;
    }
  KeepAcrossSceneLoads(&GetSceneObject());
}

void AudioManager::Update() {
  if (_paused) return;
  const float dt = Time::unscaledDeltaTime();
  size_t keep = 0;
  for (size_t i = 0; i < _voices.size(); ++i) {
    Voice& v = _voices[i];
    v.time += dt;
    bool ended = false;
    if (v.time >= v.length) {
      // Whole lengths are taken off, so a long frame that spans several loops still lands inside
      // the clip: 23 s into a 10 s loop gives 3. The length check keeps the division from zero.
      if (v.loop && v.length > 0.f)
        v.time -= v.length * static_cast<float>(static_cast<int>(v.time / v.length));
      else
        ended = !v.loop;
    }
    if (ended) continue;
    // Swapped, not overwritten, so the ended voice's strings survive for reuse and the live ones
    // keep their order: ended A before live B and C becomes B, C, A.
    if (keep != i) std::swap(_voices[keep], v);
    ++keep;
  }
  // The ended voices are now at the back.
  while (_voices.size() > keep) {
    if (_spareVoices.size() < kSpareVoices) _spareVoices.push_back(std::move(_voices.back()));
    _voices.pop_back();
  }
}

}  // namespace Engyn
