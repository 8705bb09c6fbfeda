#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

namespace detail {
// True when the resources index has a file at `path`, of any kind; nothing is read.
bool ResourceExists(std::string_view path);
// The object at the resource `path` a reference to `want` picks, loaded through Resources (so
// the same instance an eager reference holds). Throws SerializationError, `where` (the file and
// JSON path the reference was read at) first, as the eager read would have said it.
std::shared_ptr<EngineObject> ResolveResourceRef(const std::string& path, const std::string& where,
                                                 const TypeInfo& want, Resources::Accept accept);
}  // namespace detail

// A reference to a resource that is read when first used, not with the file that names it: a
// template field that holds "res:path" keeps the path (the read checks only that the resource
// exists) and Get() loads it. Set from a Ref, it holds that object. Copies (Instantiate) keep it
// as it is, resolved or not; the destroy scrub lets go of both.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  AssetRef(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> AssetRef(Ref<U> resolved) : _ref(std::move(resolved)) {}

  // The object, loaded the first time; none when none was set. Throws SerializationError when the
  // resource holds no T or does not load (and stays unresolved).
  const Ref<T>& Get() const {
    if (!_path.empty()) {
      _ref = Ref<T>::FromObject(detail::ResolveResourceRef(
          _path, _where, TypeOf<T>(),
          [](const EngineObject* o) { return dynamic_cast<const T*>(o) != nullptr; }));
      _path.clear();
      _where.clear();
    }
    return _ref;
  }
  // Resolves it now, so the first use does not pay for the read.
  void Preload() const { (void)Get(); }

  // Waiting for its first Get.
  bool IsPending() const { return !_path.empty(); }
  // The resource a pending reference names ("" otherwise).
  const std::string& PendingPath() const { return _path; }
  // Set to nothing: neither a resource nor an object.
  bool IsPlainNull() const { return _path.empty() && _ref.IsPlainNull(); }
  void Reset() {
    _path.clear();
    _where.clear();
    _ref.Reset();
  }

 private:
  friend struct FieldTraits<AssetRef<T>>;

  mutable std::string _path;   // the resource until resolved
  mutable std::string _where;  // where it was read, for the load's messages
  mutable Ref<T> _ref;
};

// A Ref field to the data files and the copier; its `visit` walks a pending reference's "path"
// and "where" texts, which is how the reader tells it from an eager Ref and fills it in.
template <class T>
struct FieldTraits<AssetRef<T>> {
  static bool SetRef(void* p, const std::shared_ptr<EngineObject>& o) {
    auto& r = *static_cast<AssetRef<T>*>(p);
    if (!o) {
      r.Reset();
      return true;
    }
    Ref<T> next = Ref<T>::FromObject(o);
    if (next.IsPlainNull()) return false;
    r.Reset();
    r._ref = std::move(next);
    return true;
  }
  static void CopyRef(void* d, const void* s, RefRemapper& remap) {
    const auto& from = *static_cast<const AssetRef<T>*>(s);
    auto& to = *static_cast<AssetRef<T>*>(d);
    to._path = from._path;
    to._where = from._where;
    FieldTraits<Ref<T>>::CopyRef(&to._ref, &from._ref, remap);
  }
  static constexpr FieldOps Ops() {
    FieldOps ops{FieldKind::Ref, &TypeOf<AssetRef<T>>, true, detail::AssignOf<AssetRef<T>>()};
    ops.refTarget = &TypeOf<T>;
    ops.getRef = [](const void* p) { return static_cast<const AssetRef<T>*>(p)->_ref.Target(); };
    ops.setRef = &SetRef;
    ops.copyRef = &CopyRef;
    ops.visit = [](void* p, FieldVisitor& v) {
      auto& r = *static_cast<AssetRef<T>*>(p);
      v("path", r._path);
      v("where", r._where);
    };
    return ops;
  }
};

}  // namespace Engyn
