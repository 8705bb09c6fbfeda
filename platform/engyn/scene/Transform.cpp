/*
 * Holds each node's local position, rotation and scale and works out world values on demand by
 * walking up the parent links, with no cached matrix. A parent's child list, or the scene's root
 * list, shares ownership of the objects, while the links back up are raw pointers, so SetParent
 * and Replace must update both directions together. Setters skip exact repeats and pass real
 * changes to NoteChange, which tells the engine.
 */
#include "platform/engyn/scene/Transform.hpp"

#include <algorithm>

#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/HierarchyStamp.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

namespace detail {
std::vector<std::string_view> SplitPath(std::string_view path);
const SceneObject* FindPath(const SceneObject& from, const std::vector<std::string_view>& parts, size_t i,
                            bool activeOnly);
}  // namespace detail

namespace {
// Exact: the approximate == of the math types would swallow small steps.
bool Same(const Vector3& a, const Vector3& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(const Quaternion& a, const Quaternion& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
}  // namespace

void Transform::NoteChange(TransformChange change) {
  constexpr uint8_t structural =
      static_cast<uint8_t>(TransformChange::Parent) | static_cast<uint8_t>(TransformChange::SiblingOrder) |
      static_cast<uint8_t>(TransformChange::Active) | static_cast<uint8_t>(TransformChange::Drawing);
  // Comes before the scene check, so structural changes inside templates move the stamp too.
  if (static_cast<uint8_t>(change) & structural) HierarchyStamp::Move();
  SceneObject* o = _object;
  if (!o || !o->_scene) return;  // templates are never drawn
  // The engine is told only when no change is pending; later changes just add their bits until
  // _changes is 0 again. The test must therefore precede the |= below.
  if (_changes == 0) o->_scene->_engine->NoteTransformChanged(*this);
  _changes |= static_cast<uint8_t>(change);
}

void Transform::SetLocalPosition(const Vector3& p) {
  if (Same(_localPosition, p)) return;
  _localPosition = p;
  OnLocalPositionWritten();
  NoteChange(TransformChange::Local);
}

void Transform::SetLocalRotation(const Quaternion& q) {
  // Normalized before the comparison, since the stored rotation is the normalized one.
  Quaternion n = q.Normalized();
  if (Same(_localRotation, n)) return;
  _localRotation = n;
  NoteChange(TransformChange::Local);
}

void Transform::SetLocalScale(const Vector3& s) {
  if (Same(_localScale, s)) return;
  _localScale = s;
  NoteChange(TransformChange::Local);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
  // The parent's matrix stands on the left: a point goes through this node's local transform
  // first, then through each ancestor's.
  return _parent ? _parent->LocalToWorldMatrix() * local : local;
}

Vector3 Transform::Position() const {
  // The local position is expressed in the parent's space, so this node's own rotation and scale
  // play no part.
  return _parent ? _parent->LocalToWorldMatrix().MultiplyPoint3x4(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(_parent ? _parent->WorldToLocalMatrix().MultiplyPoint3x4(p) : p);
}

Quaternion Transform::Rotation() const {
  return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
  // World rotation is parent * local, so the local one is inverse(parent) * world.
  SetLocalRotation(_parent ? Quaternion::Inverse(_parent->Rotation()) * q : q);
}

Vector3 Transform::LossyScale() const {
  // A product per axis that ignores rotation: parent (2, 1, 1) and local (3, 1, 1) give (6, 1, 1).
  // Under a rotated, unevenly scaled parent it only approximates the matrix.
  return _parent ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) throw OutOfRangeError("The child index is out of range.");
  return *_children[static_cast<size_t>(index)]->_transform;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

// The list that holds this object: the parent's children, or the scene's roots. Null for a
// template root, which has no siblings.
PartList<std::shared_ptr<SceneObject>>* Transform::Siblings() const {
  if (_parent) return &_parent->_children;
  SceneObject* o = _object;
  return o && o->_scene ? &o->_scene->_roots : nullptr;
}

int Transform::GetSiblingIndex() const {
  auto* siblings = Siblings();
  if (!siblings) return 0;
  for (size_t i = 0; i < siblings->size(); ++i)
    if ((*siblings)[i].get() == _object) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GetSceneObject().ThrowIfDestroyed();
  auto* siblings = Siblings();
  // An empty list must leave here: the clamp below would get an upper bound of -1, under its lower
  // bound.
  if (!siblings || siblings->empty()) return;
  int from = GetSiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
  auto first = siblings->begin();
  // Rotating only the span between the two places keeps the others in order. In A B C D, moving 0
  // to 2 gives B C A D, and moving 3 to 1 gives A D B C.
  if (from < to)
    std::rotate(first + from, first + from + 1, first + to + 1);
  else if (to < from)
    std::rotate(first + to, first + from, first + from + 1);
  if (from != to) NoteChange(TransformChange::SiblingOrder);
}

void Transform::SetAsLastSibling() {
  auto* siblings = Siblings();
  if (siblings) SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  SceneObject& self = GetSceneObject();
  self.ThrowIfDestroyed();
  if (parent) parent->GetSceneObject().ThrowIfDestroyed();
  // Setting the same parent again changes nothing, sibling order included.
  if (parent == _parent) return;
  // IsChildOf counts the node itself, so this also catches parenting to itself. A cycle would make
  // the upward walks endless.
  if (parent && parent->IsChildOf(*this)) {
    Debug::LogError("\"" + self.Name() + "\" cannot become a child of itself or of one of its descendants.",
                    &self);
    return;
  }
  // Without a parent the object stays in its current scene and becomes a root there; a template
  // has no scene and stays a template.
  Scene* scene = parent ? parent->_object->_scene : self._scene;
  if (self._scene && parent && !scene) {
    Debug::LogError("\"" + self.Name() + "\" lives in a scene and cannot be put under the template \"" +
                        parent->Name() + "\".",
                    &self);
    return;
  }

  Vector3 worldPos, worldScale;
  Quaternion worldRot;
  // World values must be read while the old parent is still linked.
  if (worldPositionStays) {
    worldPos = Position();
    worldRot = Rotation();
    worldScale = LossyScale();
  }
  bool was = self.IsLiveActive();
  // The sibling list may hold the last owning pointer, so this one keeps the object alive between
  // the erase and the insertion into its new list.
  std::shared_ptr<SceneObject> keep = std::static_pointer_cast<SceneObject>(self.shared_from_this());
  // Siblings() follows _parent, so the removal must come before the new parent is assigned.
  if (auto* siblings = Siblings()) std::erase(*siblings, keep);
  _parent = parent;
  if (parent)
    parent->_children.push_back(keep);
  else if (scene)
    scene->_roots.push_back(keep);
  else
    Engine::Current().TrackTemplate(self);  // a template child made a template root
  self.RefreshHierarchy(scene);
  NoteChange(TransformChange::Parent);

  // The setters convert through the new parent, which is why the links are changed first.
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = parent ? parent->LossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 2 gives local 3. An axis where the parent's scale is 0
    // cannot be divided out and takes the world value as it is.
    auto div = [](float a, float b) { return b != 0.f ? a / b : a; };
    SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  OnParentChanged(worldPositionStays);

  // Compared with the state before the move, and left to the end so that activation or
  // deactivation starts with links, scene and pose already settled.
  bool now = self.IsLiveActive();
  if (!was && now)
    self.GetEngine()->Activate(self);
  else if (was && !now)
    self.GetEngine()->Deactivate(self);
}

// Swaps the object's transform for `next`, which takes over the local values, parent and children.
// The object itself stays in its sibling list, so its place among its siblings is unchanged.
void Transform::Replace(SceneObject& object, std::shared_ptr<Transform> next, const ComponentClass& cls) {
  object.ThrowIfDestroyed();
  Transform& old = *object._transform;
  next->_object = &object;
  next->_class = &cls;
  next->_localPosition = old._localPosition;
  next->_localRotation = old._localRotation;
  next->_localScale = old._localScale;
  next->_parent = old._parent;
  next->_children = std::move(old._children);
  // Children point at their parent's transform directly, so each must be turned to the new one
  // before the old is retired.
  for (auto& child : next->_children) child->_transform->_parent = next.get();
  // `old` refers to the component in this slot; holding it here keeps that reference valid until
  // the function ends, after the slot is overwritten.
  std::shared_ptr<Component> keep = std::move(object._components.front());
  object._components.front() = next;
  object._transform = next.get();
  // Cuts the old transform's links, so handles that still reach it cannot lead back into the
  // hierarchy.
  old._children.clear();
  old._parent = nullptr;
  old._object = nullptr;
  EngineAccess::MarkDestroyed(Engine::Key(), old);
  HierarchyStamp::Move();
  next->OnReplacedTransform();
  next->NoteChange(TransformChange::Rect);
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const SceneObject& self = GetSceneObject();
  self.ThrowIfDestroyed();
  // The final false turns off the active-only filter: inactive descendants are found too, unlike
  // with SceneObject::Find.
  const SceneObject* hit = detail::FindPath(self, detail::SplitPath(path), 0, false);
  if (!hit) return {};
  return Ref<Transform>(hit->_transform);
}

}  // namespace Engyn
