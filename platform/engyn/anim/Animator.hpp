#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/anim/AnimationClip.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

enum class AnimatorParameterType : uint8_t { Trigger, Bool };
std::span<const EnumName> EngynEnumNames(AnimatorParameterType*);

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  bool defaultBool = false;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("type", type);
    v("defaultBool", defaultBool);
  }
};

struct AnimatorStateDefinition {
  std::string name;
  Ref<AnimationClip> clip;
  float speed = 1.f;
  bool loop = false;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("clip", clip);
    v("speed", speed);
    v("loop", loop);
  }
};

// A trigger that is set, or a bool with the given value.
struct AnimatorCondition {
  std::string parameter;
  bool value = true;

  template <class V>
  void Fields(V& v) {
    v("parameter", parameter);
    v("value", value);
  }
};

// From a state (none: from any state) to another, once every condition holds and, with an
// exit time, once the state's normalised time reaches it.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.f;

  template <class V>
  void Fields(V& v) {
    v("from", from);
    v("to", to);
    v("conditions", conditions);
    v("hasExitTime", hasExitTime);
    v("exitTime", exitTime);
  }
};

// An animator's state machine (.asset.json): parameters, states, transitions and the default
// state (the first state when none is named).
class AnimatorStates : public ScriptableObject {
  ENGYN_TYPE(AnimatorStates, (ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("parameters", parameters);
    v("states", states);
    v("transitions", transitions);
    v("defaultState", defaultState);
  }
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorStateDefinition> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;
};

struct AnimatorStateInfo {
  std::string name;
  // Time in the state over the clip's length (past 1 while a loop goes on); 1 for no clip.
  float normalizedTime = 0.f;
  float length = 0.f;
  bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

// Plays the states of an AnimatorStates asset on its object's tree, in the animation phase.
// Enabling it starts the default state. A trigger stays set until a transition it is a
// condition of fires. Transitions from any state go first, then the current state's, in list
// order; one fires a frame. Clip events call listed methods as a legacy animation's do.
// Unknown parameter or state names log one warning each time and change nothing. Disabled,
// it stands still.
class Animator : public Behaviour {
  ENGYN_TYPE(Animator, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("controller", _controller);
    v("speed", _speed);
  }
  template <class M>
  static void Methods(M& m) {
    m("SetTrigger", &Animator::SetTrigger);
    m("ResetTrigger", &Animator::ResetTrigger);
    m("Play", &Animator::Play);
  }

  const Ref<AnimatorStates>& Controller() const { return _controller; }
  void SetController(const Ref<AnimatorStates>& controller);
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  void SetTrigger(std::string name);
  void ResetTrigger(std::string name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // Whether a trigger is set and not yet consumed.
  bool IsTriggerSet(std::string_view name) const;
  // Enters the state from its start.
  void Play(std::string stateName);
  AnimatorStateInfo CurrentState() const;

  // Engine use: a frame of scaled time.
  void Advance(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Condition {
    int parameter;
    bool value;
  };
  struct Transition {
    int from;  // -1: any state
    int to;
    std::vector<Condition> conditions;
    bool hasExitTime;
    float exitTime;
  };
  void Build();
  int FindParameter(std::string_view name, AnimatorParameterType type) const;
  // The parameter's index; -1, with a warning naming it, when there is none of that type.
  int Parameter(std::string_view name, AnimatorParameterType type);
  int FindState(std::string_view name) const;
  void Enter(int state);
  bool Holds(const Transition& t) const;
  float Length() const;
  Ref<AnimatorStates> _controller;
  float _speed = 1.f;
  const AnimatorStates* _built = nullptr;
  std::vector<Transition> _transitions;
  std::vector<char> _values;  // per parameter: trigger set, or the bool
  int _state = -1;
  float _time = 0.f;  // seconds in the state, at its speed
};

}  // namespace Engyn
