#include "framework/script-events/ScriptEventsInstaller.hpp"

#include <memory>

#include "framework/base/OrlathAssemblies.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/script-events/IScriptEventsBridge.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace Lanternfold::ScriptEvents {

namespace {
constexpr const char* kModule = "Orlath.ScriptEvents";
}

void ScriptEventsInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  container.Bind<IScriptEventProcessor>().ToSingle<ScriptEventProcessor>();
  container.Bind<Engyn::IDisposable>().ToLookup<IScriptEventProcessor>();
  container.Bind<Lifecycle::IEventProcessor<>>().ToMethod(
      [](Dependency::IResolutionContainer& c) -> std::shared_ptr<Lifecycle::IEventProcessor<>> {
        auto processor = std::dynamic_pointer_cast<ScriptEventProcessor>(c.Resolve<IScriptEventProcessor>());
        if (!processor) return nullptr;
        return processor->ActionProcessor();
      });
}

void ScriptEventsInstaller::Initialize(Dependency::IResolutionContainer& container) {
  auto processor = container.Resolve<IScriptEventProcessor>();
  if (!processor) return;
  for (const auto& bridge : container.ResolveList<IScriptEventsBridge>()) processor->RegisterBridge(bridge);
}

void RegisterScriptEventsTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<ScriptEventsInstaller>(registry, kModule);
  Base::OrlathAssemblies::AddModule(kModule)
      .Add<IScriptEventProcessor>()
      .Add<ScriptEventProcessor>()
      .Add<ScriptEventsInstaller>();
}

}  // namespace Lanternfold::ScriptEvents
