#include "framework/input/EventSystemsInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/input/LFStandaloneInputModule.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::EventSystems {

namespace {

template <class T>
std::shared_ptr<T> Shared(const Engyn::Ref<T>& ref) {
  if (!ref) return nullptr;
  return std::shared_ptr<T>(ref.Owner(), ref.Get());
}

template <class T>
std::shared_ptr<T> ModuleOf(Dependency::IResolutionContainer& container) {
  std::shared_ptr<Engyn::EventSystem> system = container.Resolve<Engyn::EventSystem>();
  if (!system || system->IsDestroyed()) return nullptr;
  return Shared(system->GetSceneObject().GetComponent<T>());
}

}  // namespace

void EventSystemsInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  auto self = AsService<EventSystemsInstaller>();
  container.Bind<Engyn::EventSystem>().ToMethod(
      [self](Dependency::IResolutionContainer& c) { return self->CreateEventSystem(c); });
  container.Bind<Engyn::StandaloneInputModule>().ToMethod(
      [self](Dependency::IResolutionContainer& c) { return self->GetInputModule(c); });
  container.Bind<LFStandaloneInputModule>().ToMethod(
      [self](Dependency::IResolutionContainer& c) { return self->GetLFInputModule(c); });
}

void EventSystemsInstaller::Initialize(Dependency::IResolutionContainer& container) {
  container.Resolve<Engyn::EventSystem>();
}

std::shared_ptr<Engyn::EventSystem> EventSystemsInstaller::CreateEventSystem(
    Dependency::IResolutionContainer&) {
  if (Settings.EventSystemPrefab) {
    Engyn::Ref<Engyn::SceneObject> copy = Engyn::Instantiate(Settings.EventSystemPrefab);
    Engyn::KeepAcrossSceneLoads(copy);
    return Shared(copy->GetComponent<Engyn::EventSystem>());
  }
  Engyn::Ref<Engyn::SceneObject> object = Engyn::SceneObject::Create(DefaultObjectName);
  Engyn::Ref<Engyn::EventSystem> system = object->AddComponent<Engyn::EventSystem>();
  object->AddComponent<Engyn::StandaloneInputModule>();
  Engyn::KeepAcrossSceneLoads(object);
  return Shared(system);
}

std::shared_ptr<Engyn::StandaloneInputModule> EventSystemsInstaller::GetInputModule(
    Dependency::IResolutionContainer& container) {
  return ModuleOf<Engyn::StandaloneInputModule>(container);
}

std::shared_ptr<LFStandaloneInputModule> EventSystemsInstaller::GetLFInputModule(
    Dependency::IResolutionContainer& container) {
  return ModuleOf<LFStandaloneInputModule>(container);
}

}  // namespace Lanternfold::EventSystems
