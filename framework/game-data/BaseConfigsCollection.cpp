/*
 * Finds the fields of an object that hold configurations or lists of them, and replaces their
 * contents with copies. A walk records the fields, is cut into class levels with the counters
 * stored at registration, and is then filtered by declared type; the copying works on that
 * filtered result. The counter table is shared by all collections and guarded by its mutex.
 */
#include "framework/game-data/BaseConfigsCollection.hpp"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "framework/game-data/BaseConfig.hpp"
#include "framework/game-data/ListBaseConfig.hpp"

namespace Lanternfold::GameData {

namespace {

struct WalkCounters {
  std::mutex mutex;
  std::unordered_map<const Engyn::TypeInfo*, size_t (*)(BaseConfigsCollection&)> byType;
};
WalkCounters& Counters() {
  // Allocated once and never freed, so the table outlives static objects that might still use it
  // during shutdown.
  static auto* counters = new WalkCounters();
  return *counters;
}

class Recorder final : public Engyn::FieldVisitor {
 public:
  explicit Recorder(std::vector<Engyn::FieldRef>& out) : _out(out) {}
  void Field(const Engyn::FieldRef& f) override { _out.push_back(f); }

 private:
  std::vector<Engyn::FieldRef>& _out;
};

bool IsProperSubclass(const Engyn::TypeInfo& type, const Engyn::TypeInfo& base) {
  // Starts at the base, so a type does not count as a subclass of itself.
  for (const Engyn::TypeInfo* b = type.Base(); b; b = b->Base())
    if (*b == base) return true;
  return false;
}

}  // namespace

void BaseConfigsCollection::SetWalkCounter(const Engyn::TypeInfo& type, WalkCounter counter) {
  WalkCounters& c = Counters();
  std::lock_guard lock(c.mutex);
  c.byType[&type] = counter;
}

std::vector<Engyn::FieldRef> BaseConfigsCollection::FieldsByLevel() {
  std::vector<Engyn::FieldRef> all;
  Recorder recorder(all);
  if (!Engyn::VisitFields(*this, recorder)) return all;

  // Each class's walk is its base's walk followed by its own fields, so the walk lengths of the
  // classes up the chain mark where each level begins.
  std::vector<size_t> ends{all.size()};
  {
    WalkCounters& c = Counters();
    std::lock_guard lock(c.mutex);
    // If the whole walk has 7 fields and the base class counts 4, ends becomes {7, 4} and then {7,
    // 4, 0}: fields 4 to 6 are output first, then 0 to 3. A class that adds no fields, or has no
    // counter, sets no boundary. The lock is held while counters run, so nothing they reach may
    // register a type or start another walk by level.
    for (const Engyn::TypeInfo* t = GetType().Base(); t; t = t->Base()) {
      auto it = c.byType.find(t);
      if (it == c.byType.end()) continue;
      const size_t end = it->second(*this);
      if (end < ends.back()) ends.push_back(end);
    }
  }
  ends.push_back(0);

  std::vector<Engyn::FieldRef> ordered;
  ordered.reserve(all.size());
  for (size_t level = 0; level + 1 < ends.size(); ++level)
    ordered.insert(ordered.end(), all.begin() + static_cast<ptrdiff_t>(ends[level + 1]),
                   all.begin() + static_cast<ptrdiff_t>(ends[level]));
  return ordered;
}

std::vector<Engyn::FieldRef> BaseConfigsCollection::FieldsOfType(const Engyn::TypeInfo& type) {
  const bool lists = type == Engyn::TypeOf<ListBaseConfig<>>();
  std::vector<Engyn::FieldRef> out;
  for (const auto& f : FieldsByLevel()) {
    // The declared target decides, not the object held, so a field that is currently null is kept
    // too.
    if (lists ? FieldList(f) != nullptr
              : f.ops->kind == Engyn::FieldKind::Ref && IsProperSubclass(f.ops->refTarget(), type))
      out.push_back(f);
  }
  return out;
}

std::vector<Engyn::FieldRef> BaseConfigsCollection::GetConfigFields() {
  return GetFieldsOfType<BaseConfig>();
}

std::vector<Engyn::FieldRef> BaseConfigsCollection::GetConfigsListFields() {
  return GetFieldsOfType<ListBaseConfig<>>();
}

Engyn::EngineObject* BaseConfigsCollection::FieldObject(const Engyn::FieldRef& field) {
  return field.ops->kind == Engyn::FieldKind::Ref ? field.ops->getRef(field.ptr) : nullptr;
}

ListBaseConfig<>* BaseConfigsCollection::FieldList(const Engyn::FieldRef& field) {
  if (field.ops->kind != Engyn::FieldKind::Struct) return nullptr;
  detail::ListFieldProbe probe;
  field.ops->visit(field.ptr, probe);
  return probe.list;
}

void BaseConfigsCollection::InstantiateAllConfigs() {
  std::vector<Copying> path;
  InstantiateAllConfigs(path);
}

void BaseConfigsCollection::InstantiateAllConfigs(std::vector<Copying>& path) {
  for (const auto& field : GetConfigFields()) {
    auto* config = dynamic_cast<BaseConfig*>(FieldObject(field));
    if (!config || config->IsDestroyed()) continue;
    // The path holds only the configurations being copied at this moment. If A holds B and B
    // refers back to A, the copy of B is pointed at the copy of A. Two sibling fields sharing one
    // configuration get a copy each, because the first is popped before the second is reached.
    auto ancestor =
        std::find_if(path.begin(), path.end(), [&](const Copying& c) { return c.original == config; });
    if (ancestor != path.end()) {
      field.ops->setRef(field.ptr, ancestor->copy.Owner());
      continue;
    }
    Engyn::Ref<BaseConfig> copy = Engyn::Instantiate(Engyn::Ref<BaseConfig>(config));
    field.ops->setRef(field.ptr, copy.Owner());
    path.push_back({config, copy});
    static_cast<BaseConfigsCollection&>(*copy).InstantiateAllConfigs(path);
    path.pop_back();
  }
  for (const auto& field : GetConfigsListFields()) FieldList(field)->CloneItems();
}

}  // namespace Lanternfold::GameData
