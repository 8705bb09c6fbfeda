#include "platform/engyn/scene/Instantiate.hpp"

#include <unordered_map>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {

namespace detail {

// Builds the copy as a template first, so every reference is in place before any Awake.
class Cloner final : public RefRemapper {
 public:
  std::shared_ptr<SceneObject> Clone(const SceneObject& original) {
    auto root = std::make_shared<SceneObject>();
    CopyNode(original, *root);
    for (auto& [src, dst] : _pairs)
      CopyFields(dynamic_cast<void*>(dst), dynamic_cast<const void*>(src), dst->_class->fields, *this);
    // The fields hold each rectangle's anchored position; the local positions follow from it
    // (the copy's root has no parent rectangle yet).
    if (auto* rt = dynamic_cast<RectTransform*>(root->_transform)) rt->ApplyStoredPlacement();
    root->SetName(original.Name() + "(Clone)");
    root->RefreshHierarchy(nullptr);
    Engine::Current().TrackTemplate(*root);
    return root;
  }

  std::shared_ptr<EngineObject> Map(EngineObject* source) override {
    if (!source) return nullptr;
    if (auto it = _map.find(source); it != _map.end()) return it->second;
    return source->shared_from_this();
  }

 private:
  void CopyNode(const SceneObject& src, SceneObject& dst) {
    dst.SetName(src.Name());
    dst._activeSelf = src._activeSelf;
    dst._layer = src._layer;
    dst._tag = src._tag;
    _map[const_cast<SceneObject*>(&src)] = dst.shared_from_this();
    if (const ComponentClass& tc = *src._transform->_class; &tc != dst._transform->_class)
      Transform::Replace(dst, std::static_pointer_cast<Transform>(tc.create()), tc);
    Pair(*src._transform, *dst._transform, dst._components.front());
    for (size_t i = 1; i < src._components.size(); ++i) {
      const Component& c = *src._components[i];
      const ComponentClass& cls = *c._class;
      if (!cls.create)
        throw NotSupportedError("\"" + cls.type->FullName() + "\" cannot be copied: it has no factory.");
      std::shared_ptr<Component> copy = cls.create();
      copy->_object = &dst;
      copy->_class = &cls;
      if (cls.isBehaviour)
        static_cast<Behaviour&>(*copy)._enabled = static_cast<const Behaviour&>(c)._enabled;
      dst._components.push_back(copy);
      Pair(c, *copy, copy);
    }
    for (const auto& child : src._transform->_children) {
      auto copy = std::make_shared<SceneObject>();
      copy->_transform->_parent = dst._transform;
      dst._transform->_children.push_back(copy);
      CopyNode(*child, *copy);
    }
  }
  void Pair(const Component& src, Component& dst, const std::shared_ptr<Component>& owner) {
    _pairs.emplace_back(&src, &dst);
    _map[const_cast<Component*>(&src)] = owner;
  }

  std::unordered_map<EngineObject*, std::shared_ptr<EngineObject>> _map;
  std::vector<std::pair<const Component*, Component*>> _pairs;
};

// Puts the copy where it was asked for; a copy in a scene gets its Awake and OnEnable here.
void Place(SceneObject& copy, const SceneObject& original, const CloneRequest& r) {
  Transform& t = copy.GetTransform();
  const Transform& from = original.GetTransform();
  if (r.position) {
    t.SetLocalPosition(*r.position);
    t.SetLocalRotation(*r.rotation);
  } else if (!r.parent || r.worldPositionStays) {
    t.SetLocalPosition(from.Position());
    t.SetLocalRotation(from.Rotation());
    if (r.parent) t.SetLocalScale(from.LossyScale());
  }
  if (r.parent) {
    t.SetParent(r.parent, r.position != nullptr || r.worldPositionStays);
  } else {
    Engine& engine = Engine::Current();
    engine.PlaceInScene({Ref<SceneObject>(&copy)}, engine.ActiveScene());
  }
}

std::shared_ptr<SceneObject> CloneAndPlace(const SceneObject& original, const CloneRequest& r,
                                           Cloner& cloner) {
  original.ThrowIfDestroyed();
  if (r.parent) r.parent->GetSceneObject().ThrowIfDestroyed();
  std::shared_ptr<SceneObject> copy = cloner.Clone(original);
  Place(*copy, original, r);
  return copy;
}

std::shared_ptr<EngineObject> InstantiateComponent(const Ref<Component>& pick, const CloneRequest& request) {
  if (pick.IsPlainNull()) throw ArgumentNullError("The object to instantiate is null.");
  const Component& c = *pick;  // throws for a destroyed one
  Cloner cloner;
  std::shared_ptr<SceneObject> copy = CloneAndPlace(c.GetSceneObject(), request, cloner);
  return cloner.Map(const_cast<Component*>(&c));
}

}  // namespace detail

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Transform* parent, bool worldPositionStays) {
  if (original.IsPlainNull()) throw ArgumentNullError("The object to instantiate is null.");
  detail::Cloner cloner;
  return Ref<SceneObject>(detail::CloneAndPlace(*original.Get(), {parent, worldPositionStays}, cloner));
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Vector3& position,
                             const Quaternion& rotation, Transform* parent) {
  if (original.IsPlainNull()) throw ArgumentNullError("The object to instantiate is null.");
  detail::Cloner cloner;
  return Ref<SceneObject>(
      detail::CloneAndPlace(*original.Get(), {parent, true, &position, &rotation}, cloner));
}

}  // namespace Engyn
