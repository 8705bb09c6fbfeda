#pragma once
#include "platform/engyn/assets/AudioClip.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// Plays one clip; a clip that does not loop plays for its length (of unscaled time).
class AudioSource : public Behaviour {
  ENGYN_TYPE(AudioSource, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("clip", _clip);
    v("volume", _volume);
    v("loop", _loop);
    v("playOnAwake", _playOnAwake);
    v("mute", _mute);
  }
  template <class M>
  static void Methods(M& m) {
    m("Play", &AudioSource::Play);
    m("Stop", &AudioSource::Stop);
  }

  const Ref<AudioClip>& Clip() const { return _clip; }
  void SetClip(const Ref<AudioClip>& c) { _clip = c; }
  float Volume() const { return _volume; }
  // Clamped to [0, 1]; NaN counts as 0.
  void SetVolume(float v);
  bool Loop() const { return _loop; }
  void SetLoop(bool v) { _loop = v; }
  bool Mute() const { return _mute; }
  void SetMute(bool v);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const { return _playing && !_paused; }
  bool IsPaused() const { return _playing && _paused; }
  // Seconds into the clip.
  float Time() const { return _time; }

  // Every source of the loaded scenes, inactive ones too.
  static void PauseAll();
  static void ResumeAll();

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  Ref<AudioClip> _clip;
  float _volume = 1.f;
  bool _loop = false;
  bool _playOnAwake = true;
  bool _mute = false;
  bool _playing = false;
  bool _paused = false;
  float _time = 0.f;
};

// The ears of the scene. There should be one; a second one enabled is reported.
class AudioListener : public Behaviour {
  ENGYN_TYPE(AudioListener, (Behaviour))
 public:
  static Ref<AudioListener> Current();

 protected:
  void OnEnable() override;
};

}  // namespace Engyn
