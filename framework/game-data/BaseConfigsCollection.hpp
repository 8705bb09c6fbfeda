#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::GameData {

class BaseConfig;
template <class T>
class ListBaseConfig;

// A configuration asset whose stored fields may hold configurations (Ref<C> with C a kind of
// BaseConfig) and lists of them (fields of a ListBaseConfig<C> kind).
//
// Every collection type is registered with Register<T>() rather than Engyn::RegisterType<T>():
// besides the factory and fields it records where the type's own fields begin, so field walks can
// go most derived class first. A type registered otherwise still works, its fields then counted
// with those of its base.
class BaseConfigsCollection : public Engyn::ScriptableObject {
  ENGYN_TYPE(BaseConfigsCollection, (Engyn::ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  template <class T>
  static const Engyn::TypeInfo& Register(Engyn::TypeRegistry& registry, std::string module = {}) {
    const Engyn::TypeInfo& type = Engyn::RegisterType<T>(registry, std::move(module));
    SetWalkCounter(type, &CountWalk<T>);
    return type;
  }

  // The stored fields of this object's class, then of each base class in turn, whose declared
  // type is a proper subclass of T: Ref<C> fields for an engine object kind T, list fields for
  // ListBaseConfig<>. A field declared exactly as Ref<T> is not kept.
  template <class T>
  std::vector<Engyn::FieldRef> GetFieldsOfType() {
    return FieldsOfType(Engyn::TypeOf<T>());
  }
  std::vector<Engyn::FieldRef> GetConfigFields();
  std::vector<Engyn::FieldRef> GetConfigsListFields();

  // The object a Ref field holds (destroyed ones included), or null.
  static Engyn::EngineObject* FieldObject(const Engyn::FieldRef& field);
  // The list a list field holds, or null for a field of another kind.
  static ListBaseConfig<void>* FieldList(const Engyn::FieldRef& field);

  // Replaces every configuration the fields hold with a copy (copying its own tree in turn) and
  // copies the items of every list, so edits never reach the shared assets. A configuration that
  // refers back to one being copied gets that copy, so a cycle ends instead of recursing forever.
  void InstantiateAllConfigs();

 protected:
  BaseConfigsCollection() = default;

 private:
  using WalkCounter = size_t (*)(BaseConfigsCollection&);
  struct Copying {
    const Engyn::EngineObject* original;
    Engyn::Ref<BaseConfig> copy;
  };

  class FieldCounter final : public Engyn::FieldVisitor {
   public:
    void Field(const Engyn::FieldRef&) override { ++count; }
    size_t count = 0;
  };
  template <class T>
  static size_t CountWalk(BaseConfigsCollection& c) {
    FieldCounter counter;
    Engyn::TypeAccess::VisitFields<T>(static_cast<T*>(&c), counter);
    return counter.count;
  }
  static void SetWalkCounter(const Engyn::TypeInfo& type, WalkCounter counter);

  std::vector<Engyn::FieldRef> FieldsOfType(const Engyn::TypeInfo& type);
  // This object's fields, most derived class first.
  std::vector<Engyn::FieldRef> FieldsByLevel();
  void InstantiateAllConfigs(std::vector<Copying>& path);
};

}  // namespace Lanternfold::GameData
