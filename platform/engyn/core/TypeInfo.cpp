/*
 * Makes one TypeInfo for each C++ type and keeps a registry that finds types by name. InternType
 * first probes a table that needs no lock, then falls back to a map under the mutex, which owns
 * the objects, and publishes the result in the table. Registration is a separate step: a type that
 * was only interned has a TypeInfo but is not found by name. Both singletons last as long as the
 * process, so the pointers handed out stay valid.
 */
#include "platform/engyn/core/TypeInfo.hpp"

#include <cxxabi.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <unordered_map>

namespace Engyn {

namespace {
// The mutex guards all four containers. `byIndex` owns the objects and the others point into it,
// which holds because entries are never erased and a rehash moves only the unique_ptr. The mutex
// is not recursive, so TypeOf must not be called while holding it.
struct Types {
  std::mutex mutex;
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byIndex;
  std::vector<const TypeInfo*> registered;
  // std::less<> lets Find search with a string_view without building a string.
  std::map<std::string, const TypeInfo*, std::less<>> byFullName;
  std::map<std::string, const TypeInfo*, std::less<>> byShortName;
};
Types& AllTypes() {
  static Types* types = new Types();  // never destroyed: TypeInfo references outlive statics
  return *types;
}

// Types already made, found without the lock: per-object paths (GetType, type codes) ask for
// the same few classes over and over. Open addressing on the type_info address; slots are
// filled once and never cleared, so an empty slot ends a search. A class that finds no free
// slot nearby is simply looked up under the lock each time.
class KnownTypes {
 public:
  const TypeInfo* Find(const std::type_info& info) const {
    std::type_index index(info);
    // Wrapping with the mask needs kSlots to be a power of two. From slot 4090 the 16 probes cover
    // 4090 to 4095, then 0 to 9.
    for (size_t i = 0, slot = Home(info); i < kProbes; ++i, slot = (slot + 1) & (kSlots - 1)) {
      // Acquire pairs with the release in Add, so a thread that sees the pointer also sees the
      // finished name and index.
      const TypeInfo* t = _slots[slot].load(std::memory_order_acquire);
      if (!t) return nullptr;
      // Compares the index, not the address, since one type may have several type_info objects,
      // for example across shared libraries.
      if (t->Index() == index) return t;
    }
    return nullptr;
  }
  void Add(const std::type_info& info, const TypeInfo* type) {
    for (size_t i = 0, slot = Home(info); i < kProbes; ++i, slot = (slot + 1) & (kSlots - 1)) {
      // Must be reset on each round: a failed exchange overwrites it with the slot's holder, which
      // the next line tests.
      const TypeInfo* expected = nullptr;
      if (_slots[slot].compare_exchange_strong(expected, type, std::memory_order_acq_rel)) return;
      if (expected == type) return;
    }
  }

 private:
  static constexpr size_t kSlots = 4096;
  static constexpr size_t kProbes = 16;
  static size_t Home(const std::type_info& info) {
    auto bits = reinterpret_cast<uintptr_t>(&info);
    // The multiplication comes before the shift, so the slot is bits 32 to 43 of the product.
    return static_cast<size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 32) & (kSlots - 1);
  }
  std::atomic<const TypeInfo*> _slots[kSlots] = {};
};
KnownTypes& Known() {
  static KnownTypes* known = new KnownTypes();
  return *known;
}

std::string LastSegment(const std::string& full) {
  // Last '.' outside template brackets.
  int depth = 0;
  // Stays 0 when there is no dot, giving the whole name. "A.Box<B.C>" cuts at 2 and gives
  // "Box<B.C>", because the inner dot is at depth 1.
  size_t cut = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    char c = full[i];
    if (c == '<')
      ++depth;
    else if (c == '>')
      --depth;
    else if (c == '.' && depth == 0)
      cut = i + 1;
  }
  return full.substr(cut);
}
}  // namespace

// `_name` is cut from the member, as the parameter has been moved from by then. This relies on
// `_fullName` being declared before `_name`.
TypeInfo::TypeInfo(std::type_index index, std::string fullName)
    : _index(index), _fullName(std::move(fullName)), _name(LastSegment(_fullName)) {}

std::string Demangle(const char* mangled) {
  int status = 0;
  // Returns a malloc'ed buffer the caller must free, or null on failure; the mangled name then
  // stands in.
  char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string result = (status == 0 && out) ? out : mangled;
  std::free(out);
  return result;
}

std::string DottedTypeName(std::string_view cpp) {
  std::string out;
  out.reserve(cpp.size());
  for (size_t i = 0; i < cpp.size(); ++i) {
    if (cpp[i] == ':' && i + 1 < cpp.size() && cpp[i + 1] == ':') {
      out += '.';
      ++i;
    } else if (cpp[i] == ' ' && i + 1 < cpp.size() && cpp[i + 1] == '>') {
      continue;  // "A<B<C> >" -> "A<B<C>>"
    } else {
      out += cpp[i];
    }
  }
  // Anonymous namespaces read "(anonymous namespace)."; drop them from names.
  const std::string anon = "(anonymous namespace).";
  // Runs after "::" has become ".", so the pattern ends in a dot. Searching from the start each
  // time removes nested ones too.
  for (size_t p; (p = out.find(anon)) != std::string::npos;) out.erase(p, anon.size());
  return out;
}

TypeInfo& detail::InternType(const std::type_info& info) {
  if (const TypeInfo* known = Known().Find(info)) return const_cast<TypeInfo&>(*known);
  Types& types = AllTypes();
  std::lock_guard lock(types.mutex);
  // Looked up again under the lock: a thread that lost the race finds the slot filled and makes no
  // second TypeInfo.
  auto& slot = types.byIndex[std::type_index(info)];
  if (!slot) slot = std::make_unique<TypeInfo>(std::type_index(info), DottedTypeName(Demangle(info.name())));
  // Also runs for an entry that already existed, so another type_info address of the same type
  // gets its own fast slot.
  Known().Add(info, slot.get());
  return *slot;
}

const TypeInfo& TypeOf(const std::type_info& info) {
  return detail::InternType(info);
}

const TypeInfo& Object::GetType() const {
  // typeid on the object gives its run-time class; inside a constructor that is the class being
  // constructed.
  return TypeOf(typeid(*this));
}
std::string Object::ToString() const {
  return GetType().FullName();
}

void TypeRegistry::Register(const TypeInfo& t) {
  Types& types = AllTypes();
  std::lock_guard lock(types.mutex);
  // The first registration of a full name wins, and a repeat adds nothing to `registered`. When
  // two types share a short name, the later one is found by full name only.
  if (types.byFullName.emplace(t.FullName(), &t).second) types.registered.push_back(&t);
  types.byShortName.emplace(t.Name(), &t);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  Types& types = AllTypes();
  std::lock_guard lock(types.mutex);
  if (auto it = types.byFullName.find(name); it != types.byFullName.end()) return it->second;
  if (auto it = types.byShortName.find(name); it != types.byShortName.end()) return it->second;
  return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  Types& types = AllTypes();
  std::lock_guard lock(types.mutex);
  // A copy in registration order, so the caller can walk it without the lock.
  return types.registered;
}

}  // namespace Engyn
