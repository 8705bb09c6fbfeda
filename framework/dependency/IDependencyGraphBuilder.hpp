/*
 * Declares the reporting side of the service graph: callers pass types, tags and phase changes in,
 * get nothing back from those calls, and read the result through Graph(). Engyn's types and the
 * graph appear only as references or pointers, so forward declarations are enough.
 */
#pragma once
#include "framework/dependency/TagValue.hpp"

namespace Engyn {
class Object;
class TypeInfo;
}  // namespace Engyn

namespace Lanternfold::Dependency {

namespace Graph {
class DependencyGraph;
}

// Told of each step of installation and resolution, to draw the graph of services.
class IDependencyGraphBuilder {
 public:
  virtual ~IDependencyGraphBuilder() = default;
  virtual Graph::DependencyGraph* Graph() = 0;
  virtual bool IsAvailable() const = 0;
  virtual void Bind(const Engyn::TypeInfo& type, const Engyn::TypeInfo& bind, const TagValue& tag) = 0;
  virtual void Alias(const Engyn::TypeInfo& fromType, const TagValue& fromTag, const Engyn::TypeInfo& toType,
                     const TagValue& toTag) = 0;
  virtual void StartCreation(const Engyn::TypeInfo& type, const TagValue& tag) = 0;
  virtual void StartSetup(const Engyn::TypeInfo& type, const TagValue& tag) = 0;
  // The instance is a pointer, so none can be passed; the overload below carries no instance at
  // all.
  virtual void Finalize(const Engyn::TypeInfo& type, const Engyn::Object* instance) = 0;
  virtual void Finalize(const Engyn::TypeInfo& type) = 0;
  virtual void Resolve(const Engyn::TypeInfo& type, const TagValue& tag) = 0;
  virtual void StartOverrideInstall() = 0;
  virtual void StartGlobalInstall() = 0;
  virtual void StartInstall() = 0;
  virtual void StartInitialization() = 0;
  // Takes no phase, so an implementation has to know which one is open.
  virtual void EndPhase() = 0;
};

}  // namespace Lanternfold::Dependency
