#pragma once
#include <memory>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class EventSystem;
class SceneObject;
class StandaloneInputModule;
}  // namespace Engyn

namespace Lanternfold::EventSystems {

class LFStandaloneInputModule;

struct EventSystemsInstallerSettings {
  // A template carrying the event system and the project's input module; may be none.
  Engyn::Ref<Engyn::SceneObject> EventSystemPrefab;

  template <class V>
  void Fields(V& v) {
    v("EventSystemPrefab", EventSystemPrefab);
  }
};

// Creates the UI event system at start-up, keeps it across scene loads, and binds it and the
// input modules on its object.
class EventSystemsInstaller : public Dependency::InstallerBase<EventSystemsInstallerSettings,
                                                               Dependency::InstallerCoreCategoryAttribute>,
                              public Dependency::IInitializable {
  ENGYN_TYPE(EventSystemsInstaller, (InstallerBase))
 public:
  static constexpr const char* DefaultObjectName = "EventSystem";

  void InstallBindings(Dependency::IBindingContainer& container) override;
  // Makes the event system now, so that it exists from the Initialization phase on.
  void Initialize(Dependency::IResolutionContainer& container) override;

  // A copy of the template, or a new object with the engine's standard module; either way kept
  // across scene loads.
  std::shared_ptr<Engyn::EventSystem> CreateEventSystem(Dependency::IResolutionContainer& container);
  // The module of that type on the event system's object; none without one.
  std::shared_ptr<Engyn::StandaloneInputModule> GetInputModule(Dependency::IResolutionContainer& container);
  std::shared_ptr<LFStandaloneInputModule> GetLFInputModule(Dependency::IResolutionContainer& container);
};

}  // namespace Lanternfold::EventSystems
