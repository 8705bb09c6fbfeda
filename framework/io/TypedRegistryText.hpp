#pragma once
#include <concepts>
#include <memory>
#include <string>

#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::IO::detail {

// The text form of a registry value for error messages.
template <class T>
std::string TextOf(const std::shared_ptr<T>& obj) {
  if (!obj) return {};
  if constexpr (std::derived_from<T, Engyn::Object>) {
    return obj->ToString();
  } else {
    return Engyn::TypeOf(typeid(*obj)).FullName();
  }
}

}  // namespace Lanternfold::IO::detail
