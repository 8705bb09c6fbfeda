/*
 * Builds, links, activates and searches the tree of scene objects, and holds the Component and
 * Behaviour members that work through their object. An object owns its components, and its
 * transform holds its children; a scene holds its roots, while the links back up to parent, scene
 * and object are plain pointers. An object without a scene is a template, and GetEngine() gives
 * null for it. A change of active flag or scene goes down the tree through RefreshHierarchy()
 * before the engine is told.
 */
#include "platform/engyn/scene/SceneObject.hpp"

#include <array>
#include <span>
#include <vector>

#include "platform/engyn/core/Assert.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ComponentRefs.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/HierarchyStamp.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {

namespace detail {
// Empty parts are kept: "a//b" gives "a", "" and "b", and a path that ends in a slash gives a last
// empty part. The parts are views into the path, whose characters must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    parts.push_back(
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return parts;
}

// Follows `parts[i..]` down from `from`'s children, trying every child of a matching name.
const SceneObject* FindPath(const SceneObject& from, const std::vector<std::string_view>& parts, size_t i,
                            bool activeOnly) {
  // The first i parts are matched already, so at the end of the list the object reached is the
  // answer.
  if (i == parts.size()) return &from;
  for (const auto& child : from.GetTransform().Children()) {
    if (child->Name() != parts[i] || (activeOnly && !child->ActiveInHierarchy())) continue;
    // A miss below goes on to the next child: for the parts A, B and two children named A, of
    // which only the second has a B, that B is found.
    if (const SceneObject* hit = FindPath(*child, parts, i + 1, activeOnly)) return hit;
  }
  return nullptr;
}
}  // namespace detail

SceneObject::SceneObject() {
  auto t = std::make_shared<Transform>();
  t->_object = this;
  t->_class = &ComponentClassOf<Transform>();
  // A plain pointer: the entry in _components is what keeps the transform alive.
  _transform = t.get();
  _components.push_back(std::move(t));
  SetName("New Object");
}

SceneObject::SceneObject(std::shared_ptr<Transform> transform, const ComponentClass& transformClass,
                         size_t components, detail::CopyBlock* block)
    : _components(detail::PartAllocator<std::shared_ptr<Component>>(block)) {
  _components.reserve(components);
  transform->_object = this;
  transform->_class = &transformClass;
  // Read before the move below, which leaves the parameter empty.
  _transform = transform.get();
  _components.push_back(std::move(transform));
  SetName("New Object");
  _transform->OnReplacedTransform();
}

// Only templates and destroyed objects get here (the world holds every live one). Parts
// still held elsewhere are cut loose: children become template roots, components read as
// destroyed.
SceneObject::~SceneObject() {
  if (_transform) {
    for (auto& child : _transform->_children) child->_transform->_parent = nullptr;
    _transform->_children.clear();
  }
  for (auto& c : _components) {
    // Copied in while the object still has its name: once _object is null, Component::Name() reads
    // the component's own copy.
    EngineAccess::SetNameRaw(Engine::Key(), *c, Name());
    c->_object = nullptr;
    // A count of 1 is this list alone; such a component dies with it and needs no marking.
    if (!c->IsDestroyed() && c.use_count() > 1) {
      // Still held, maybe by its own subtree (a child's stored call or reference back to it, as a
      // template dropped without a destroy leaves them): it lets go of what it refers to, so the
      // rest of the tree does not keep itself alive.
      detail::ClearComponentRefs(*c);
      EngineAccess::MarkDestroyed(Engine::Key(), *c);
    }
  }
}

Ref<SceneObject> SceneObject::Create(std::string name) {
  ENGYN_ASSERT_MAIN_THREAD();
  Engine& engine = Engine::Current();
  auto o = std::make_shared<SceneObject>();
  o->SetName(std::move(name));
  Scene& scene = engine.ActiveScene();
  scene._roots.push_back(o);
  o->_scene = &scene;
  return Ref<SceneObject>(std::move(o));
}

