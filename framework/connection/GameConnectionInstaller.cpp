/*
 * Registers a factory method that builds the GameConnectionManager around the container's
 * ConnectionManager; no session watcher is passed, so the service looks one up when it connects.
 */
#include "framework/connection/GameConnectionInstaller.hpp"

#include "framework/connection/ConnectionManager.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "framework/dependency/IBindingContainer.hpp"

void GameConnectionInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  using namespace Lanternfold;
  container.BindDefault<GameConnectionManager>().ToMethod([](Dependency::IResolutionContainer& c) {
    return std::make_shared<GameConnectionManager>(c.Resolve<Connection::ConnectionManager>());
  });
}
