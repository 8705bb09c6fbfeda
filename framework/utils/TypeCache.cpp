/*
 * Looks types up by name in a map first and asks the registry only on a miss, storing what it
 * finds there.
 */
#include "framework/utils/TypeCache.hpp"

namespace Lanternfold::Utils {

const Engyn::TypeInfo* TypeCache::GetType(std::string_view typeName, std::string_view assemblyName) {
  const Engyn::TypeInfo* type = nullptr;
  return TryGetType(typeName, type, assemblyName) ? type : nullptr;
}

bool TypeCache::TryGetType(std::string_view typeName, const Engyn::TypeInfo*& type,
                           std::string_view assemblyName) {
  auto it = _types.find(std::string(typeName));
  if (it != _types.end()) {
    type = it->second;
    return true;
  }
  return TryStoreType(typeName, type, assemblyName);
}

bool TypeCache::TryStoreType(std::string_view typeName, const Engyn::TypeInfo*& type,
                             std::string_view assemblyName) {
  // Written straight to the caller's pointer, which is therefore null whenever this returns false.
  type = Engyn::TypeRegistry::Find(typeName);
  if (type && !assemblyName.empty() && type->Module() != assemblyName) type = nullptr;
  // Misses are not remembered, so a type registered later can still be found.
  if (!type) return false;
  _types[std::string(typeName)] = type;
  return true;
}

TypeCache& TypeCacheSingleton::GetInstance() {
  // Constructed at the first call and shared by all callers.
  static TypeCache instance;
  return instance;
}

}  // namespace Lanternfold::Utils
