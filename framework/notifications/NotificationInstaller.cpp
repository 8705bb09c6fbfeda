/*
 * Works in two steps: the first checks the channel settings and binds one platform implementation
 * of the internal services, and the second resolves what was bound and sets it up. The public
 * permission interface is a lookup onto the internal one, so whoever asks for permission reaches
 * the same binding that the manager schedules through. The installer also binds itself as an
 * initialisable service, which ties the second step to the container.
 */
#include "framework/notifications/NotificationInstaller.hpp"

#include <algorithm>
#include <memory>

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/notifications/AndroidNotificationServices.hpp"
#include "framework/notifications/DesktopNotificationServices.hpp"
#include "framework/notifications/EmptyNotificationServices.hpp"
#include "framework/notifications/INotificationProvider.hpp"
#include "framework/notifications/NotificationManager.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Lanternfold::Notifications {

void NotificationInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  auto has = [this](const char* id) {
    return std::any_of(Settings.channels.begin(), Settings.channels.end(),
                       [id](const NotificationChannel& c) { return c.Identifier == id; });
  };
  // Checked before anything is bound, so a throw leaves the container without a partial set of
  // bindings from here. Identifiers must match exactly; additional channels are accepted, and an
  // empty list fails.
  if (!has(GenericChannel) || !has(HintChannel)) throw Engyn::InvalidOperationError(MissingChannelsText);

  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  // A platform matching none of the cases gets no binding for the internal services.
  switch (Engyn::App::Current().Platform()) {
    case Engyn::RuntimePlatform::Android:
      container.Bind<INotificationServicesInternal>().ToSingle<AndroidNotificationServices>();
      break;
    case Engyn::RuntimePlatform::LinuxPlayer:
      container.Bind<INotificationServicesInternal>().ToSingle<DesktopNotificationServices>();
      break;
    case Engyn::RuntimePlatform::IPhonePlayer:
      container.Bind<INotificationServicesInternal>().ToSingle<EmptyNotificationServices>();
      break;
  }
  container.Bind<INotificationServices>().ToLookup<INotificationServicesInternal>();
  container.Bind<NotificationManager>().ToSingle<NotificationManager>();
}

void NotificationInstaller::Initialize(Dependency::IResolutionContainer& container) {
  // Without services only this block is skipped; the providers are still handed to the manager
  // below.
  if (auto services = container.Resolve<INotificationServicesInternal>()) {
    services->SetupChannels(Settings.channels);
    if (Settings.AutoRequestPermissions) services->RequestPermissions();
  }
  std::shared_ptr<NotificationManager> manager = container.Resolve<NotificationManager>();
  if (!manager) return;
  // The resolved order becomes the scheduling order, and AddProvider drops nulls and repeats.
  for (const auto& provider : container.ResolveList<INotificationProvider>()) manager->AddProvider(provider);
}

void RegisterNotificationsTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<NotificationInstaller>(registry, "orlath");
}

}  // namespace Lanternfold::Notifications
