/*
 * Copies and clears the listed fields of objects through their FieldOps tables. A copy records the
 * source's fields, then walks the destination in step with them or writes at the same offsets; a
 * prepared plan skips the walks altogether. Except for plain byte blocks, each route ends in
 * CopyValue, which sends references through the caller's remapper. Nested structs lead from
 * CopyValue back into CopyFields, so recordings can be open at several depths on one thread.
 */
#include "platform/engyn/core/Fields.hpp"

#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>

#include "platform/engyn/core/PersistentEvent.hpp"

namespace Engyn {

namespace {
class Recorder final : public FieldVisitor {
 public:
  FieldWalk Walk() const override { return FieldWalk::Store; }
  explicit Recorder(std::vector<FieldRef>& out) : _out(out) {}
  void Field(const FieldRef& f) override { _out.push_back(f); }

 private:
  std::vector<FieldRef>& _out;
};

void CopyValue(void* d, void* s, const FieldOps& ops, RefRemapper& remap);

// Walks the destination's fields in step with the recorded source fields.
class Applier final : public FieldVisitor {
 public:
  FieldWalk Walk() const override { return FieldWalk::Restore; }
  Applier(const std::vector<FieldRef>& src, RefRemapper& remap) : _src(src), _remap(remap) {}
  void Field(const FieldRef& d) override {
    // Pairing goes by position, not by name. Destination fields beyond the recorded ones keep
    // their values.
    if (_next >= _src.size()) return;
    const FieldRef& s = _src[_next++];
    // Each field type has one ops table, so equal pointers mean equal types. A mismatched pair is
    // skipped but still uses up its source field.
    if (s.ops == d.ops) CopyValue(d.ptr, s.ptr, *d.ops, _remap);
  }

 private:
  const std::vector<FieldRef>& _src;
  RefRemapper& _remap;
  size_t _next = 0;
};

void CopyValue(void* d, void* s, const FieldOps& ops, RefRemapper& remap) {
  // A std::vector<int32_t> is assigned whole here. Structs always have hasRefs set, so they go on
  // to their own field walk, where their store and restore hooks run.
  if (!ops.hasRefs) {
    ops.assign(d, s);
    return;
  }
  switch (ops.kind) {
    case FieldKind::Ref:
      if (ops.copyRef)
        ops.copyRef(d, s, remap);
      else
        ops.setRef(d, remap.Map(ops.getRef(s)));
      break;
    case FieldKind::List: {
      size_t n = ops.size(s);
      // Sizing comes first because at() needs existing elements; those already there are
      // overwritten in place.
      ops.resize(d, n);
      for (size_t i = 0; i < n; ++i) CopyValue(ops.at(d, i), ops.at(s, i), *ops.element, remap);
      break;
    }
    case FieldKind::Struct:
      CopyFields(d, s, ops.visit, remap);
      break;
    case FieldKind::PersistentEvent: {
      // The calls only; a fresh copy has no listeners of its own.
      const auto& from = *ops.persistentCalls(s);
      auto& to = *ops.persistentCalls(d);
      to.clear();
      for (const PersistentCall& c : from)
        to.push_back(PersistentCall{remap.Map(c.target.get()), c.method, c.argument});
      break;
    }
    default:
      ops.assign(d, s);
      break;
  }
}

void ClearValue(void* p, const FieldOps& ops);

// Keeps the default walk kind, Other, so clearing runs no store or restore hooks.
class Clearer final : public FieldVisitor {
 public:
  void Field(const FieldRef& f) override { ClearValue(f.ptr, *f.ops); }
};

void ClearValue(void* p, const FieldOps& ops) {
  if (!ops.hasRefs) return;
  switch (ops.kind) {
    case FieldKind::Ref:
      ops.setRef(p, nullptr);
      break;
    case FieldKind::List:
      // The list keeps its length; only the references inside its elements are cleared.
      for (size_t i = 0, n = ops.size(p); i < n; ++i) ClearValue(ops.at(p, i), *ops.element);
      break;
    case FieldKind::Struct:
      ClearRefFields(p, ops.visit);
      break;
    case FieldKind::PersistentEvent:
      // The stored calls stay in the list without a target, while the runtime listeners are
      // dropped.
      for (PersistentCall& c : *ops.persistentCalls(p)) c.target.reset();
      ops.clearRuntime(p);
      break;
    default:
      break;
  }
}
}  // namespace

namespace {
// The source's fields, one list per nesting depth (structs copy their fields inside a copy),
// kept between calls: a copy of a tree records every component, and growing a fresh list each
// time was most of its allocations.
struct RecordLists {
  // A deque, since adding a list for a deeper level must not move the lists that outer scopes
  // still point to.
  std::deque<std::vector<FieldRef>> lists;
  size_t depth = 0;
};
thread_local RecordLists t_records;

class ScopedRecord {
 public:
  ScopedRecord() {
    if (t_records.depth == t_records.lists.size()) t_records.lists.emplace_back();
    _list = &t_records.lists[t_records.depth++];
  }
  ~ScopedRecord() {
    // clear() keeps the capacity for the next recording at this depth. Scopes must end in reverse
    // order of their creation for the depth to stay right.
    _list->clear();
    --t_records.depth;
  }
  ScopedRecord(const ScopedRecord&) = delete;
  ScopedRecord& operator=(const ScopedRecord&) = delete;
  std::vector<FieldRef>& List() { return *_list; }

