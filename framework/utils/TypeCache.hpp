#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Utils {

// Registered types by name, remembered once found. The "assembly" of a type is the module
// it was registered with. Main thread only.
class TypeCache {
 public:
  const Engyn::TypeInfo* GetType(std::string_view typeName, std::string_view assemblyName = {});
  [[nodiscard]] bool TryGetType(std::string_view typeName, const Engyn::TypeInfo*& type,
                                std::string_view assemblyName = {});
  [[nodiscard]] bool TryStoreType(std::string_view typeName, const Engyn::TypeInfo*& type,
                                  std::string_view assemblyName);
  void Clear() { _types.clear(); }

 private:
  std::unordered_map<std::string, const Engyn::TypeInfo*> _types;
};

class TypeCacheSingleton {
 public:
  static TypeCache& GetInstance();
};

}  // namespace Lanternfold::Utils
