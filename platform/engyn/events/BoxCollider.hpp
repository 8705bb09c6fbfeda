#pragma once
#include <vector>

#include "platform/engyn/core/Ray.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Engyn {

// A box that ray tests can hit: `center` and `size` in its transform's local space, so the
// box turns and scales with the object. Only active and enabled boxes are hit.
class BoxCollider final : public Behaviour {
  ENGYN_TYPE(BoxCollider, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("center", _center);
    v("size", _size);
  }

  const Vector3& Center() const { return _center; }
  void SetCenter(const Vector3& c) { _center = c; }
  const Vector3& Size() const { return _size; }
  void SetSize(const Vector3& s) { _size = s; }

  // The nearest entry of the ray into the box within `maxDistance`; false when it misses, the
  // ray starts inside the box, the box has no size, or the ray's direction is zero.
  bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& point, Vector3& normal) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 _center;
  Vector3 _size = Vector3::one();
};

struct RaycastHit {
  Ref<BoxCollider> collider;
  float distance = 0.f;
  Vector3 point;
  Vector3 normal;
};

// Ray tests against the boxes of the running engine (no dynamics).
class Physics {
 public:
  static constexpr int AllLayers = -1;
  // Every box on the mask's layers that the ray enters within `maxDistance`, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask = AllLayers);
  static void RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::vector<RaycastHit>& hits);
};

}  // namespace Engyn