 private:
  std::vector<FieldRef>* _list;
};
}  // namespace

void CopyFields(void* dst, const void* src, FieldsFn fields, RefRemapper& remap) {
  if (!fields) return;
  ScopedRecord record;
  std::vector<FieldRef>& recorded = record.List();
  Recorder recorder(recorded);
  fields(const_cast<void*>(src), recorder);
  Applier applier(recorded, remap);
  fields(dst, applier);
}

void CopyFields(void* dst, const void* src, FieldsFn fields, RefRemapper& remap, size_t size) {
  if (!fields) return;
  ScopedRecord record;
  std::vector<FieldRef>& recorded = record.List();
  Recorder recorder(recorded);
  fields(const_cast<void*>(src), recorder);
  const auto* from = static_cast<const char*>(src);
  // Nothing is written until a field has proved to lie outside or all have passed, so the fallback
  // starts on an untouched destination. With a size of 64, offset 63 is inside and offset 64 is
  // not.
  for (const FieldRef& f : recorded) {
    const auto* at = static_cast<const char*>(f.ptr);
    if (at < from || at >= from + size) {
      Applier applier(recorded, remap);
      fields(dst, applier);
      return;
    }
  }
  auto* to = static_cast<char*>(dst);
  for (const FieldRef& f : recorded)
    CopyValue(to + (static_cast<const char*>(f.ptr) - from), f.ptr, *f.ops, remap);
}

bool MakeFieldCopyPlan(const void* sample, FieldsFn fields, size_t size, FieldCopyPlan& plan) {
  plan.steps.clear();
  if (!fields) return true;
  ScopedRecord record;
  std::vector<FieldRef>& recorded = record.List();
  Recorder recorder(recorded);
  fields(const_cast<void*>(sample), recorder);
  const auto* from = static_cast<const char*>(sample);
  for (const FieldRef& f : recorded) {
    const auto* at = static_cast<const char*>(f.ptr);
    // A plain field must fit whole inside the object. Other fields have plainBytes 0, so only
    // their first byte is checked.
    if (at < from || at + std::max<size_t>(f.ops->plainBytes, 1) > from + size) {
      plan.steps.clear();
      return false;
    }
    const auto offset = static_cast<uint32_t>(at - from);
    const uint32_t bytes = f.ops->plainBytes;
    // Only a field listed directly after its neighbour in memory joins the block. Floats at
    // offsets 8 and 12 become one step of 8 bytes at 8; a float at 20 starts a new step, as the
    // block ends at 16.
    if (bytes && !plan.steps.empty() && !plan.steps.back().ops &&
        plan.steps.back().offset + plan.steps.back().bytes == offset) {
      plan.steps.back().bytes += bytes;  // right after the block before it: one copy
      continue;
    }
    plan.steps.push_back(bytes ? FieldCopyPlan::Step{offset, bytes, nullptr}
                               : FieldCopyPlan::Step{offset, 0, f.ops});
  }
  return true;
}

void CopyFields(void* dst, const void* src, const FieldCopyPlan& plan, RefRemapper& remap) {
  auto* to = static_cast<char*>(dst);
  const auto* from = static_cast<const char*>(src);
  for (const FieldCopyPlan::Step& s : plan.steps) {
    // Null ops mark a block of plain bytes, which needs no remapping.
    if (!s.ops)
      std::memcpy(to + s.offset, from + s.offset, s.bytes);
    else
      CopyValue(to + s.offset, const_cast<char*>(from) + s.offset, *s.ops, remap);
  }
}

void ClearRefFields(void* object, const FieldCopyPlan& plan) {
  auto* at = static_cast<char*>(object);
  // Byte blocks hold no references, so they are passed over.
  for (const FieldCopyPlan::Step& s : plan.steps)
    if (s.ops && s.ops->hasRefs) ClearValue(at + s.offset, *s.ops);
}

void ClearRefFields(void* object, FieldsFn fields) {
  if (!fields) return;
  Clearer clearer;
  fields(object, clearer);
}

}  // namespace Engyn
