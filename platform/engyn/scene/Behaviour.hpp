#pragma once
#include <cstdint>
#include <memory>

#include "platform/engyn/scene/Component.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Engyn {

namespace detail {
class Cloner;
}

class Behaviour;

// State another module hangs on a Behaviour (its routines), told when the Behaviour's
// object stops being active and when the Behaviour is destroyed.
class BehaviourExtension {
 public:
  virtual ~BehaviourExtension() = default;
  virtual void OnObjectDeactivated(Behaviour&) {}
  virtual void OnBehaviourDestroyed(Behaviour&) {}
};

// A component with an enabled flag and the lifecycle calls. The engine calls:
//   Awake once, when the object is first active in the hierarchy (also while disabled);
//   OnEnable / OnDisable when it becomes / stops being active and enabled;
//   Start once, before its first Update, while enabled;
//   Update / LateUpdate every frame while active and enabled (only if overridden);
//   OnDestroy at destruction, when Awake ran.
// Constructors set field values only; engine calls belong in Awake. Subclasses declare
// ENGYN_TYPE, which lets the engine see which per-frame calls they override.
class Behaviour : public Component {
  ENGYN_TYPE(Behaviour, (Component))
 public:
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, active in the hierarchy and OnEnable delivered.
  bool IsActiveAndEnabled() const { return _enabledCalled; }

  // Runs the routine's first step now and its later steps once per frame after the Updates,
  // and returns its handle. Deactivating or destroying the object stops it (disabling this
  // Behaviour does not). On an inactive object it logs an error and gives none. Never throws:
  // an exception from any step is logged and ends that routine.
  Routine StartCoroutine(Routine routine);
  // Stops a routine this Behaviour started (by its handle); nothing for others or none.
  void StopCoroutine(const Routine& routine);
  void StopAllCoroutines();

  // The routine list slot (filled by the routine module).
  BehaviourExtension* Routines() const { return _routines.get(); }
  void SetRoutines(std::unique_ptr<BehaviourExtension> routines) { _routines = std::move(routines); }

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Engine;
  friend class SceneObject;
  friend class detail::Cloner;
  bool _enabled = true;
  bool _awakened = false;
  bool _enabledCalled = false;  // OnEnable delivered, OnDisable not yet
  bool _started = false;
  bool _startQueued = false;
  bool _destroyCalled = false;
  int32_t _updateSlot = -1;
  int32_t _lateUpdateSlot = -1;
  std::unique_ptr<BehaviourExtension> _routines;
};

}  // namespace Engyn
