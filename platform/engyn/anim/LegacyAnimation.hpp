#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/anim/AnimationClip.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// The play state of one clip of a LegacyAnimation.
struct AnimationState {
  std::string name;
  Ref<AnimationClip> clip;
  float speed = 1.f;
  float time = 0.f;
  bool enabled = false;  // playing

  float length() const { return clip ? clip->Length() : 0.f; }
  // time / length; 0 for a clip of no length.
  float normalizedTime() const;
};

// Plays clips by name on its object's tree, sampled in the frame's animation phase. A clip
// that does not loop stops once its time passes its length (a clip of length 0 in its first
// step); at speed 0 it plays until stopped.
class LegacyAnimation : public Behaviour {
  ENGYN_TYPE(LegacyAnimation, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("clip", _clip);
    v("clips", _clips);
    v("playAutomatically", _playAutomatically);
  }

  // The state of a clip by its name (the clip asset's name, or the one given to AddClip);
  // null when there is none.
  AnimationState* GetState(std::string_view name);
  void AddClip(const Ref<AnimationClip>& clip, std::string name);
  // Plays a clip from its start, stopping the others; the default clip for "". False when
  // there is no such clip.
  bool Play(std::string_view name = {});
  bool IsPlaying(std::string_view name) const;
  bool IsPlaying() const;
  void Stop(std::string_view name);
  void Stop();
  const Ref<AnimationClip>& Clip() const { return _clip; }
  void SetClip(const Ref<AnimationClip>& clip) { _clip = clip; }
  bool PlayAutomatically() const { return _playAutomatically; }
  void SetPlayAutomatically(bool v) { _playAutomatically = v; }

  // Engine use: advances playing clips by `dt` seconds.
  void Advance(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BuildStates();
  void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
  Ref<AnimationClip> _clip;
  std::vector<Ref<AnimationClip>> _clips;
  bool _playAutomatically = true;
  std::vector<AnimationState> _states;
  bool _built = false;
};

}  // namespace Engyn
