#pragma once
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Dependency {

// A required member still empty after injection.
class MissingDependencyException : public Engyn::Exception {
 public:
  MissingDependencyException(const Engyn::TypeInfo& type, const Engyn::Object& instance)
      : Engyn::Exception("Missing dependency " + type.FullName() + " for " + instance.ToString()) {}
};

}  // namespace Lanternfold::Dependency