Ref<SceneObject> SceneObject::Create(std::string name, Transform& parent) {
  ENGYN_ASSERT_MAIN_THREAD();
  SceneObject& p = parent.GetSceneObject();
  p.ThrowIfDestroyed();
  auto o = std::make_shared<SceneObject>();
  o->SetName(std::move(name));
  // The parent link must be set before RefreshHierarchy(), which reads the parent's active flag.
  // Under a template parent the scene is null, so the new object becomes part of that template.
  o->_transform->_parent = &parent;
  parent._children.push_back(o);
  o->RefreshHierarchy(p._scene);
  return Ref<SceneObject>(std::move(o));
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name) {
  Engine& engine = Engine::Current();
  auto o = std::make_shared<SceneObject>();
  o->SetName(std::move(name));
  // No scene is set, which keeps the object out of searches through the loaded scenes.
  engine.TrackTemplate(*o);
  return Ref<SceneObject>(std::move(o));
}

void SceneObject::ThrowIfDestroyed() const {
  if (IsDestroyed()) detail::ThrowDestroyed(*this);
}

Engine* SceneObject::GetEngine() const {
  return _scene ? _scene->_engine : nullptr;
}

const SceneObject* SceneObject::ParentObject() const {
  return _transform && _transform->_parent ? _transform->_parent->_object : nullptr;
}

Transform& SceneObject::GetTransform() const {
  ThrowIfDestroyed();
  return *_transform;
}

void SceneObject::SetActive(bool active) {
  ThrowIfDestroyed();
  if (_activeSelf == active) return;
  // Compared before and after, because the object's own flag does not decide alone: under an
  // inactive parent both are false and the engine is not called.
  bool was = IsLiveActive();
  _activeSelf = active;
  // The whole subtree has its new flags before the engine call, so code that runs during
  // activation reads finished state.
  RefreshHierarchy(_scene);
  _transform->NoteChange(TransformChange::Active);
  bool now = IsLiveActive();
  if (!was && now)
    GetEngine()->Activate(*this);
  else if (was && !now)
    GetEngine()->Deactivate(*this);
}

// Sets this object alone; children keep their own layer.
void SceneObject::SetLayer(int layer) {
  ThrowIfDestroyed();
  _layer = layer;
}

void SceneObject::SetTag(std::string tag) {
  ThrowIfDestroyed();
  _tag = std::move(tag);
}

void SceneObject::RefreshHierarchy(Scene* scene) {
  const SceneObject* parent = ParentObject();
  // The parent's flag must be right already, so the walk goes from the top down. A child with
  // _activeSelf true under an inactive parent gets false here and keeps its own flag for later.
  _activeInHierarchy = _activeSelf && (!parent || parent->_activeInHierarchy);
  _scene = scene;
  for (const auto& child : _transform->_children) child->RefreshHierarchy(scene);
}

