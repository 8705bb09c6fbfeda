#include "platform/engyn/scene/Instantiate.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engyn/core/Assert.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/CopyBlock.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {

namespace detail {

// Builds the copy as a template first, so every reference is in place before any Awake. Originals map
// to their copies in a flat table sized from the template, so the cost per object stays the same
// however large the template is.
class Cloner final : public RefRemapper {
  struct Link {
    const EngineObject* source = nullptr;
    EngineObject* copy = nullptr;
  };
  // The table and pair list, kept between copies; a copy made while another one is under way (from
  // an Awake) takes fresh ones.
  struct Scratch {
    std::vector<Link> table;
    std::vector<std::pair<const Component*, Component*>> pairs;
  };

 public:
  Cloner() : _scratch(TakeScratch()), _table(_scratch->table), _pairs(_scratch->pairs) {}
  ~Cloner() {
    if (_block) _block->Close();
    _table.clear();
    _pairs.clear();
    std::unique_ptr<Scratch>& spare = Spare();
    if (!spare) spare = std::move(_scratch);
  }
  Cloner(const Cloner&) = delete;
  Cloner& operator=(const Cloner&) = delete;

  std::shared_ptr<SceneObject> Clone(const SceneObject& original) {
    size_t count = 0;
    _left = Measure(original, count);
    _table.assign(std::bit_ceil(count + count / 2 + 1), Link{});
    _pairs.reserve(count);
    std::shared_ptr<SceneObject> root = NewObject(original);
    CopyNode(original, *root);
    for (auto& [src, dst] : _pairs) {
      const ComponentClass& cls = *dst->_class;
      void* to = dynamic_cast<void*>(dst);
      const void* from = dynamic_cast<const void*>(src);
      if (const FieldCopyPlan* plan = cls.CopyPlan(from))
        CopyFields(to, from, *plan, *this);
      else if (cls.restoreHook || !cls.size)
        CopyFields(to, from, cls.fields, *this);
      else
        CopyFields(to, from, cls.fields, *this, cls.size);
    }
    // The fields hold each rectangle's anchored position; the local positions follow from it
    // (the copy's root has no parent rectangle yet).
    if (auto* rt = ComponentAs<RectTransform>(*root->_transform)) rt->ApplyStoredPlacement();
    root->SetName(original.Name() + "(Clone)");
    root->RefreshHierarchy(nullptr);
    Engine::Current().TrackTemplate(*root);
    return root;
  }

  std::shared_ptr<EngineObject> Map(EngineObject* source) override {
    if (!source) return nullptr;
    if (EngineObject* copy = Find(source)) return copy->shared_from_this();
    return source->shared_from_this();
  }
  bool Counterpart(EngineObject* source, EngineObject*& copy) override {
    copy = source ? Find(source) : nullptr;
    return true;
  }

 private:
  // Copies are made on the main thread only.
  static std::unique_ptr<Scratch>& Spare() {
    static std::unique_ptr<Scratch> spare;
    return spare;
  }
  static std::unique_ptr<Scratch> TakeScratch() {
    std::unique_ptr<Scratch>& spare = Spare();
    return spare ? std::move(spare) : std::make_unique<Scratch>();
  }

  size_t Slot(const EngineObject* p) const {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ULL >> 20) &
           (_table.size() - 1);
  }
  void Remember(const EngineObject* source, EngineObject* copy) {
    size_t i = Slot(source);
    while (_table[i].source && _table[i].source != source) i = (i + 1) & (_table.size() - 1);
    _table[i] = {source, copy};
  }
  EngineObject* Find(const EngineObject* source) const {
    for (size_t i = Slot(source); _table[i].source; i = (i + 1) & (_table.size() - 1))
      if (_table[i].source == source) return _table[i].copy;
    return nullptr;
  }

