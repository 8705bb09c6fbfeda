/*
 * Declares the restarter that shares ownership of the app events it restarts through, given by
 * injection or by the constructor.
 */
#pragma once
#include <memory>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/app-events/IRestarter.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {

// Restarts by running game-will-restart and loading scene 0 again.
class DefaultRestarter : public Engyn::Object, public IRestarter {
 public:
  static void DescribeDependencies(Dependency::InjectionDescriptor<DefaultRestarter>& d) {
    // Injection reaches the private field through this pointer and is marked as required; a
    // default-constructed restarter does nothing until it is filled.
    d.Field(&DefaultRestarter::_appEvents, Dependency::RequiredDependency());
  }

  DefaultRestarter() = default;
  explicit DefaultRestarter(std::shared_ptr<IAppEvents> appEvents) : _appEvents(std::move(appEvents)) {}

  void RestartGame() override;

 private:
  std::shared_ptr<IAppEvents> _appEvents;
};

}  // namespace Lanternfold::AppEvents
