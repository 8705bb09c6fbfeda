/*
 * Combines the settings of the canvas groups at and above an object, walking up the tree on each
 * query and storing no result. Drawn quads have the combined alpha baked into their canvas's
 * cache, so a change that alters it must mark the sorting canvases around the group for a rebuild.
 */
#include "platform/engyn/ui/CanvasGroup.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/scene/HierarchyStamp.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasPass.hpp"

namespace Engyn {

namespace {
// Walks the groups that apply to `object`, nearest first, until one ignores its parents. Each
// object on the way is asked: CanvasGroup is final, so a compare of types rather than a cast.
template <class F>
void ForEachGroup(const SceneObject& object, F&& f) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    bool stop = false;
    for (const auto& c : t->GetSceneObject().Components()) {
      const auto* g = ComponentAs<CanvasGroup>(*c);
      if (!g || !g->IsActiveAndEnabled()) continue;
      f(*g);
      // Stops only after the whole object is read, so other groups beside an ignoring one still
      // count.
      stop = stop || g->IgnoreParentGroups();
    }
    if (stop) return;
  }
}
}  // namespace

void CanvasGroup::Changed() {
  if (IsActiveAndEnabled()) CanvasPass::Current().MarkDirtyAround(GetTransform());
}

void CanvasGroup::SetAlpha(float alpha) {
  // NaN would pass through the clamp and never equal the stored value.
  float a = std::isnan(alpha) ? 0.f : std::clamp(alpha, 0.f, 1.f);
  if (a == _alpha) return;
  _alpha = a;
  Changed();
}

void CanvasGroup::SetInteractable(bool v) {
  // No rebuild: the canvas pass reads only alpha and the ignore flag.
  _interactable = v;
}

void CanvasGroup::SetBlocksRaycasts(bool v) {
  _blocksRaycasts = v;
}

void CanvasGroup::SetIgnoreParentGroups(bool v) {
  if (v == _ignoreParentGroups) return;
  _ignoreParentGroups = v;
  Changed();
}

void CanvasGroup::OnEnable() {
  HierarchyStamp::Move();
  CanvasPass::Current().MarkDirtyAround(GetTransform());
}

void CanvasGroup::OnDisable() {
  HierarchyStamp::Move();
  CanvasPass::Current().MarkDirtyAround(GetTransform());
}

// Groups of 0.5 under 0.4 give 0.2, or 0.5 if the nearer ignores its parents.
float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
  float alpha = 1.f;
  ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
  return alpha;
}

bool CanvasGroup::EffectiveInteractable(const SceneObject& object) {
  bool v = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { v = v && g.Interactable(); });
  return v;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const SceneObject& object) {
  bool v = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { v = v && g.BlocksRaycasts(); });
  return v;
}

}  // namespace Engyn
