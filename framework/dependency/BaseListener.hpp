#pragma once
#include <optional>
#include <string>

#include "framework/dependency/BindingKey.hpp"
#include "framework/dependency/IResolutionContainer.hpp"

namespace Lanternfold::Dependency {

class BaseListener {
 public:
  virtual ~BaseListener() = default;

  // Once the listened instances exist, resolve (T, tag) too (to create it eagerly).
  template <class T>
  BaseListener& ThenResolve(std::optional<std::string> tag = std::nullopt) {
    _resolve = BindingKey::Create<T>(std::move(tag));
    return *this;
  }

 protected:
  void Trigger(IResolutionContainer& container) {
    if (_resolve.Type) container.Resolve(_resolve);
  }

 private:
  BindingKey _resolve;
};

}  // namespace Lanternfold::Dependency
