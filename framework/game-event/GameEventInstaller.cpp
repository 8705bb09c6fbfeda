/*
 * Binds the events group and the dispatcher into the container and has the dispatcher resolved at
 * initialization. It also holds the event id hash and the registration of the module's own types.
 */
#include "framework/game-event/GameEventInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/game-event/GameEvent.hpp"
#include "framework/game-event/GameEventAssetListener.hpp"
#include "framework/game-event/GameEventDispatcher.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Lanternfold::GameEvent {

void GameEventInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  std::shared_ptr<IGameEventsGroup> group;
  // With no group configured a null pointer is bound; the dispatcher declares its group as
  // optional.
  if (Settings.EventsGroup)
    group = std::shared_ptr<IGameEventsGroup>(Settings.EventsGroup.Owner(), Settings.EventsGroup.Get());
  container.Bind<IGameEventsGroup>().ToInstance(group);
  container.Bind<GameEventDispatcher>().ToSingle();
  container.Bind<IGameEventDispatcher>().ToLookup<GameEventDispatcher>();
}

void GameEventInstaller::Initialize(Dependency::IResolutionContainer& container) {
  // The result is dropped, since the call matters only for making the singleton dispatcher.
  container.Resolve<IGameEventDispatcher>();
}

int32_t GameEvent::StringToId(std::string_view text) {
  uint32_t hash = 2166136261u;
  // Reading bytes as unsigned keeps those above 127 from being sign-extended into the hash. Empty
  // text skips the loop and gives the starting value, -2128831035 once signed.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int32_t>(hash);
}

void RegisterGameEventTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<GameEventAsset>(registry, "orlath");
  Engyn::RegisterType<GameEventsGroup>(registry, "orlath");
  Engyn::RegisterType<GameEventInstaller>(registry, "orlath");
  Engyn::RegisterComponent<GameEventAssetListener>(registry, 0, "orlath");
}

}  // namespace Lanternfold::GameEvent
