/*
 * Binds the level manager to a factory that hands it the session watcher, the login endpoint and
 * the HTTP client.
 */
#include "game/installers/LevelManagerInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "game/model/LevelManager.hpp"

void LevelManagerInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  // The lambda captures nothing and resolves through the container it is given, so it does not
  // depend on the installer's lifetime. The three services must be bound before the first resolve.
  container.Bind<LevelManager>().ToMethod([](Lanternfold::Dependency::IResolutionContainer& c) {
    return std::make_shared<LevelManager>(c.Resolve<Lanternfold::Connectivity::ISessionWatcher>(),
                                          c.Resolve<Lanternfold::Login::ILoginEndpoint>(),
                                          c.Resolve<Lanternfold::Network::IHttpClient>());
  });
}
