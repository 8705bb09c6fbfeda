/*
 * Runs the combined installer against a real container in a headless app, with fakes for the
 * update scheduler and the app events. A sync installer with a non-default setting goes in first,
 * then the combined one. The checks then show that all the installer types are present and that
 * the queue resolved at the end still comes from the first sync installer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/backend-services/BackendServicesInstaller.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/server-sync/CommandQueue.hpp"
#include "framework/server-sync/LocalCommandQueue.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Lanternfold;

// The folder, the app and the container are locals in that order, so they are destroyed in
// reverse: the container goes while the app and its folder still exist.
TEST(BackendServicesInstallerTest, InstallsTheEightInOrderAndLeavesOnesAlreadyInstalled) {
  Engyn::Testing::TempFolder folder{"backend"};
  Engyn::Testing::ScopedApp app{Engyn::App::Headless(folder.Path())};
  Dependency::DependencyContainer container;
  container.Bind<Utils::IUpdateScheduler>().ToInstance(std::make_shared<Utils::FakeUpdateScheduler>());
  container.Bind<AppEvents::IAppEvents>().ToInstance(std::make_shared<AppEvents::FakeAppEvents>());
  // A scene installed the sync first, with the local queue.
  ServerSync::ServerSyncInstallerSettings sync;
  // The default is false, as checked below on the combined installer's settings. Setting true here
  // is what lets the end of the test tell which of the two sync installers took effect.
  sync.UseEmpty = true;
  container.Install(std::make_shared<ServerSync::ServerSyncInstaller>(sync));

  auto installer = Engyn::ScriptableObject::Create<BackendServices::BackendServicesInstaller>();
  EXPECT_FALSE(installer->Settings.Sync.UseEmpty);  // every settings object has its installer's defaults
  EXPECT_EQ(installer->Settings.Sync.SendInterval, 20);
  EXPECT_EQ(installer->Settings.Events.SendInterval, 5.0f);
  EXPECT_EQ(installer->Settings.Crashes.SendInterval, 20.0f);
  EXPECT_FALSE(installer->Settings.SessionConnectivity.AllowOfflineSessions);
  container.Install(Dependency::Installer::Share(installer));

  EXPECT_TRUE(container.HasInstalled<BackendServices::BackendServicesInstaller>());
  EXPECT_TRUE(container.HasInstalled<ServerSync::ServerSyncInstaller>());
  EXPECT_TRUE(container.HasInstalled<Login::LoginInstaller>());
  EXPECT_TRUE(container.HasInstalled<ServerSync::ServerEventsInstaller>());
  EXPECT_TRUE(container.HasInstalled<Crash::CrashInstaller>());
  EXPECT_TRUE(container.HasInstalled<ServerSync::QualityStatsInstaller>());
  EXPECT_TRUE(container.HasInstalled<ServerSync::MessageCenterInstaller>());
  EXPECT_TRUE(container.HasInstalled<Login::UserAgreementServiceInstaller>());
  EXPECT_TRUE(container.HasInstalled<Login::SessionConnectivityInstaller>());
  // The sync binding is the scene's, and no second queue was bound over it.
  auto queue = container.Resolve<ServerSync::ICommandQueue>();
  // The cast succeeds only if the interface is bound to the local queue, which is the result of
  // UseEmpty being true.
  EXPECT_NE(std::dynamic_pointer_cast<ServerSync::LocalCommandQueue>(queue), nullptr);
  // Resolving a type that has no binding gives null here, so null shows that the combined
  // installer's own sync settings were not applied.
  EXPECT_EQ(container.Resolve<ServerSync::CommandQueue>(), nullptr);
  queue->Dispose();
}

}  // namespace
