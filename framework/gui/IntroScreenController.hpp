#pragma once
#include <memory>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {
class SceneOperation;
}

namespace Lanternfold::IntroAnimation {

// Runs the splash: the animation scaled for the orientation, the next scene loaded behind it
// with activation held, and the intro kept for a minimum time before it removes itself and
// lets the next scene in. Without a next scene it still goes after its minimum time.
class IntroScreenController : public Engyn::Behaviour {
  ENGYN_TYPE(IntroScreenController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("DelaySecsBeforeLoading", DelaySecsBeforeLoading);
    v("DelaySecsDeleteAfterLoading", DelaySecsDeleteAfterLoading);
    v("IntroAnimation", IntroAnimation);
    v("LandscapeScale", LandscapeScale);
    v("PortraitScale", PortraitScale);
    v("_wasPortrait", _wasPortrait);
  }

  float DelaySecsBeforeLoading = 0.3f;
  float DelaySecsDeleteAfterLoading = 1.f;
  Engyn::Ref<Engyn::SceneObject> IntroAnimation;
  float LandscapeScale = 1.f;
  float PortraitScale = 1.f;

  // Portrait or upside down; every other orientation is landscape.
  static bool IsPortrait();

 protected:
  void Start() override;
  void Update() override;

 private:
  void ApplyScale(bool portrait);
  Engyn::Routine Load();
  Engyn::Routine WaitForNextScene();
  Engyn::Routine Remove(float elapsed, std::shared_ptr<Engyn::SceneOperation> load);

  bool _wasPortrait = false;
};

}  // namespace Lanternfold::IntroAnimation
