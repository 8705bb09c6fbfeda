#include "framework/dependency/Services.hpp"

#include <exception>

#include "framework/base/Log.hpp"
#include "framework/dependency/DependencyContainerExtensions.hpp"
#include "framework/dependency/GlobalDependencyConfigurer.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/ComponentKinds.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::Dependency {

namespace {
constexpr const char* kTag = "Services";

const char* PhaseName(InstallationPhase phase) {
  switch (phase) {
    case InstallationPhase::Override:
      return "Override";
    case InstallationPhase::Global:
      return "Global";
    case InstallationPhase::Install:
      return "Install";
    case InstallationPhase::Initialization:
      return "Initialization";
  }
  return "";
}
}  // namespace

DependencyContainer& Services::ContainerOrThrow() {
  Engyn::Ref<Services> root = Instance();
  if (!root || !root->_container) {
    throw Engyn::InvalidOperationError(NotAvailableText,
                                       std::make_exception_ptr(Engyn::NullReferenceError(
                                           "Object reference not set to an instance of an object.")));
  }
  return *root->_container;
}

DependencyContainer* Services::ContainerOrNull() {
  if (!Engyn::Engine::CurrentOrNull() || !IsAwakened() || IsDestroyed()) return nullptr;
  Engyn::Ref<Services> root = Instance();
  return root && root->_container ? root->_container.get() : nullptr;
}

DependencyContainer* Services::ContainerUnlessGone() {
  if (IsDestroyed()) return nullptr;
  return &ContainerOrThrow();
}

void Services::Install(const Engyn::Ref<Installer>& installer) {
  Install(std::span<const Engyn::Ref<Installer>>(&installer, 1));
}

void Services::Install(std::span<const Engyn::Ref<Installer>> installers) {
  CheckGlobalInstall(installers);
  _stopwatch.Restart();
  _container->OnPhaseStart(InstallationPhase::Install);
  GuardedInstall(installers);
  _container->OnPhaseEnd();
  EndPhase(InstallationPhase::Install, _installationTime);
}

void Services::Initialize() {
  CheckGlobalInstall({});
  _stopwatch.Restart();
  _container->OnPhaseStart(InstallationPhase::Initialization);
  _initializables->Initialize();
  _container->OnPhaseEnd();
  EndPhase(InstallationPhase::Initialization, _initializationTime);
}

// After Dispose there is no container either: the next call builds one again.
void Services::CheckGlobalInstall(std::span<const Engyn::Ref<Installer>> overrides) {
  if (!_requiresGlobalInstall && _container) return;
  Dispose();
  InstallGlobalDependencies(overrides);
}

void Services::InstallGlobalDependencies(std::span<const Engyn::Ref<Installer>> overrides) {
  _container = std::make_unique<DependencyContainer>();
  _initializables = std::make_unique<InitializableManager>(*_container);

  _stopwatch.Restart();
  _container->OnPhaseStart(InstallationPhase::Override);
  GuardedInstall(overrides);
  _container->OnPhaseEnd();
  EndPhase(InstallationPhase::Override, _installationTime);

  _stopwatch.Restart();
  _container->OnPhaseStart(InstallationPhase::Global);
  Engyn::SceneObject& object = GetSceneObject();
  _container->Bind<Engyn::Ref<Engyn::SceneObject>>().ToInstance(Engyn::Ref<Engyn::SceneObject>(&object));
  _container->Bind<Engyn::Ref<Engyn::Transform>>().ToInstance(
      Engyn::Ref<Engyn::Transform>(&object.GetTransform()));
  _container->Bind<IDependencyGraphBuilder>().ToInstance(_container->DependencyGraphBuilder());
  if (Engyn::Ref<GlobalDependencyConfigurer> global = GlobalDependencyConfigurer::Load())
    _container->Install(Installer::Share(global));
  else
    Base::Log::e("GlobalDependencyConfigurer asset not found");
  _container->OnPhaseEnd();
  _requiresGlobalInstall = false;
  EndPhase(InstallationPhase::Global, _globalInstallationTime);
}

void Services::GuardedInstall(std::span<const Engyn::Ref<Installer>> installers) {
  std::vector<std::shared_ptr<IInstaller>> list;
  list.reserve(installers.size());
  for (const auto& installer : installers) list.push_back(Installer::Share(installer));
  DependencyContainerExtensions::Install(*_container, list);
}

void Services::EndPhase(InstallationPhase phase, int64_t& total) {
  int64_t ms = _stopwatch.ElapsedMilliseconds();
  total += ms;
  Base::Log::d(
      kTag, [&] { return std::string("Phase ") + PhaseName(phase) + " took " + std::to_string(ms) + " ms"; });
}

void Services::Dispose() {
  if (_container) {
    // Dropped first: a service disposed below must not reach a half-disposed container here.
    std::unique_ptr<DependencyContainer> container = std::move(_container);
    _initializables.reset();
    container->Dispose();
  }
  Engyn::SceneObject& object = GetSceneObject();
  for (const auto& c : Engyn::PartList<std::shared_ptr<Engyn::Component>>(object.Components()))
    if (Engyn::IsProgramKind(*c) && c->GetType() != Engyn::TypeOf<Services>()) Engyn::Destroy(c.get());
  for (const auto& child :
       Engyn::PartList<std::shared_ptr<Engyn::SceneObject>>(object.GetTransform().Children()))
    Engyn::Destroy(child.get());
}

void Services::SingletonDestroyed() {
  Super::SingletonDestroyed();
  Dispose();
}

}  // namespace Lanternfold::Dependency
