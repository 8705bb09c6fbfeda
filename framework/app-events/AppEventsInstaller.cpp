/*
 * Wires the app events into the dependency container and registers the module's types with the
 * engine. The bindings centre on IAppEvents: disposal is a lookup of it, and the network's
 * background events wrap what it resolves to, so neither keeps lists of its own. The platform
 * components are only registered here; the binding itself creates a LanternfoldAppEvents.
 */
#include "framework/app-events/AppEventsInstaller.hpp"

#include "framework/app-events/AndroidAppEvents.hpp"
#include "framework/app-events/AppEventsBridge.hpp"
#include "framework/app-events/BackgroundEventsAdapter.hpp"
#include "framework/app-events/DefaultRestarter.hpp"
#include "framework/app-events/EmptyAppEvents.hpp"
#include "framework/app-events/EngynAppEvents.hpp"
#include "framework/app-events/IosAppEvents.hpp"
#include "framework/app-events/LanternfoldAppEvents.hpp"
#include "framework/base/OrlathAssemblies.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::AppEvents {

namespace {
constexpr const char* kModule = "Orlath.AppEvents";
}

void AppEventsInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<IAppEvents>().ToMethod([](Dependency::IResolutionContainer& c) {
    // The services root's transform, which survives scene loads.
    Engyn::Transform* parent = nullptr;
    // The transform binding is optional: without one the parent stays null and the app events are
    // created all the same.
    if (c.HasBinding(Dependency::BindingKey::Create<Engyn::Ref<Engyn::Transform>>()))
      parent = c.Resolve<Engyn::Ref<Engyn::Transform>>().Get();
    return std::make_shared<LanternfoldAppEvents>(parent);
  });
  container.Bind<Engyn::IDisposable>().ToLookup<IAppEvents>();
  // The native transport pauses and resumes with the app.
  container.Bind<Network::IBackgroundEvents>().ToMethod([](Dependency::IResolutionContainer& c) {
    return std::make_shared<BackgroundEventsAdapter>(c.Resolve<IAppEvents>());
  });
  // The default priority: any other IRestarter binding replaces it.
  container.Bind<IRestarter>(std::nullopt, 0).ToSingle<DefaultRestarter>();
  container.Bind<AppEventsBridge>().ToSingle<AppEventsBridge>();
  // The bridge can be asked for by its own type or as a script events bridge; both keys lead to
  // the AppEventsBridge binding.
  container.Bind<ScriptEvents::IScriptEventsBridge>().ToLookup<AppEventsBridge>();
}

void RegisterAppEventsTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<AppEventsInstaller>(registry, kModule);
  // A component for another platform belongs both here and in the module list below, as these four
  // do.
  Engyn::RegisterComponent<EmptyAppEvents>(registry, 0, kModule);
  Engyn::RegisterComponent<EngynAppEvents>(registry, 0, kModule);
  Engyn::RegisterComponent<AndroidAppEvents>(registry, 0, kModule);
  Engyn::RegisterComponent<IosAppEvents>(registry, 0, kModule);
  Base::OrlathAssemblies::AddModule(kModule)
      .Add<IAppEvents>()
      .Add<IRestarter>()
      .Add<BaseAppEvents>()
      .Add<EmptyAppEvents>()
      .Add<EngynAppEvents>()
      .Add<AndroidAppEvents>()
      .Add<IosAppEvents>()
      .Add<AppEventsBridge>()
      .Add<BackgroundEventsAdapter>()
      .Add<LanternfoldAppEvents>()
      .Add<DefaultRestarter>()
      .Add<AppEventsInstaller>();
}

}  // namespace Lanternfold::AppEvents
