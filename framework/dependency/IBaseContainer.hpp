#pragma once
#include <optional>
#include <string>

#include "framework/dependency/BindingKey.hpp"

namespace Lanternfold::Dependency {

class IBaseContainer {
 public:
  virtual ~IBaseContainer() = default;
  // True once any binding was added for the key.
  virtual bool HasBinding(const BindingKey& key) const = 0;

  template <class T>
  bool HasBinding(std::optional<std::string> tag = std::nullopt) const {
    return HasBinding(BindingKey::Create<T>(std::move(tag)));
  }
};

}  // namespace Lanternfold::Dependency
