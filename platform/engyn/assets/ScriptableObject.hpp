#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// A configuration asset: typed data edited outside the program, stored as an .asset.json
// file under the resources and loaded once (every load gives the same, shared instance).
//
// A type becomes loadable by deriving from ScriptableObject, listing its stored fields in
// Fields() and being registered at start-up with RegisterType<T>(registry); the file names it
// in "$type" (full dotted name or short name). OnEnable runs once the fields are read;
// OnDisable when the engine unloads the asset as it goes.
class ScriptableObject : public EngineObject {
  ENGYN_TYPE(ScriptableObject, (EngineObject))
 public:
  // A new asset of T with its construction values, enabled.
  template <class T>
  requires std::is_base_of_v<ScriptableObject, T>
  static Ref<T> Create() {
    auto asset = std::make_shared<T>();
    asset->SetName(TypeOf<T>().Name());
    Enable(*asset);
    return Ref<T>(std::move(asset));
  }

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  // Engine use: runs OnEnable, or OnDisable once for an enabled asset (logged, never thrown).
  static void Enable(ScriptableObject& asset);
  static void Disable(ScriptableObject& asset);
  bool IsEnabled() const { return _enabled; }

 protected:
  // When the asset is loaded, created or copied.
  virtual void OnEnable() {}
  // When the engine unloads it.
  virtual void OnDisable() {}

 private:
  bool _enabled = false;
};

// A copy of an asset: a new object of its run-time type with its stored fields copied
// (references kept), named name + "(Clone)" and enabled. Throws ArgumentNullError for none,
// DestroyedObjectError for a destroyed one and NotSupportedError for a type registered
// without a factory.
Ref<ScriptableObject> InstantiateAsset(const Ref<ScriptableObject>& original);
template <class T>
requires std::is_base_of_v<ScriptableObject, T> Ref<T> Instantiate(const Ref<T>& original) {
  return RefCast<T>(InstantiateAsset(Ref<ScriptableObject>(original)));
}

}  // namespace Engyn
