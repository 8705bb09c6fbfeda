/*
 * Tests rays against oriented boxes, without a physics simulation. Colliders enter a list kept by
 * the running engine when enabled and leave it when disabled. Physics::RaycastAll filters that
 * list by state and layer, asks each box for its entry point and sorts the hits by distance. The
 * box test itself moves the ray into local space, where the box is aligned to the axes.
 */
#include "platform/engyn/events/BoxCollider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/core/Matrix4x4.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

namespace {
struct Colliders {
  explicit Colliders(Engine&) {}
  // enabled is the lasting list; walk is scratch space for RaycastAll, kept here so its storage is
  // reused.
  std::vector<Ref<BoxCollider>> enabled, walk;
};

Colliders& CurrentColliders() {
  return Engine::Current().Module<Colliders>();
}

bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void BoxCollider::OnEnable() {
  CurrentColliders().enabled.emplace_back(this);
}

void BoxCollider::OnDisable() {
  std::erase_if(CurrentColliders().enabled, [this](const Ref<BoxCollider>& c) { return c.Get() == this; });
}

// The three outputs are meaningful only when this returns true. For a unit box at the origin and a
// ray from (0, 0, -5) along +z, the z faces lie at 4.5 and 5.5, so the distance is 4.5 and the
// normal is (0, 0, -1).
bool BoxCollider::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& point,
                          Vector3& normal) const {
  // Written as a negated comparison so that a NaN distance is refused too; infinity is allowed.
  if (!(maxDistance >= 0.f) || !Finite(ray.origin) || !Finite(ray.direction)) return false;
  if (ray.direction.SqrMagnitude() == 0.f) return false;
  // Only a box with no size at all is dropped; one that is flat along one or two axes is still
  // tested.
  if (_size.x == 0.f && _size.y == 0.f && _size.z == 0.f) return false;
  Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
  if (toWorld.Determinant() == 0.f) return false;  // scaled flat to nothing along an axis
  Matrix4x4 toLocal = toWorld.Inverse();
  // An affine map keeps the ray's parameter, so t in local space is the world distance along
  // the (unit) direction.
  Vector3 dir = ray.direction.Normalized();
  Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
  Vector3 d = toLocal.MultiplyVector(dir);
  // Each axis narrows the stretch of the ray inside the box: tNear is the latest entry, tFar the
  // earliest exit.
  float tNear = -INFINITY, tFar = INFINITY;
  int axis = -1;
  float sign = 0.f;
  const float oc[3] = {o.x, o.y, o.z}, dc[3] = {d.x, d.y, d.z};
  const float cc[3] = {_center.x, _center.y, _center.z};
  const float half[3] = {std::fabs(_size.x) / 2, std::fabs(_size.y) / 2, std::fabs(_size.z) / 2};
  for (int i = 0; i < 3; ++i) {
    float lo = cc[i] - half[i], hi = cc[i] + half[i];
    // A ray parallel to these faces never crosses them, and dividing by zero is avoided: it is
    // either between them or misses.
    if (dc[i] == 0.f) {
      if (oc[i] < lo || oc[i] > hi) return false;
      continue;
    }
    float t1 = (lo - oc[i]) / dc[i], t2 = (hi - oc[i]) / dc[i];
    float s = -1.f;  // entering through the low face
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1.f;
    }
    if (t1 > tNear) {
      tNear = t1;
      axis = i;
      sign = s;
    }
    tFar = std::min(tFar, t2);
    // Entering one pair of faces after leaving another means the ray passes beside the box.
    if (tNear > tFar) return false;
  }
  // A negative tNear means that the ray starts inside the box or has it behind; a start exactly on
  // the entry face counts as a hit at 0.
  if (axis < 0 || !(tNear >= 0.f) || tNear > maxDistance) return false;
  distance = tNear;
  point = ray.origin + dir * tNear;
  // Normals go through the inverse transpose, which keeps them upright under uneven scale.
  float n[3] = {0, 0, 0};
  n[axis] = sign;
  // toLocal is already the inverse, so reading it by columns applies its transpose. At a scale of
  // 2 along x, (-1, 0, 0) becomes (-0.5, 0, 0), which is why the result is normalized.
  Vector3 wn{toLocal.m[0][0] * n[0] + toLocal.m[1][0] * n[1] + toLocal.m[2][0] * n[2],
             toLocal.m[0][1] * n[0] + toLocal.m[1][1] * n[1] + toLocal.m[2][1] * n[2],
             toLocal.m[0][2] * n[0] + toLocal.m[1][2] * n[1] + toLocal.m[2][2] * n[2]};
  normal = wn.Normalized();
  // Extreme inputs can overflow; a NaN distance would also break the ordering that the sort in
  // RaycastAll relies on.
  return Finite(point) && std::isfinite(distance);
}

void Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::vector<RaycastHit>& hits) {
  hits.clear();
  Colliders& all = CurrentColliders();
  all.walk.assign(all.enabled.begin(), all.enabled.end());
  for (const auto& c : all.walk) {
    if (!c || !c->IsActiveAndEnabled()) continue;
    // The mask keeps the shift below 32, the width of the layer mask. AllLayers is -1, which has
    // every bit set once cast to unsigned.
    int layer = c->GetSceneObject().Layer() & 31;
    if (!(static_cast<uint32_t>(layerMask) & (1u << layer))) continue;
    RaycastHit h;
    if (c->Raycast(ray, maxDistance, h.distance, h.point, h.normal)) {
      h.collider = c;
      hits.push_back(std::move(h));
    }
  }
  // Drops the references at once but keeps the capacity for the next call.
  all.walk.clear();
  // The sort is not stable, so boxes hit at equal distances come in no fixed order.
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

// Allocates a new list on each call; the overload above lets a frequent caller reuse its own.
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  RaycastAll(ray, maxDistance, layerMask, hits);
  return hits;
}

}  // namespace Engyn
