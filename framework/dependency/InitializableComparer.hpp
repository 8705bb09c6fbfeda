#pragma once
#include <cstddef>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "framework/dependency/IInitializable.hpp"

namespace Lanternfold::Dependency {

// Identity of initializables: equal only when the same object; hashed by the runtime type.
struct InitializableComparer {
  bool operator()(const std::shared_ptr<IInitializable>& a, const std::shared_ptr<IInitializable>& b) const {
    return a.get() == b.get();
  }
  size_t operator()(const std::shared_ptr<IInitializable>& a) const {
    return a ? std::hash<std::type_index>()(std::type_index(typeid(*a))) : 0;
  }
};

}  // namespace Lanternfold::Dependency
