#pragma once
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/InstallerCategoryAttribute.hpp"
#include "framework/game-event/GameEventsGroup.hpp"

namespace Lanternfold::GameEvent {

// Binds the dispatcher with the configured events group and makes it at start-up.
class GameEventInstaller : public Dependency::Installer, public Dependency::IInitializable {
  ENGYN_TYPE(GameEventInstaller, (Dependency::Installer))
 public:
  struct SettingsData {
    Engyn::Ref<GameEventsGroup> EventsGroup;
    template <class V>
    void Fields(V& v) {
      v("EventsGroup", EventsGroup);
    }
  };
  SettingsData Settings;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Settings", Settings);
  }

  static const Dependency::InstallerCategoryAttribute& CategoryAttribute();
  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;
};

// Registers the module's types for data files.
void RegisterGameEventTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::GameEvent
