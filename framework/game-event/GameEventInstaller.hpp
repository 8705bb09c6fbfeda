#pragma once
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "framework/game-event/GameEventsGroup.hpp"

namespace Lanternfold::GameEvent {

struct GameEventInstallerSettings {
  Engyn::Ref<GameEventsGroup> EventsGroup;
  template <class V>
  void Fields(V& v) {
    v("EventsGroup", EventsGroup);
  }
};

// Binds the dispatcher with the configured events group and makes it at start-up.
class GameEventInstaller : public Dependency::InstallerBase<GameEventInstallerSettings,
                                                            Dependency::InstallerCoreCategoryAttribute>,
                           public Dependency::IInitializable {
  ENGYN_TYPE(GameEventInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;
};

// Registers the module's types for data files.
void RegisterGameEventTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::GameEvent
