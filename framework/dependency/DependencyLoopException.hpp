#pragma once
#include <vector>

#include "framework/dependency/BindingKey.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Dependency {

// A key resolved again while its instance was being created. Keys() holds the key found on the
// loop, then each enclosing creation's key back to the outermost resolve.
class DependencyLoopException : public Engyn::Exception {
 public:
  explicit DependencyLoopException(const BindingKey& key)
      : Engyn::Exception("Detected dependency loop while resolving " + key.ToString()), _keys{key} {}
  DependencyLoopException& FromKey(const BindingKey& key) {
    _keys.push_back(key);
    return *this;
  }
  const std::vector<BindingKey>& Keys() const { return _keys; }

 private:
  std::vector<BindingKey> _keys;
};

}  // namespace Lanternfold::Dependency
