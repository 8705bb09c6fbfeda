#include "app/Boot.hpp"

#include <filesystem>
#include <string>
#include <utility>

#include "app/OfflineServicesInstaller.hpp"
#include "framework/app-events/EngynAppEvents.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/network/EnvironmentSettings.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/SceneFiles.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/headless/AppLink.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneManager.hpp"

namespace Mossglyphs {

namespace {
// "scheme://host[:port]" of a URL; the whole text when it has no scheme.
std::string OriginOf(const std::string& url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string::npos) return url;
  return url.substr(0, url.find('/', scheme + 3));
}
}  // namespace

BootedGame::~BootedGame() {
  if (_forcedBackend) Lanternfold::Network::EnvironmentSettings::SetInstance(nullptr);
  _link.reset();
  _engine.reset();
  _host.reset();
}

Engyn::HeadlessHost& BootedGame::Host() {
  if (!_host) throw Engyn::InvalidOperationError("The game runs on the real clock, not on a headless host.");
  return *_host;
}

std::unique_ptr<BootedGame> Boot(BootOptions options) {
  using namespace Engyn;
  if (!options.app) throw ArgumentError("The boot needs an app.");
  App::SetCurrent(options.app);
  Prefs::SetCurrent(Prefs::Open(options.app->Paths().persistentDataPath));
  // A launch link may carry a secret ("privilegedToken"): read as the preference, never saved.
  if (options.launch)
    Prefs::Current().SetUnsavedString(Lanternfold::AppEvents::EngynAppEvents::SourceApplicationKey,
                                      *options.launch);
  else
    Prefs::Current().DeleteKey(Lanternfold::AppEvents::EngynAppEvents::SourceApplicationKey);

  std::unique_ptr<BootedGame> game(new BootedGame());
  if (options.headless) {
    game->_host = std::make_unique<HeadlessHost>(*options.headless);
  } else {
    game->_engine = std::make_unique<Engine>();
    game->_link = std::make_unique<AppLink>(*game->_engine, *options.app);
  }
  // The types data files name, framework first, then the game; the registry is the process's.
  static const bool registered = [] {
    TypeRegistry registry;
    RegisterAppTypes(registry);
    return true;
  }();
  (void)registered;
  Terminal::Configure(options.terminal);
  if (options.backend) {
    // Before scene 0: its installers read the environment when they bind the services.
    if (options.backend->empty()) throw ArgumentError("The back end's URL is empty.");
    auto forced = ScriptableObject::Create<Lanternfold::Network::EnvironmentSettings>();
    forced->SetEnvironmentUrl(*options.backend);
    Lanternfold::Network::EnvironmentSettings::SetInstance(forced);
    game->_forcedBackend = true;
  }
  OfflineServicesInstaller::SetDevSignInProfile(options.backend ? options.devSignIn : std::nullopt);
  const std::filesystem::path content = options.app->Paths().dataPath;
  Resources::SetRoot(content / Resources::FolderName);
  if (options.backend) {
    // A back end given for the run also serves the bundle packs, at its origin.
    if (auto bundles = Resources::Load<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>(
            "Installers/AssetBundleManagerInstaller"))
      bundles->Settings.UseServer(OriginOf(*options.backend));
  }
  if (SceneFiles::RegisterBuildList(content / SceneFiles::FolderName) == 0)
    throw InvalidOperationError("The build list in '" + (content / SceneFiles::FolderName).string() +
                                "' names no scene.");
  if (options.beforeFirstScene) options.beforeFirstScene(game->GetEngine());
  SceneManager::LoadScene(0);
  return game;
}

}  // namespace Mossglyphs