void SceneObject::Attach(std::shared_ptr<Component> c, const ComponentClass& cls) {
  HierarchyStamp::Move();
  if (auto t = std::dynamic_pointer_cast<Transform>(c)) {  // a RectTransform takes the transform's place
    Transform::Replace(*this, std::move(t), cls);
    return;
  }
  // Object, class and list entry are in place before AwakeAndEnable(), since the component's own
  // code may look at them.
  c->_object = this;
  c->_class = &cls;
  _components.push_back(c);
  if (cls.isBehaviour && IsLiveActive()) GetEngine()->AwakeAndEnable(static_cast<Behaviour&>(*c));
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
  ThrowIfDestroyed();
  // Only the exact Transform type is refused; one derived from it goes on to Attach(), which puts
  // it in the transform's place.
  if (type == TypeOf<Transform>()) throw ArgumentError("Every scene object has its transform already.");
  const ComponentClass* cls = FindComponentClass(type);
  if (!cls || !cls->create)
    throw ArgumentError("\"" + type.FullName() + "\" is not a registered component type.");
  std::shared_ptr<Component> c = cls->create();
  // Attach() gets a copy of the pointer, so the component is still held for the return whatever
  // its Awake does.
  Attach(c, *cls);
  return Ref<Component>(std::move(c));
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const {
  ThrowIfDestroyed();
  for (const auto& c : _components)
    if (IsInstanceOf(type, c.get())) return Ref<Component>(c);
  return {};
}

bool SceneObject::VisitSubtreeRaw(bool includeInactive, Visit fn, void* ctx) const {
  // Nothing below an inactive object is active in the hierarchy, so the whole branch is skipped.
  if (!includeInactive && !_activeInHierarchy) return false;
  // An object is visited before its children. True from the visitor ends the walk and is passed up
  // through the levels.
  if (fn(*this, ctx)) return true;
  if (!_transform) return false;
  for (const auto& child : _transform->_children)
    if (child->VisitSubtreeRaw(includeInactive, fn, ctx)) return true;
  return false;
}

void SceneObject::VisitLoadedRaw(bool includeInactive, Visit fn, void* ctx) {
  // A snapshot, since a visit may load or unload scenes; on the stack for the usual few, so a
  // look-up made every frame (a sound's manager) allocates nothing.
  const Engine& engine = Engine::Current();
  std::array<Scene*, 8> fixed{};
  std::vector<Scene*> many;
  std::span<Scene*> scenes;
  // Counts the persistent scene too: with it, seven other scenes fill the array and an eighth
  // moves the list to the vector.
  const size_t count = engine._scenes.size() + (engine._persistent ? 1 : 0);
  if (count <= fixed.size()) {
    size_t n = 0;
    if (engine._persistent) fixed[n++] = engine._persistent.get();
    for (const auto& s : engine._scenes) fixed[n++] = s.get();
    scenes = std::span<Scene*>(fixed.data(), n);
  } else {
    engine.LoadedScenes(many);
    scenes = many;
  }
  for (Scene* scene : scenes)
    for (const auto& root : scene->Roots())
      if (root->VisitSubtreeRaw(includeInactive, fn, ctx)) return;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  if (path.empty()) return {};
  // "Lamp" is looked for at any depth, "/Lamp" only among the roots, and "Room/Lamp" from a root
  // named Room, with or without the leading slash. Inactive objects are not found.
  bool anchored = path.front() == '/';
  if (anchored) path.remove_prefix(1);
  if (!anchored && path.find('/') == std::string_view::npos) {
    Ref<SceneObject> found;
    VisitLoaded(false, [&](const SceneObject& o) {
      if (o.Name() != path) return false;
      found = Ref<SceneObject>(const_cast<SceneObject*>(&o));
      return true;
    });
    return found;
  }
  std::vector<std::string_view> parts = detail::SplitPath(path);
  for (Scene* scene : Engine::Current().LoadedScenes()) {
    for (const auto& root : scene->Roots()) {
      if (root->Name() != parts[0] || !root->ActiveInHierarchy()) continue;
      // The root has matched part 0, so the search goes on from part 1. A root that leads nowhere
      // does not end it, as another may have the same name.
      if (const SceneObject* hit = detail::FindPath(*root, parts, 1, true))
        return Ref<SceneObject>(const_cast<SceneObject*>(hit));
    }
  }
  return {};
}

// ---- Component ----

Component::~Component() = default;

const std::string& Component::Name() const {
  return _object ? _object->Name() : EngineObject::Name();
}

void Component::SetName(std::string name) {
  // The name belongs to the object, so renaming through one component shows in the others as well.
  if (_object)
    _object->SetName(std::move(name));
  else
    EngineObject::SetName(std::move(name));
}

SceneObject& Component::GetSceneObject() const {
  // A component that is still held can outlive its object, and its _object is then null.
  if (IsDestroyed() || !_object) detail::ThrowDestroyed(*this);
  return *_object;
}

Transform& Component::GetTransform() const {
  return GetSceneObject().GetTransform();
}

void Component::VisitFields(FieldVisitor& visitor) {
  // The cast to void pointer gives the start of the most derived object, which may differ from the
  // address of this base part.
  if (_class && _class->fields) _class->fields(dynamic_cast<void*>(this), visitor);
}

// ---- Behaviour ----

void Behaviour::SetEnabled(bool enabled) {
  if (IsDestroyed()) detail::ThrowDestroyed(*this);
  if (_enabled == enabled) return;
  _enabled = enabled;
  HierarchyStamp::Move();
  // Before Awake the activation under way (or a later one) reads the flag.
  if (!_awakened || !_object || !_object->IsLiveActive()) return;
  Engine* engine = _object->GetEngine();
  // The flag has its new value by now, so code run by the engine call reads the new state.
  if (enabled)
    engine->Enable(*this);
  else
    engine->Disable(*this);
}

}  // namespace Engyn
