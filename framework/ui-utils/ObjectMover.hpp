#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/utils/IEngynRecyclable.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/AnimationCurve.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Camera;
class Transform;
namespace tween {
class Tween;
}
}  // namespace Engyn

namespace Lanternfold::Utils {

// Flies its object from an origin to a destination, straight or along a curved path through
// intermediate points, then finishes, starts over or destroys the object. The duration is
// the straight distance over the speed, whatever the path.
class ObjectMover : public Engyn::Behaviour, public Pooling::IEngynRecyclable {
  ENGYN_TYPE(ObjectMover, (Engyn::Behaviour))
 public:
  enum class RepeatType : int32_t { None = 0, Restart = 1 };
  friend std::span<const Engyn::EnumName> EngynEnumNames(RepeatType*) {
    static constexpr Engyn::EnumName names[] = {{"None", 0}, {"Restart", 1}};
    return names;
  }

  struct IntermediatePoint {
    // Where along the straight line from start to end, 0 to 1.
    float PathPosition = 0.f;
    // From that point, in a frame whose forward axis points from start to end.
    Engyn::Vector3 Offset;
    bool RandomSign = false;
    // 0 to 1: each offset component is drawn between (1 - rate) times itself and itself.
    float DispersionRate = 0.f;

    template <class V>
    void Fields(V& v) {
      v("PathPosition", PathPosition, Engyn::Access::Public);
      v("Offset", Offset, Engyn::Access::Public);
      v("RandomSign", RandomSign, Engyn::Access::Public);
      v("DispersionRate", DispersionRate, Engyn::Access::Public);
    }
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_origin", _origin);
    v("_destination", _destination);
    v("_originPosition", _originPosition);
    v("_destinationPosition", _destinationPosition);
    v("_speed", _speed);
    v("Curve", Curve, Engyn::Access::Public);
    v("Repeat", Repeat, Engyn::Access::Public);
    v("IntermediatePoints", IntermediatePoints, Engyn::Access::Public);
    v("DestroyOnFinish", DestroyOnFinish, Engyn::Access::Public);
    v("PlayOnAwake", PlayOnAwake, Engyn::Access::Public);
  }

  Engyn::AnimationCurve Curve;  // the straight line from (0, 0) to (1, 1)
  RepeatType Repeat = RepeatType::None;
  std::vector<IntermediatePoint> IntermediatePoints;
  bool DestroyOnFinish = true;
  bool PlayOnAwake = false;
  // Raised when a movement ends.
  Engyn::Event<> Finished;

  // Each end as a fixed position or as a transform read when the movement starts; the other
  // field of that end is left as it was.
  void Init(const Engyn::Vector3& origin, const Engyn::Vector3& destination, float speed);
  void Init(Engyn::Transform& origin, const Engyn::Vector3& destination, float speed);
  void Init(const Engyn::Vector3& origin, Engyn::Transform& destination, float speed);
  void Init(Engyn::Transform& origin, Engyn::Transform& destination, float speed);

  std::shared_ptr<Engyn::tween::Tween> StartMovement();
  // Stops a playing movement and forgets the computed ends and the movement.
  void Reset();
  void Restart();
  // The start and end of the movement, in this object's camera space, then Reposition().
  void Calculate();
  // At the start, once the end is known.
  void Reposition();
  void OnFinish();
  // Between (1 - randomWindow) * originalValue and originalValue, both included.
  static float ApplyRandomWindow(float originalValue, float randomWindow);
  // The value or its negation, one half each.
  static float ApplyRandomSign(float originalValue);

  void OnSpawn() override {}
  void OnRecycle() override { Reset(); }

  const std::optional<Engyn::Vector3>& ParticleInitialPosition() const { return _particleInitialPosition; }
  const std::optional<Engyn::Vector3>& ParticleFinalPosition() const { return _particleFinalPosition; }
  const std::shared_ptr<Engyn::tween::Tween>& CurrentTween() const { return _currentTween; }
  // The points of the last curved path, its end included (empty for a straight move).
  const std::vector<Engyn::Vector3>& PathPoints() const { return _pathPoints; }

 protected:
  void Start() override;

 private:
  Engyn::Vector3 ReadEnd(const Engyn::Ref<Engyn::Transform>& end, Engyn::Vector3& fixed, bool convert,
                         const Engyn::Ref<Engyn::Camera>& endCamera,
                         const Engyn::Ref<Engyn::Camera>& ownCamera);

  Engyn::Ref<Engyn::Transform> _origin;
  Engyn::Ref<Engyn::Transform> _destination;
  Engyn::Vector3 _originPosition;
  Engyn::Vector3 _destinationPosition;
  float _speed = 0.f;
  std::optional<Engyn::Vector3> _particleInitialPosition;
  std::optional<Engyn::Vector3> _particleFinalPosition;
  std::shared_ptr<Engyn::tween::Tween> _currentTween;
  std::vector<Engyn::Vector3> _pathPoints;
};

}  // namespace Lanternfold::Utils
