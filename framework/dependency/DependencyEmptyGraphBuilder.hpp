#pragma once
#include "framework/dependency/IDependencyGraphBuilder.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Dependency {

// Records nothing: the only builder of this system.
class DependencyEmptyGraphBuilder final : public Engyn::Object, public IDependencyGraphBuilder {
 public:
  Graph::DependencyGraph* Graph() override { return nullptr; }
  bool IsAvailable() const override { return false; }
  void Bind(const Engyn::TypeInfo&, const Engyn::TypeInfo&, const TagValue&) override {}
  void Alias(const Engyn::TypeInfo&, const TagValue&, const Engyn::TypeInfo&, const TagValue&) override {}
  void StartCreation(const Engyn::TypeInfo&, const TagValue&) override {}
  void StartSetup(const Engyn::TypeInfo&, const TagValue&) override {}
  void Finalize(const Engyn::TypeInfo&, const Engyn::Object*) override {}
  void Finalize(const Engyn::TypeInfo&) override {}
  void Resolve(const Engyn::TypeInfo&, const TagValue&) override {}
  void StartOverrideInstall() override {}
  void StartGlobalInstall() override {}
  void StartInstall() override {}
  void StartInitialization() override {}
  void EndPhase() override {}
};

}  // namespace Lanternfold::Dependency
