#pragma once
#include <memory>
#include <string_view>

#include "framework/dependency/Services.hpp"
#include "platform/engyn/scene/Engine.hpp"

// The services root as game-model code reaches it before the services of other subsystems exist,
// and from tools and tests that run without an engine or without a root.
class RootServices {
 public:
  // The bound instance, or null when nothing is bound or there is no root with a container yet.
  template <class T>
  [[nodiscard]] static std::shared_ptr<T> TryResolve() {
    using Lanternfold::Dependency::Services;
    if (!Engyn::Engine::CurrentOrNull() || !Services::IsAwakened() || Services::IsDestroyed()) return nullptr;
    try {
      return Services::Resolve<T>();
    } catch (const Engyn::InvalidOperationError& e) {
      if (std::string_view(e.what()) == Services::NotAvailableText) return nullptr;
      throw;
    }
  }

  // Every top-priority binding of T; empty when nothing is bound or there is no root yet.
  template <class T>
  [[nodiscard]] static auto TryResolveList()
      -> decltype(Lanternfold::Dependency::Services::ResolveList<T>()) {
    using Lanternfold::Dependency::Services;
    if (!Engyn::Engine::CurrentOrNull() || !Services::IsAwakened() || Services::IsDestroyed()) return {};
    try {
      return Services::ResolveList<T>();
    } catch (const Engyn::InvalidOperationError& e) {
      if (std::string_view(e.what()) == Services::NotAvailableText) return {};
      throw;
    }
  }

  // The root has run its start (economy events are tracked only from then on).
  static bool IsStarted() {
    return Engyn::Engine::CurrentOrNull() && Lanternfold::Dependency::Services::IsStarted();
  }
};
