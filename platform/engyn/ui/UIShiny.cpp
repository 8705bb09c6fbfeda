/*
 * Turns one number, the effect factor, into a slanted stripe cut to the rectangle. While playing,
 * the frame update adds up game time and sets the factor from it; a changed factor marks the
 * vertices dirty, and populating the mesh then builds the stripe anew. Building clips the
 * rectangle against the stripe's two edges and fans the remaining convex polygon into triangles.
 */
#include "platform/engyn/ui/UIShiny.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/core/Mathf.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Engyn {

namespace {

// Keeps the part of a convex polygon where dot(p, n) <= limit.
std::vector<Vector2> ClipBelow(const std::vector<Vector2>& polygon, Vector2 n, float limit) {
  std::vector<Vector2> out;
  const size_t count = polygon.size();
  for (size_t i = 0; i < count; ++i) {
    const Vector2 a = polygon[i], b = polygon[(i + 1) % count];
    const float da = a.x * n.x + a.y * n.y - limit, db = b.x * n.x + b.y * n.y - limit;
    if (da <= 0.f) out.push_back(a);
    // The edge crosses the limit at share t: da = -1 and db = 3 give t = 0.25.
    if ((da < 0.f) != (db < 0.f) && da != db) {
      const float t = da / (da - db);
      out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }
  return out;
}

}  // namespace

UIShiny::UIShiny() {
  SetRaycastTarget(false);
}

void UIShiny::SetEffectFactor(float factor) {
  factor = std::isfinite(factor) ? std::clamp(factor, 0.f, 1.f) : 0.f;
  // During the wait between loops the factor is set to 1 every frame; this return keeps that from
  // dirtying the mesh.
  if (factor == _effectFactor) return;
  _effectFactor = factor;
  SetVerticesDirty();
}

void UIShiny::Play() {
  _playing = true;
  _elapsed = 0.f;
  SetEffectFactor(0.f);
}

void UIShiny::Stop() {
  _playing = false;
}

void UIShiny::OnEnable() {
  Graphic::OnEnable();
  if (_playOnEnable) Play();
}

void UIShiny::Update() {
  if (!_playing) return;
  _elapsed += Time::deltaTime();
  const float duration = std::max(_duration, 0.0001f);
  if (_elapsed < duration) {
    SetEffectFactor(_elapsed / duration);
    return;
  }
  SetEffectFactor(1.f);
  if (!_loop) {
    _playing = false;
    return;
  }
  if (_elapsed >= duration + std::max(_loopDelay, 0.f)) {
    // Time beyond the wait is dropped, so each sweep starts from exactly 0.
    _elapsed = 0.f;
    SetEffectFactor(0.f);
  }
}

void UIShiny::BuildGeometry(const Rect& rect, std::vector<UIVertex>& vertices,
                            std::vector<uint32_t>& indices) const {
  vertices.clear();
  indices.clear();
  if (rect.width <= 0.f || rect.height <= 0.f) return;
  const float radians = _rotation * Mathf::Deg2Rad;
  const Vector2 n{std::cos(radians), std::sin(radians)};
  std::vector<Vector2> polygon{{rect.x, rect.y},
                               {rect.x, rect.y + rect.height},
                               {rect.x + rect.width, rect.y + rect.height},
                               {rect.x + rect.width, rect.y}};
  float low = INFINITY, high = -INFINITY;
  for (const Vector2& p : polygon) {
    low = std::min(low, p.x * n.x + p.y * n.y);
    high = std::max(high, p.x * n.x + p.y * n.y);
  }
  // With extent -50..50 and width 0.25, half is 12.5 and the centre runs from -62.5 to 62.5.
  const float half = std::max(_width, 0.f) * (high - low) * 0.5f;
  if (half <= 0.f) return;
  // From wholly before the rectangle to wholly past it.
  const float centre = (low - half) + (high - low + 2.f * half) * _effectFactor;
  polygon = ClipBelow(polygon, n, centre + half);
  // Negating both normal and limit keeps the far side of the lower edge.
  polygon = ClipBelow(polygon, {-n.x, -n.y}, -(centre - half));
  if (polygon.size() < 3) return;
  Engyn::Color color = GetColor();
  color.a *= std::clamp(_brightness, 0.f, 1.f);
  for (const Vector2& p : polygon) vertices.push_back({p, {0.f, 0.f}, color});
  for (uint32_t i = 1; i + 1 < polygon.size(); ++i) indices.insert(indices.end(), {0u, i, i + 1});
}

void UIShiny::OnPopulateMesh(const Rect& rect, std::vector<UIVertex>& out) {
  // The indices must come from the same build as the vertices, since MeshIndices hands them out.
  BuildGeometry(rect, out, _indices);
}

}  // namespace Engyn
