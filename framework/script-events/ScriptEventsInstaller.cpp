/*
 * Wires the script-event classes into the dependency container and, once it can resolve them,
 * connects the bridges to the processor. Resolving the script bridge pulls in the script model
 * parser, which needs the condition family parser, which in turn collects the bound child parsers.
 * The bindings only describe this chain; the methods given to them run when something is resolved.
 */
#include "framework/script-events/ScriptEventsInstaller.hpp"

#include <memory>

#include "framework/base/OrlathAssemblies.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/script-events/IScriptEventsBridge.hpp"
#include "framework/script-events/ScriptBridge.hpp"
#include "framework/script-events/ScriptConditionParser.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"
#include "framework/script-events/ScriptModelParser.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace Lanternfold::ScriptEvents {

namespace {
constexpr const char* kModule = "Orlath.ScriptEvents";
}

void ScriptEventsInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  using Dependency::IResolutionContainer;
  // Binds this installer itself as an initialisable service, which is how Initialize gets its
  // call.
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  // "all" and "none" stay out: scripts run by the bridge do not know them.
  container.Bind<ScriptConditionChildParser>().ToSingle<FixedConditionParser>();
  container.Bind<ScriptConditionChildParser>().ToSingle<NameConditionParser>();
  container.Bind<ScriptConditionChildParser>().ToSingle<ArgumentsConditionParser>();
  container.Bind<ScriptConditionChildParser>().ToSingle<AndConditionParser>();
  container.Bind<ScriptConditionChildParser>().ToSingle<OrConditionParser>();
  container.Bind<ScriptConditionChildParser>().ToSingle<NotConditionParser>();
  container.Bind<IScriptEventProcessor>().ToSingle<ScriptEventProcessor>();
  // A lookup leads to the processor bound above instead of making another, so the object disposed
  // is the one in use.
  container.Bind<Engyn::IDisposable>().ToLookup<IScriptEventProcessor>();
  container.Bind<ScriptBridge>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<ScriptBridge>(
        c.Resolve<Attributes::IAttrObjParser<std::shared_ptr<ScriptModel>>>(),
        c.Resolve<Utils::ICoroutineRunner>());
  });
  // Makes the script bridge one of the bridges that Initialize collects, while it can still be
  // resolved by its own type.
  container.Bind<IScriptEventsBridge>().ToLookup<ScriptBridge>();
  // Over every bound condition parser, in binding order, so other installers can add kinds.
  container.Bind<Attributes::IAttrObjParser<ScriptConditionPtr>>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<ScriptConditionFamilyParser>(c.ResolveList<ScriptConditionChildParser>());
  });
  container.Bind<Attributes::IAttrObjParser<std::shared_ptr<ScriptModel>>>().ToMethod(
      [](IResolutionContainer& c) {
        return std::make_shared<ScriptModelParser>(
            c.Resolve<Attributes::IAttrObjParser<ScriptConditionPtr>>());
      });
  container.Bind<Lifecycle::IEventProcessor<>>().ToMethod(
      [](Dependency::IResolutionContainer& c) -> std::shared_ptr<Lifecycle::IEventProcessor<>> {
        // The action processor is not part of the interface, so the concrete class is needed. If
        // another implementation is bound to the interface, the cast fails and the result is null.
        auto processor = std::dynamic_pointer_cast<ScriptEventProcessor>(c.Resolve<IScriptEventProcessor>());
        if (!processor) return nullptr;
        return processor->ActionProcessor();
      });
}

// RegisterBridge loads each bridge at once, so parsers and serialisers that a bridge adds in Load
// are in place when this returns. Order matters: of two parsers with one name, the one from the
// later bridge is used. Without a processor nothing is loaded.
void ScriptEventsInstaller::Initialize(Dependency::IResolutionContainer& container) {
  auto processor = container.Resolve<IScriptEventProcessor>();
  if (!processor) return;
  for (const auto& bridge : container.ResolveList<IScriptEventsBridge>()) processor->RegisterBridge(bridge);
}

void RegisterScriptEventsTypes(Engyn::TypeRegistry& registry) {
  // The installer is registered under the same module name that the type list below uses, so both
  // must keep sharing the constant.
  Engyn::RegisterType<ScriptEventsInstaller>(registry, kModule);
  Base::OrlathAssemblies::AddModule(kModule)
      .Add<IScriptEventProcessor>()
      .Add<ScriptEventProcessor>()
      .Add<ScriptBridge>()
      .Add<ScriptEventsInstaller>();
}

}  // namespace Lanternfold::ScriptEvents
