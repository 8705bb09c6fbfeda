#pragma once
#include <functional>

#include "platform/engyn/audio/AudioSource.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The loading scene's intro: plays its sound, when one is set, and is over at once.
class GYIntroSceneController : public Engyn::Behaviour {
  ENGYN_TYPE(GYIntroSceneController, (Engyn::Behaviour))
 public:
  Engyn::Ref<Engyn::AudioSource> _introSound;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_introSound", _introSound);
  }

  // Stores `onFinish`, marks the intro finished and calls `onFinish` before returning.
  void Init(std::function<void()> onFinish);
  bool IntroRunning() const { return !_finished; }

 private:
  bool _finished = false;
  std::function<void()> _onFinish;
};
