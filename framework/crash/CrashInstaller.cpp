/*
 * Chooses which breadcrumb manager and crash reporter the container hands out, then enables the
 * reporter. InstallBindings only registers the choice: the factories and the callbacks that copy
 * the settings are run by the container. Initialize comes later and resolves the reporter through
 * that binding.
 */
#include "framework/crash/CrashInstaller.hpp"

#include <memory>

#include "framework/base/Log.hpp"
#include "framework/crash/BaseCrashReporter.hpp"
#include "framework/crash/BreadcrumbManager.hpp"
#include "framework/crash/DeviceCrashReporter.hpp"
#include "framework/crash/EmptyBreadcrumbManager.hpp"
#include "framework/crash/EmptyCrashReporter.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/plugins/DesktopPlugins.hpp"

namespace Lanternfold::Crash {

namespace {
// Takes the base type, which holds all these settings, so one function serves both reporters.
void CopySettings(const CrashInstallerSettings& s, BaseCrashReporter& reporter) {
  reporter.SendInterval = s.SendInterval;
  reporter.SetErrorLogActive(s.ErrorLogActive);
  reporter.SetExceptionLogActive(s.ExceptionLogActive);
  reporter.EnableSendingCrashesBeforeLogin = s.EnableSendingCrashesBeforeLogin;
  reporter.NumRetriesBeforeSendingCrashBeforeLogin = s.NumRetriesBeforeSendingCrashBeforeLogin;
  reporter.ShowAlertViewInAdminPanelBuilds = s.ShowAlertViewInAdminPanelBuilds;
}
}  // namespace

bool CrashInstaller::UseDeviceCrashReporter() {
  const Engyn::App& app = Engyn::App::Current();
  // The editor is ruled out before the platform is looked at, so it gets the base reporter
  // whatever platform it gives.
  if (app.IsEditor()) return false;
  switch (app.Platform()) {
    case Engyn::RuntimePlatform::Android:
    case Engyn::RuntimePlatform::IPhonePlayer:
      return true;
    case Engyn::RuntimePlatform::LinuxPlayer:
      return Engyn::Plugins::DesktopCrashCatching();
  }
  return false;
}

void CrashInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  // A copy, captured by value below, so the callbacks depend neither on this installer's lifetime
  // nor on later changes to Settings.
  const SettingsData settings = Settings;
  if (settings.UseEmpty) {
    container.Bind<IBreadcrumbManager>().ToSingle<EmptyBreadcrumbManager>();
    container.Bind<ICrashReporter>().ToSingle<EmptyCrashReporter>();
  } else {
    container.Bind<IBreadcrumbManager>().ToMethod([](Dependency::IResolutionContainer&) {
      auto manager = std::make_shared<BreadcrumbManager>();
      // Log gets its sink when the container makes the manager, not when the binding is
      // registered.
      Base::Log::SetBreadcrumbLogger(manager);
      return manager;
    });
    if (UseDeviceCrashReporter()) {
      container.Bind<ICrashReporter>().ToMethod(
          [](Dependency::IResolutionContainer&) { return std::make_shared<DeviceCrashReporter>(); },
          [settings](Dependency::IResolutionContainer&,
                     const std::shared_ptr<DeviceCrashReporter>& reporter) {
            CopySettings(settings, *reporter);
          });
    } else {
      container.Bind<ICrashReporter>().ToMethod(
          [](Dependency::IResolutionContainer&) { return std::make_shared<BaseCrashReporter>(); },
          [settings](Dependency::IResolutionContainer&, const std::shared_ptr<BaseCrashReporter>& reporter) {
            CopySettings(settings, *reporter);
          });
    }
  }
  // Disposal goes through the reporter's own binding instead of naming a type to build, as a
  // second living DeviceCrashReporter throws.
  container.Bind<Engyn::IDisposable>().ToLookup<ICrashReporter>();
}

void CrashInstaller::Initialize(Dependency::IResolutionContainer& container) {
  if (auto reporter = container.Resolve<ICrashReporter>()) reporter->Enable();
}

void RegisterCrashTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<CrashInstaller>(registry, "orlath");
}

}  // namespace Lanternfold::Crash
