#pragma once
#include <functional>

#include "game/map/NodeState.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class MapViewController;
namespace Engyn {
class Image;
class SceneObject;
class SkeletonGraphic;
}  // namespace Engyn

// A node's look for its state: the picture tinted grey when blocked, and the playing and blocked
// overlays; a world node also plays its unlock.
class NodeStateController : public Engyn::Behaviour {
  ENGYN_TYPE(NodeStateController, (Engyn::Behaviour))
 public:
  static constexpr Engyn::Color KBlockNodeColor{0.7f, 0.7f, 0.7f, 1.f};  // dimmed, its number still legible
  static constexpr const char* kUnlockClip = "openning";
  static constexpr const char* kUnlockSound = "sfx_region_unlocked";
  static constexpr float kUnlockMix = 0.2f;
  static constexpr float kTintSeconds = 0.5f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_image", _image);
    v("_playingVisuals", _playingVisuals);
    v("_blockedVisuals", _blockedVisuals);
    v("_unlockAnimation", _unlockAnimation);
  }

  void Init(NodeState state, const Engyn::Ref<Engyn::Image>& image);
  // Sets the object's activity when there is an object.
  static void SetState(const Engyn::Ref<Engyn::SceneObject>& visualState, bool active);
  // With an unlock skeleton: hides the lock, plays "openning" and cleans up when it completes;
  // without one the node is unlocked at once and the map told so.
  void AnimateWorldUnlock(MapViewController* mapView, std::function<void()> onCompleted);
  void AnimationCleanUp(MapViewController* mapView, const Engyn::Ref<Engyn::Image>& lockedImage);

  const Engyn::Ref<Engyn::Image>& NodeImage() const { return _image; }
  const Engyn::Ref<Engyn::SceneObject>& PlayingVisuals() const { return _playingVisuals; }
  const Engyn::Ref<Engyn::SceneObject>& BlockedVisuals() const { return _blockedVisuals; }
  const Engyn::Ref<Engyn::SkeletonGraphic>& UnlockAnimation() const { return _unlockAnimation; }

 private:
  Engyn::Ref<Engyn::Image> _image;
  Engyn::Ref<Engyn::SceneObject> _playingVisuals;
  Engyn::Ref<Engyn::SceneObject> _blockedVisuals;
  Engyn::Ref<Engyn::SkeletonGraphic> _unlockAnimation;
};
