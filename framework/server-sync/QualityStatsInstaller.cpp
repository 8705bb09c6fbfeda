#include "framework/server-sync/QualityStatsInstaller.hpp"

#include <memory>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/DependencyContainerExtensions.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/server-sync/LanternfoldQualityStats.hpp"
#include "framework/server-sync/QualityStatsHttpClient.hpp"
#include "framework/utils/IUpdateScheduler.hpp"

namespace Lanternfold::ServerSync {

void QualityStatsInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  if (Settings.UseEmpty) return;
  container.Decorate<Network::IHttpClient>().WithMethod(
      [](Dependency::IResolutionContainer&, std::shared_ptr<Network::IHttpClient> inner) {
        return std::make_shared<QualityStatsHttpClient>(std::move(inner));
      });
  container.Bind<Engyn::IDisposable>().ToLookup<QualityStatsHttpClient>();
  container.Bind<LanternfoldQualityStats>().ToMethod(
      [](Dependency::IResolutionContainer&) { return std::make_shared<LanternfoldQualityStats>(); },
      [](Dependency::IResolutionContainer& c, const std::shared_ptr<LanternfoldQualityStats>& stats) {
        // The decorator exists once the client has been resolved through it.
        c.Resolve<Network::IHttpClient>();
        stats->SetHttpClient(c.Resolve<QualityStatsHttpClient>());
        stats->SetEventTracker(c.Resolve<IEventTracker>());
        stats->SetDeviceInfo(c.Resolve<Hardware::IDeviceInfo>());
        stats->SetAppEvents(c.Resolve<AppEvents::IAppEvents>());
        stats->SetScheduler(c.Resolve<Utils::IUpdateScheduler>());
      });
  container.Bind<Engyn::IDisposable>().ToLookup<LanternfoldQualityStats>();
  container.Bind<Dependency::IInitializable>().ToInstance(std::make_shared<QualityStatsInstaller>(Settings));
}

void QualityStatsInstaller::Initialize(Dependency::IResolutionContainer& container) {
  container.Resolve<LanternfoldQualityStats>();
}

}  // namespace Lanternfold::ServerSync
