#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/assets/AudioClip.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

struct AudioEntry {
  std::string name;
  Ref<AudioClip> clip;
  std::string group;
  bool music = false;  // on the music switch; else a sound effect

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("clip", clip);
    v("group", group);
    v("music", music);
  }
};

struct AudioPlaylist {
  std::string name;
  std::vector<std::string> sounds;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("sounds", sounds);
  }
};

// The named sounds and playlists, stored as a configuration asset.
class AudioLibrary : public ScriptableObject {
  ENGYN_TYPE(AudioLibrary, (ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("sounds", sounds);
    v("playlists", playlists);
  }
  const AudioEntry* Find(std::string_view name) const;
  const AudioPlaylist* FindPlaylist(std::string_view name) const;

  std::vector<AudioEntry> sounds;
  std::vector<AudioPlaylist> playlists;
};

// Plays the library's sounds by name through the audio backend: sound effects once (at full
// volume unless given), music looping; stops every copy of a name; the music and sound-effect switches,
// mute all, and pause and resume of every sound (audio sources too).
class AudioManager : public Behaviour {
  ENGYN_TYPE(AudioManager, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("library", _library);
    v("keepAcrossSceneLoads", _keepAcrossSceneLoads);
  }
  template <class M>
  static void Methods(M& m) {
    m("Play", &AudioManager::PlaySound);
    m.Member("PlayAtVolume", &AudioManager::PlayAtVolume, Access::Public);
    m("Stop", &AudioManager::StopSound);
  }

  const Ref<AudioLibrary>& Library() const { return _library; }
  void SetLibrary(const Ref<AudioLibrary>& l) { _library = l; }
  // Read at Awake.
  void SetKeepAcrossSceneLoads(bool keep) { _keepAcrossSceneLoads = keep; }

  // False (with a warning) for a name the library lacks.
  bool Play(std::string_view name) { return Play(name, 1.f); }
  // Once at `volume`, clamped to 0..1 (NaN counts as 1).
  bool Play(std::string_view name, float volume);
  void PlaySound(std::string name) { Play(name); }
  void PlayAtVolume(std::string name, float volume) { Play(name, volume); }
  // A random sound of the playlist (the engine's Random); false when empty or unknown.
  bool PlayPlaylist(std::string_view playlist);
  void Stop(std::string_view name);
  void StopSound(std::string name) { Stop(name); }
  void StopGroup(std::string_view group);
  void StopAll();
  bool IsPlaying(std::string_view name) const;
  int PlayingCount(std::string_view name) const;

  bool MusicOn() const { return _musicOn; }
  void SetMusicOn(bool on);
  bool SfxOn() const { return _sfxOn; }
  void SetSfxOn(bool on);
  bool MutedAll() const { return _mutedAll; }
  void MuteAll(bool mute);
  void PauseAll();
  void ResumeAll();
  bool Paused() const { return _paused; }

 protected:
  // Kept, a root manager moves to the persistent scene; one kept already (a reloaded loading
  // scene brings another) makes this one's object go.
  void Awake() override;
  void Update() override;

 private:
  struct Voice {
    std::string name;
    std::string group;
    bool music = false;
    bool loop = false;
    float length = 0.f;
    float time = 0.f;
    bool muted = false;
  };
  bool Muted(const Voice& v) const { return _mutedAll || (v.music ? !_musicOn : !_sfxOn); }
  void Remute();
  Ref<AudioLibrary> _library;
  bool _keepAcrossSceneLoads = false;
  std::vector<Voice> _voices;
  static constexpr size_t kSpareVoices = 16;
  std::vector<Voice> _spareVoices;
  bool _musicOn = true;
  bool _sfxOn = true;
  bool _mutedAll = false;
  bool _paused = false;
};

}  // namespace Engyn
