/*
 * Helpers that change transforms: some apply one change to a list or a whole subtree, the others
 * read a vector, replace one coordinate and write it back.
 */
#include "game/shell/ui/ComponentExtensions.hpp"

#include "platform/engyn/scene/Layers.hpp"

void ComponentExtensions::AddChildren(Engyn::Transform& transform,
                                      const std::vector<Engyn::Ref<Engyn::SceneObject>>& children) {
  // Empty references are skipped, so a list with gaps is accepted.
  for (const auto& child : children)
    if (child) child->GetTransform().SetParent(&transform, true);
}

void ComponentExtensions::AddChildren(Engyn::Transform& transform,
                                      const std::vector<Engyn::Ref<Engyn::Component>>& children) {
  for (const auto& child : children)
    if (child) child->GetTransform().SetParent(&transform, true);
}

// The given transform itself stays where it is.
void ComponentExtensions::ResetChildPositions(Engyn::Transform& transform, bool recursive) {
  for (int i = 0; i < transform.ChildCount(); ++i) {
    Engyn::Transform& child = transform.GetChild(i);
    // A parent is placed before its own children: moved after them, it would carry them away from
    // zero again.
    child.SetPosition(Engyn::Vector3(0.f, 0.f, 0.f));
    if (recursive) ResetChildPositions(child, true);
  }
}

namespace {
void SetLayer(Engyn::Transform& transform, int layer) {
  transform.GetSceneObject().SetLayer(layer);
  for (int i = 0; i < transform.ChildCount(); ++i) SetLayer(transform.GetChild(i), layer);
}
}  // namespace

void ComponentExtensions::SetLayerRecursive(Engyn::Transform& transform, std::string_view layerName) {
  // The name is looked up once, before the walk, and a negative number stops it before any object
  // is touched.
  const int layer = Engyn::Layers::NameToLayer(layerName);
  if (layer >= 0) SetLayer(transform, layer);
}

namespace {
// The pointer to member picks the coordinate, so one body serves all three setters: with y and 3,
// a position of (1, 2, 5) becomes (1, 3, 5).
void SetWorld(Engyn::Transform& transform, float Engyn::Vector3::*axis, float value) {
  Engyn::Vector3 p = transform.Position();
  p.*axis = value;
  transform.SetPosition(p);
}
void SetSizeDelta(Engyn::RectTransform& rect, float Engyn::Vector2::*axis, float value) {
  Engyn::Vector2 size = rect.SizeDelta();
  size.*axis = value;
  rect.SetSizeDelta(size);
}
}  // namespace

void ComponentExtensions::SetX(Engyn::Transform& transform, float value) {
  SetWorld(transform, &Engyn::Vector3::x, value);
}
void ComponentExtensions::SetY(Engyn::Transform& transform, float value) {
  SetWorld(transform, &Engyn::Vector3::y, value);
}
void ComponentExtensions::SetZ(Engyn::Transform& transform, float value) {
  SetWorld(transform, &Engyn::Vector3::z, value);
}
void ComponentExtensions::SetSizeDeltaX(Engyn::RectTransform& rect, float value) {
  SetSizeDelta(rect, &Engyn::Vector2::x, value);
}
void ComponentExtensions::SetSizeDeltaY(Engyn::RectTransform& rect, float value) {
  SetSizeDelta(rect, &Engyn::Vector2::y, value);
}
