#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Dependency {

// A service type and an optional tag. No tag and the tag "" are different keys.
struct BindingKey {
  const Engyn::TypeInfo* Type = nullptr;
  std::optional<std::string> Tag;

  [[nodiscard]] static BindingKey Create(const Engyn::TypeInfo& type,
                                         std::optional<std::string> tag = std::nullopt) {
    return BindingKey{&type, std::move(tag)};
  }
  template <class T>
  [[nodiscard]] static BindingKey Create(std::optional<std::string> tag = std::nullopt) {
    return BindingKey{&Engyn::TypeOf<T>(), std::move(tag)};
  }

  bool operator==(const BindingKey& o) const { return Type == o.Type && Tag == o.Tag; }
  size_t Hash() const {
    size_t h = Type ? std::hash<const void*>()(Type) : 0;
    if (Tag) h ^= std::hash<std::string>()(*Tag);
    return h;
  }
  // "[BindingKey {0} {1}]": the type's full name and the tag (empty when none).
  std::string ToString() const;
};

// Equality and hash of keys for the container's tables.
struct BindingKeyComparer {
  size_t operator()(const BindingKey& key) const { return key.Hash(); }
  bool operator()(const BindingKey& a, const BindingKey& b) const { return a == b; }
};

}  // namespace Lanternfold::Dependency
