#pragma once
#include <memory>
#include <vector>

#include "framework/dependency/Services.hpp"
#include "platform/engyn/scene/Engine.hpp"

// The services root as game-model code reaches it before the services of other subsystems exist,
// and from tools and tests that run without an engine or without a root. Absence is an answer
// here (null or empty), never an exception.
class RootServices {
 public:
  // The bound instance, or null when nothing is bound or there is no root with a container yet.
  template <class T>
  [[nodiscard]] static std::shared_ptr<T> TryResolve() {
    return Lanternfold::Dependency::Services::Find<T>();
  }

  // Every top-priority binding of T; empty when nothing is bound or there is no root yet.
  template <class T>
  [[nodiscard]] static std::vector<std::shared_ptr<T>> TryResolveList() {
    return Lanternfold::Dependency::Services::FindList<T>();
  }

  // The root has run its start (economy events are tracked only from then on).
  static bool IsStarted() {
    return Engyn::Engine::CurrentOrNull() && Lanternfold::Dependency::Services::IsStarted();
  }
};
