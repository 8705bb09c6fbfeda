/*
 * Chooses the push services for the running platform and binds them together with the manager.
 * InstallBindings only records bindings; Initialize, reached through the IInitializable binding,
 * resolves the manager, whose setters then subscribe to the game load and request the token. The
 * app events must be bound by then, as the manager requires them.
 */
#include "framework/push/PushNotificationsInstaller.hpp"

#include <atomic>

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/push/AndroidPushNotificationsServices.hpp"
#include "framework/push/DesktopPushNotificationsServices.hpp"
#include "framework/push/EmptyPushNotificationsServices.hpp"
#include "framework/push/PushNotificationsManager.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::PushNotifications {

namespace {
// Built on first use and shared by the whole process: once switched on, it affects later
// installers until it is switched off.
std::atomic<bool>& ForcedDesktopToken() {
  static std::atomic<bool> forced{false};
  return forced;
}
}  // namespace

void PushNotificationsInstaller::SetDesktopDevelopmentToken(bool on) {
  ForcedDesktopToken() = on;
}

void PushNotificationsInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  container.Bind<PushNotificationsManager>().ToSingle<PushNotificationsManager>();
  switch (Engyn::App::Current().Platform()) {
    case Engyn::RuntimePlatform::Android:
      container.Bind<IPushNotificationsServices>().ToSingle<AndroidPushNotificationsServices>();
      break;
    case Engyn::RuntimePlatform::LinuxPlayer:
      // Either switch is enough. The forced one is read here, so it must be set before
      // InstallBindings runs.
      if (Settings.DesktopDevelopmentToken || ForcedDesktopToken()) {
        container.Bind<IPushNotificationsServices>().ToSingle<DesktopPushNotificationsServices>();
      } else {
        container.Bind<IPushNotificationsServices>().ToSingle<EmptyPushNotificationsServices>();
      }
      break;
    case Engyn::RuntimePlatform::IPhonePlayer:
      container.Bind<IPushNotificationsServices>().ToSingle<EmptyPushNotificationsServices>();
      break;
  }
}

void PushNotificationsInstaller::Initialize(Dependency::IResolutionContainer& container) {
  // Resolved only for its effect: building the single manager starts the token request.
  container.Resolve<PushNotificationsManager>();
}

void RegisterPushTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<PushNotificationsInstaller>(registry, "orlath");
}

}  // namespace Lanternfold::PushNotifications
