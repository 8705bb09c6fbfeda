/*
 * Installs the back-end services into a dependency container, each from its own part of the
 * installer's settings. InstallOnce asks the container whether an installer of the same type is
 * already there and leaves that one in place, so whatever was installed earlier wins along with
 * its settings. After the eight installers, a listener on the login service and the command queue
 * gives the queue to the login.
 */
#include "framework/backend-services/BackendServicesInstaller.hpp"

#include <memory>

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/login/LoginService.hpp"
#include "framework/server-sync/CommandQueue.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::BackendServices {

namespace {
// T is deduced from the pointer, and the check is by type alone. The argument is built before the
// check runs, so for a type already installed the new installer and its settings are simply
// dropped on return.
template <class T>
void InstallOnce(Dependency::IBindingContainer& container, std::shared_ptr<T> installer) {
  if (container.HasInstalled<T>()) return;
  container.Install(std::move(installer));
}
}  // namespace

void BackendServicesInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  const SettingsData& s = Settings;
  InstallOnce(container, std::make_shared<ServerSync::ServerSyncInstaller>(s.Sync));
  InstallOnce(container, std::make_shared<Login::LoginInstaller>(s.Login));
  InstallOnce(container, std::make_shared<ServerSync::ServerEventsInstaller>(s.Events));
  // This installer comes from ScriptableObject::Create and gets its settings by assignment
  // afterwards, so the check is written out here and nothing is created when one is already
  // installed.
  if (!container.HasInstalled<Crash::CrashInstaller>()) {
    auto crashes = Engyn::ScriptableObject::Create<Crash::CrashInstaller>();
    crashes->Settings = s.Crashes;
    container.Install(Dependency::Installer::Share(crashes));
  }
  InstallOnce(container, std::make_shared<ServerSync::QualityStatsInstaller>(s.QualityStats));
  InstallOnce(container, std::make_shared<ServerSync::MessageCenterInstaller>(s.MessageCenter));
  InstallOnce(container, std::make_shared<Login::UserAgreementServiceInstaller>(s.UserAgreementService));
  InstallOnce(container, std::make_shared<Login::SessionConnectivityInstaller>(s.SessionConnectivity));
  // The login stops the state's writes when the launch link shows another player.
  container.Listen<Login::LoginService, ServerSync::CommandQueue>().Then(
      [](Dependency::IResolutionContainer&, const std::shared_ptr<Login::LoginService>& login,
         const std::shared_ptr<ServerSync::CommandQueue>& queue) { login->CommandQueue = queue; });
}

void RegisterBackendServicesTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<BackendServicesInstaller>(registry, "orlath");
}

}  // namespace Lanternfold::BackendServices
