#pragma once
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The game's one audio listener, kept across scene loads: a newer one, brought by a later scene,
// takes over and the older one's object goes. It puts the engine's listener on its object.
class AudioListener : public Engyn::Behaviour {
  ENGYN_TYPE(AudioListener, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  // The listener in charge, none before the first wakes up.
  static Engyn::Ref<AudioListener> Instance() { return _instance; }

 protected:
  void Awake() override;

 private:
  static Engyn::Ref<AudioListener> _instance;
};
