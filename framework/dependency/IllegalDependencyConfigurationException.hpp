/*
 * Defines the error for failed member injection, built either from the instance concerned or from
 * a ready message, with an optional inner exception.
 */
#pragma once
#include <exception>
#include <string>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Dependency {

// Member injection of `instance` failed; the cause, if any, is the inner exception.
class IllegalDependencyConfigurationException : public Engyn::Exception {
 public:
  // Only the type's full name goes into the message, so the exception keeps no reference to the
  // instance and can outlive it.
  explicit IllegalDependencyConfigurationException(const Engyn::Object& instance,
                                                   std::exception_ptr inner = nullptr)
      : Engyn::Exception("Illegal dependency configuration for " + instance.GetType().FullName(),
                         std::move(inner)) {}
  explicit IllegalDependencyConfigurationException(std::string message, std::exception_ptr inner = nullptr)
      : Engyn::Exception(std::move(message), std::move(inner)) {}
};

}  // namespace Lanternfold::Dependency
