/*
 * Keeps one record per type and turns it into a flat member list the first time that list is asked
 * for. Composing walks a probe object, where one can be made, for the serialized fields, adds the
 * described members and listed methods, then appends the base's list, composed the same way. The
 * result is cached and not rebuilt, so a type's base and methods must be recorded before its list
 * is first read. One recursive mutex guards the table; entries are not removed, so lists handed
 * out stay valid after it is released.
 */
#include "platform/engyn/core/Members.hpp"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace Engyn {

namespace {

struct Entry {
  detail::MemberRecord record;
  // Says that composing has begun, not that `members` is filled: the flag is set first and the
  // list is stored last.
  bool composed = false;
  std::vector<MemberInfo> members;
};

struct MemberTable {
  std::recursive_mutex mutex;  // composing a list composes its base's under the same lock
  std::unordered_map<const TypeInfo*, std::unique_ptr<Entry>> byType;
};
MemberTable& Table() {
  static auto* table = new MemberTable();
  return *table;
}

const std::vector<MemberInfo>& Empty() {
  static const auto* empty = new std::vector<MemberInfo>();
  return *empty;
}

// The fields a walk lists: names, kinds and access, without keeping the object.
struct Lister final : FieldVisitor {
  struct Item {
    std::string name;
    const FieldOps* ops;
    Access access;
  };
  std::vector<Item> items;
  void Field(const FieldRef& f) override { items.push_back({std::string(f.name), f.ops, f.access}); }
};

// One field of a walk, found by name.
struct Finder final : FieldVisitor {
  explicit Finder(std::string_view n) : name(n) {}
  std::string_view name;
  void* ptr = nullptr;
  const FieldOps* ops = nullptr;
  void Field(const FieldRef& f) override {
    if (!ptr && f.name == name) {
      ptr = f.ptr;
      ops = f.ops;
    }
  }
};

// The accessors keep the walk and the name rather than an address, since the probe the item came
// from is gone by the time they run: each call walks the object it is given to find the field
// there.
MemberInfo SerializedField(const detail::MemberRecord& r, const Lister::Item& item) {
  MemberInfo m;
  m.name = item.name;
  m.kind = MemberKind::Field;
  m.access = item.access;
  m.serialized = true;
  m.declaringType = r.type;
  m.type = &item.ops->valueType();
  for (const auto& [field, annotations] : r.fieldAnnotations)
    if (field == item.name) m.annotations.insert(m.annotations.end(), annotations.begin(), annotations.end());
  FieldsFn fields = r.fields;
  std::string name = item.name;
  if (item.ops->toAny)
    m.get = [fields, name](void* self) {
      Finder f(name);
      fields(self, f);
      return f.ptr && f.ops->toAny ? f.ops->toAny(f.ptr) : std::any();
    };
  if (item.ops->fromAny)
    m.set = [fields, name](void* self, const std::any& v) {
      Finder f(name);
      fields(self, f);
      return f.ptr && f.ops->fromAny && f.ops->fromAny(f.ptr, v);
    };
  return m;
}

MemberInfo ListedMethod(const TypeInfo& type, const MethodInfo& method) {
  MemberInfo m;
  m.name = method.name;
  m.kind = MemberKind::Method;
  m.access = method.access;
  m.isStatic = method.isStatic;
  m.declaringType = &type;
  m.type = method.result;
  m.parameters = method.parameters;
  m.annotations = method.annotations;
  m.call = method.call;
  return m;
}

bool SameMethod(const MemberInfo& a, const MemberInfo& b) {
  return a.kind == MemberKind::Method && b.kind == MemberKind::Method && a.name == b.name &&
         a.parameters == b.parameters;
}

// A base member seen through a pointer to the derived type.
MemberInfo Inherited(const MemberInfo& base, void* (*upcast)(void*)) {
  MemberInfo m = base;
  m.inherited = true;
  // Static members ignore `self`, so their functions need no upcast. The other wrappers nest: with
  // C derived from B and B from A, a property of A in C's list goes from C* to B*, then from B* to
  // A*.
  if (base.isStatic) return m;
  if (base.get) m.get = [g = base.get, upcast](void* self) { return g(upcast(self)); };
  if (base.set) m.set = [s = base.set, upcast](void* self, const std::any& v) { return s(upcast(self), v); };
  if (base.call)
    m.call = [c = base.call, upcast](void* self, std::span<std::any> args) { return c(upcast(self), args); };
  return m;
}

const std::vector<MemberInfo>& Compose(Entry& e);

// The caller holds the table's mutex. A null base and an unrecorded type both give the shared
// empty list, so a base chain ends without a special case.
const std::vector<MemberInfo>& ListOf(const TypeInfo* type) {
  if (!type) return Empty();
  MemberTable& t = Table();
  auto it = t.byType.find(type);
  return it == t.byType.end() ? Empty() : Compose(*it->second);
}

const std::vector<MemberInfo>& Compose(Entry& e) {
  if (e.composed) return e.members;
  e.composed = true;  // a cycle through a broken base chain ends here
  const detail::MemberRecord& r = e.record;
  const std::vector<MemberInfo>& baseList = ListOf(r.base);

  // The walk's fields, split into this type's own and the base's by the base's own walk.
  Lister all, ofBase;
  if (r.prototype && r.fields) {
    std::shared_ptr<void> probe = r.prototype();
    r.fields(probe.get(), all);
    if (r.baseFields && r.upcast) r.baseFields(r.upcast(probe.get()), ofBase);
  }
  auto inBase = [&](const std::string& name) {
    return std::any_of(ofBase.items.begin(), ofBase.items.end(),
                       [&](const auto& i) { return i.name == name; });
  };

  std::vector<MemberInfo> own;
  for (const auto& item : all.items)
    if (!inBase(item.name)) own.push_back(SerializedField(r, item));
  // Two passes put fields before properties whatever order they were described in: Width
  // (property), _openCount (field) comes out as _openCount, Width.
  for (const MemberInfo& m : r.described)
    if (m.kind == MemberKind::Field) own.push_back(m);
  for (const MemberInfo& m : r.described)
    if (m.kind == MemberKind::Property) own.push_back(m);
  for (const MethodInfo& method : ListedMethods(*r.type)) {
    MemberInfo m = ListedMethod(*r.type, method);
    // A base method listed again under this type stays the base's.
    bool fromBase =
        method.declaringType && method.declaringType != r.type &&
        std::any_of(baseList.begin(), baseList.end(), [&](const MemberInfo& b) { return SameMethod(b, m); });
    if (!fromBase) {
      // A pointer to an inherited method names the class that defines it. If the base does not
      // list that method, it is an own entry here but still reports that class.
      if (method.declaringType) m.declaringType = method.declaringType;
      own.push_back(std::move(m));
    }
  }

  std::vector<MemberInfo> members = std::move(own);
  // Inherited serialized fields go through this type's walk, which lists them too; a base
  // that could not be probed (abstract) still gets them listed this way.
  for (const auto& item : all.items) {
    if (!inBase(item.name)) continue;
    MemberInfo m = SerializedField(r, item);
    m.inherited = true;
    m.declaringType = r.base;
    // The base's entry knows which class declared the field and how it is annotated; without this
    // a field from two levels up would be credited to the direct base.
    for (const MemberInfo& b : baseList)
      if (b.serialized && b.name == item.name) {
        m.declaringType = b.declaringType;
        m.annotations = b.annotations;
        break;
      }
    members.push_back(std::move(m));
  }
  // With a prototype the inherited serialized fields come from the walk above, so taking them from
  // the base's list too would list them twice. Without one `all` is empty and this is their only
  // way in.
  for (const MemberInfo& b : baseList)
    if (!b.serialized || !r.prototype) members.push_back(Inherited(b, r.upcast));
  e.members = std::move(members);
  return e.members;
}

}  // namespace

bool detail::HasMemberRecord(const TypeInfo& type) {
  MemberTable& t = Table();
  std::lock_guard lock(t.mutex);
  return t.byType.count(&type) > 0;
}

void detail::SetMemberRecord(MemberRecord record) {
  MemberTable& t = Table();
  std::lock_guard lock(t.mutex);
  const TypeInfo* type = record.type;
  auto& slot = t.byType[type];
  if (slot) return;  // the first record stays: lists handed out point into it
  slot = std::make_unique<Entry>();
  slot->record = std::move(record);
}

const std::vector<MemberInfo>& Members(const TypeInfo& type) {
  MemberTable& t = Table();
  std::lock_guard lock(t.mutex);
  return ListOf(&type);
}

// Own members come before inherited ones, so a type's own member is found ahead of an inherited
// one of the same name. The pointer leads into the cached list.
const MemberInfo* FindMember(const TypeInfo& type, MemberKind kind, std::string_view name,
                             bool (*accept)(const MemberInfo&)) {
  for (const MemberInfo& m : Members(type))
    if (m.kind == kind && m.name == name && (!accept || accept(m))) return &m;
  return nullptr;
}

}  // namespace Engyn
