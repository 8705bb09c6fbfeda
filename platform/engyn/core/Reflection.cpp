#include "platform/engyn/core/Reflection.hpp"

#include <mutex>
#include <unordered_map>

namespace Engyn {

namespace {
struct FieldTable {
  std::mutex mutex;
  std::unordered_map<const TypeInfo*, FieldsFn> byType;
};
FieldTable& Table() {
  static auto* table = new FieldTable();
  return *table;
}
}  // namespace

void detail::SetFields(const TypeInfo& type, FieldsFn fn) {
  FieldTable& t = Table();
  std::lock_guard lock(t.mutex);
  t.byType[&type] = fn;
}

FieldsFn FieldsOf(const TypeInfo& type) {
  FieldTable& t = Table();
  std::lock_guard lock(t.mutex);
  auto it = t.byType.find(&type);
  return it == t.byType.end() ? nullptr : it->second;
}

bool VisitFields(Object& obj, FieldVisitor& visitor) {
  FieldsFn fn = FieldsOf(obj.GetType());
  if (!fn) return false;
  // The walk was made for the most derived type, so it wants that object's address.
  fn(dynamic_cast<void*>(&obj), visitor);
  return true;
}

}  // namespace Engyn
