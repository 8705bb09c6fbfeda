/*
 * Keeps two process-wide tables keyed by the address of a type record: component classes for
 * lookup, and cast tests that decide whether an object is of a type. Registration fills them and
 * the lookups read them, all under one mutex.
 */
#include "platform/engyn/scene/ComponentClass.hpp"

#include <mutex>
#include <unordered_map>

namespace Engyn {

namespace {
struct Tables {
  std::mutex mutex;
  std::unordered_map<const TypeInfo*, const ComponentClass*> classes;
  std::unordered_map<const TypeInfo*, bool (*)(const EngineObject*)> casters;
};
Tables& All() {
  // Allocated once and never freed, so code running during static destruction still finds the
  // tables.
  static auto* tables = new Tables();
  return *tables;
}
}  // namespace

void detail::RegisterComponentClass(ComponentClass& cls) {
  Tables& t = All();
  std::lock_guard lock(t.mutex);
  t.classes[cls.type] = &cls;
}

void detail::RegisterCaster(const TypeInfo& type, bool (*isInstance)(const EngineObject*)) {
  Tables& t = All();
  std::lock_guard lock(t.mutex);
  t.casters[&type] = isInstance;
}

const ComponentClass* FindComponentClass(const TypeInfo& type) {
  Tables& t = All();
  std::lock_guard lock(t.mutex);
  auto it = t.classes.find(&type);
  return it == t.classes.end() ? nullptr : it->second;
}

bool IsInstanceOf(const TypeInfo& type, const EngineObject* object) {
  if (!object) return false;
  {
    Tables& t = All();
    std::lock_guard lock(t.mutex);
    if (auto it = t.casters.find(&type); it != t.casters.end()) return it->second(object);
  }
  return type.IsInstance(object);
}

}  // namespace Engyn