  void CopyNode(const SceneObject& src, SceneObject& dst) {
    dst.SetName(src.Name());
    dst._activeSelf = src._activeSelf;
    dst._layer = src._layer;
    dst._tag = src._tag;
    Remember(&src, &dst);
    Pair(*src._transform, *dst._transform);
    for (size_t i = 1; i < src._components.size(); ++i) {
      const Component& c = *src._components[i];
      const ComponentClass& cls = *c._class;
      if (!cls.create)
        throw NotSupportedError("\"" + cls.type->FullName() + "\" cannot be copied: it has no factory.");
      std::shared_ptr<Component> copy = cls.createIn ? cls.createIn(*_block) : cls.create();
      copy->_object = &dst;
      copy->_class = &cls;
      if (cls.isBehaviour)
        static_cast<Behaviour&>(*copy)._enabled = static_cast<const Behaviour&>(c)._enabled;
      Pair(c, *copy);
      dst._components.push_back(std::move(copy));
    }
    if (!src._transform->_children.empty()) {
      dst._transform->_children =
          PartList<std::shared_ptr<SceneObject>>(detail::PartAllocator<std::shared_ptr<SceneObject>>(_block));
      dst._transform->_children.reserve(src._transform->_children.size());
    }
    for (const auto& child : src._transform->_children) {
      std::shared_ptr<SceneObject> copy = NewObject(*child);
      copy->_transform->_parent = dst._transform;
      dst._transform->_children.push_back(copy);
      CopyNode(*child, *copy);
    }
  }
  // The room an object's parts take in a block: each with its shared count, rounded up, and
  // the storage of its component and child lists.
  static size_t PartBytes(size_t size) { return size + 48; }
  static size_t ListBytes(size_t count) {
    return (count * sizeof(std::shared_ptr<void>) + alignof(std::max_align_t) - 1) &
           ~(alignof(std::max_align_t) - 1);
  }
  static size_t ObjectBytes(const SceneObject& o) {
    size_t n = PartBytes(sizeof(SceneObject)) + ListBytes(o._components.size()) +
               ListBytes(o._transform->_children.size());
    for (const auto& c : o._components) n += PartBytes(c->_class->size);
    return n;
  }
  // The block room the subtree needs; `count` grows by its objects and components.
  static size_t Measure(const SceneObject& o, size_t& count) {
    count += 1 + o._components.size();
    size_t n = ObjectBytes(o);
    for (const auto& child : o._transform->_children) n += Measure(*child, count);
    return n;
  }

  // An empty object whose transform is of the source's transform class, its parts (and those
  // CopyNode adds) in the current block. Blocks stay small enough for the heap's ordinary bins.
  std::shared_ptr<SceneObject> NewObject(const SceneObject& src) {
    constexpr size_t kBlockBytes = CopyBlock::kFullBytes;
    const size_t need = ObjectBytes(src);
    if (!_block || _block->Room() < need) {
      if (_block) _block->Close();
      _block = CopyBlock::Make(std::max(need, std::min(_left, kBlockBytes)));
    }
    _left -= std::min(_left, need);
    const ComponentClass& tc = *src._transform->_class;
    if (!tc.createIn)
      throw NotSupportedError("\"" + tc.type->FullName() + "\" cannot be copied: it has no factory.");
    return std::allocate_shared<SceneObject>(CopyAllocator<SceneObject>(*_block),
                                             std::static_pointer_cast<Transform>(tc.createIn(*_block)), tc,
                                             src._components.size(), _block);
  }
  void Pair(const Component& src, Component& dst) {
    _pairs.emplace_back(&src, &dst);
    Remember(&src, &dst);
  }

  std::unique_ptr<Scratch> _scratch;
  CopyBlock* _block = nullptr;  // the block parts are taken from, held until the next or the end
  size_t _left = 0;             // room the rest of the copy is expected to need
  std::vector<Link>& _table;
  std::vector<std::pair<const Component*, Component*>>& _pairs;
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
  if (pick.IsPlainNull()) throw ArgumentNullError("The Object you want to instantiate is null.");
  const Component& c = *pick;  // throws for a destroyed one
  Cloner cloner;
  std::shared_ptr<SceneObject> copy = CloneAndPlace(c.GetSceneObject(), request, cloner);
  return cloner.Map(const_cast<Component*>(&c));
}

}  // namespace detail

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Transform* parent, bool worldPositionStays) {
  ENGYN_ASSERT_MAIN_THREAD();
  if (original.IsPlainNull()) throw ArgumentNullError("The Object you want to instantiate is null.");
  detail::Cloner cloner;
  return Ref<SceneObject>(detail::CloneAndPlace(*original.Get(), {parent, worldPositionStays}, cloner));
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Vector3& position,
                             const Quaternion& rotation, Transform* parent) {
  ENGYN_ASSERT_MAIN_THREAD();
  if (original.IsPlainNull()) throw ArgumentNullError("The Object you want to instantiate is null.");
  detail::Cloner cloner;
  return Ref<SceneObject>(
      detail::CloneAndPlace(*original.Get(), {parent, true, &position, &rotation}, cloner));
}

}  // namespace Engyn
