#pragma once
#include <cstdint>
#include <span>

#include "platform/engyn/anim/TimelineAsset.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// After the end: stop (and go back to the initial time), hold the last time, or go round.
enum class DirectorWrapMode : uint8_t { Hold, Loop, None };
std::span<const EnumName> EngynEnumNames(DirectorWrapMode*);
enum class DirectorUpdateMode : uint8_t { GameTime, UnscaledGameTime, Manual };
std::span<const EnumName> EngynEnumNames(DirectorUpdateMode*);
enum class PlayState : uint8_t { Paused, Playing };

// Plays a timeline asset: its time runs in the animation phase by game time (scaled or not),
// or only when set and evaluated by hand.
class Director : public Behaviour {
  ENGYN_TYPE(Director, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("playableAsset", _asset);
    v("playOnAwake", _playOnAwake);
    v("extrapolationMode", _wrapMode);
    v("timeUpdateMode", _updateMode);
    v("initialTime", _initialTime);
  }
  template <class M>
  static void Methods(M& m) {
    m("Play", &Director::PlayCurrent);
    m("Pause", &Director::Pause);
    m("Stop", &Director::Stop);
  }

  const Ref<TimelineAsset>& PlayableAsset() const { return _asset; }
  void SetPlayableAsset(const Ref<TimelineAsset>& a) { _asset = a; }
  double Time() const { return _time; }
  void SetTime(double t);
  double Duration() const { return _asset ? _asset->Duration() : 0.0; }
  PlayState State() const { return _state; }
  DirectorWrapMode WrapMode() const { return _wrapMode; }
  void SetWrapMode(DirectorWrapMode m) { _wrapMode = m; }
  DirectorUpdateMode UpdateMode() const { return _updateMode; }
  void SetUpdateMode(DirectorUpdateMode m) { _updateMode = m; }
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool v) { _playOnAwake = v; }
  double InitialTime() const { return _initialTime; }

  // Plays from the current time; with an asset given, that asset from its start.
  void Play();
  void Play(const Ref<TimelineAsset>& asset);
  void PlayCurrent() { Play(); }
  void Pause();
  // Back to the initial time, paused; raises Stopped when it was playing or paused mid-way.
  void Stop();
  // Shows the current time (with the wrap mode applied), whatever the update mode.
  void Evaluate();
  Event<Director&>& Stopped() { return _stopped; }

  // Engine use: a frame of game time.
  void Advance(float scaledDelta, float unscaledDelta);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Applies the wrap mode at the end; false when that stopped the director.
  bool Wrap();
  Ref<TimelineAsset> _asset;
  bool _playOnAwake = true;
  DirectorWrapMode _wrapMode = DirectorWrapMode::None;
  DirectorUpdateMode _updateMode = DirectorUpdateMode::GameTime;
  double _initialTime = 0.0;
  double _time = 0.0;
  PlayState _state = PlayState::Paused;
  bool _started = false;  // played since the last stop
  Event<Director&> _stopped;
};

}  // namespace Engyn
