/*
 * Keeps two process-wide tables keyed by an ordered pair of type addresses: remembered answers to
 * "does the first convert to the second", and the descriptor registered for an item type within a
 * collection type. The accessors return bare references, so callers take TypesLock before touching
 * either table, and an entry stays as it was first stored.
 */
#include "framework/pooling/PooledItemType.hpp"

#include <map>
#include <mutex>
#include <utility>

namespace Lanternfold::Pooling::detail {

namespace {
using TypePair = std::pair<const Engyn::TypeInfo*, const Engyn::TypeInfo*>;

// Process-wide and rarely written, so one lock serves collections on any thread.
std::mutex& TypesLock() {
  static std::mutex lock;
  return lock;
}
std::map<TypePair, bool>& Conversions() {
  static std::map<TypePair, bool> conversions;
  return conversions;
}
std::map<TypePair, const void*>& Descriptors() {
  static std::map<TypePair, const void*> descriptors;
  return descriptors;
}
}  // namespace

bool TypeConvertsTo(const Engyn::TypeInfo& from, NullThrower thrower, const Engyn::TypeInfo& to,
                    NullCatcher catcher) {
  TypePair key{&from, &to};
  {
    std::lock_guard guard(TypesLock());
    if (auto it = Conversions().find(key); it != Conversions().end()) return it->second;
  }
  // The probe throws and catches, so it runs outside the lock. Two threads may both probe a new
  // pair; emplace keeps the first answer.
  bool converts = catcher(thrower);
  std::lock_guard guard(TypesLock());
  Conversions().emplace(key, converts);
  return converts;
}

void RegisterItemType(const Engyn::TypeInfo& collection, const Engyn::TypeInfo& type,
                      const void* descriptor) {
  std::lock_guard guard(TypesLock());
  Descriptors().emplace(TypePair{&collection, &type}, descriptor);
}

const void* FindItemType(const Engyn::TypeInfo& collection, const Engyn::TypeInfo& type) {
  std::lock_guard guard(TypesLock());
  auto it = Descriptors().find(TypePair{&collection, &type});
  return it == Descriptors().end() ? nullptr : it->second;
}

}  // namespace Lanternfold::Pooling::detail
