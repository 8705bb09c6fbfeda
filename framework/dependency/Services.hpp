#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/InitializableManager.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/SceneletSingleton.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Dependency {

// The root of the running system: the one component, kept across scene loads, that owns the
// DependencyContainer and its initializable manager. Scenes reach it through their
// DependencyConfigurer; code anywhere resolves through it:
//   auto storage = Services::Resolve<IAttrStorage>("persistent");
//
// The first Install or Initialize performs the global install: a new container; the scene's
// installers (phase Override); this object, its transform and the container's graph builder,
// then the installers of the "Installers/GlobalDependencyConfigurer" asset (phase Global). Then
// the scene's list again (phase Install: only installer types not installed yet) and the
// initialisation (phase Initialization: Initialize once per binding over the root's life).
class Services final : public Utils::SceneletSingleton<Services>, public Engyn::IDisposable {
  ENGYN_TYPE(Services, (Utils::SceneletSingleton<Services>))
 public:
  static constexpr const char* NotAvailableText = "Services are not available yet";

  void Install(const Engyn::Ref<Installer>& installer);
  // A scene's list: a failing installer is logged and skipped; a failing global installer is
  // not, and leaves the global install to be done again.
  void Install(std::span<const Engyn::Ref<Installer>> installers);
  void Initialize();

  // From the root's container (T a service type, or a plain value bound as one). Without a
  // container (before the first install, or after disposal while the root lives) both throw
  // InvalidOperationError "Services are not available yet". Once the root is gone (the app is
  // ending) they give none: what is destroyed after it skips its step without an error.
  template <class T>
  static Handle<T> Resolve(std::optional<std::string> tag = std::nullopt) {
    DependencyContainer* container = ContainerUnlessGone();
    return container ? container->Resolve<T>(std::move(tag)) : Handle<T>{};
  }
  template <class T>
  static std::vector<Handle<T>> ResolveList(std::optional<std::string> tag = std::nullopt) {
    DependencyContainer* container = ContainerUnlessGone();
    return container ? container->ResolveList<T>(std::move(tag)) : std::vector<Handle<T>>{};
  }

  // As Resolve, but absence is an answer, never an error: null (an empty list) when nothing is
  // bound, before the first install, and when there is no engine or no root.
  template <ServiceType T>
  [[nodiscard]] static std::shared_ptr<T> Find(std::optional<std::string> tag = std::nullopt) {
    DependencyContainer* container = ContainerOrNull();
    return container ? container->Resolve<T>(std::move(tag)) : nullptr;
  }
  template <ServiceType T>
  [[nodiscard]] static std::vector<std::shared_ptr<T>> FindList(
      std::optional<std::string> tag = std::nullopt) {
    DependencyContainer* container = ContainerOrNull();
    return container ? container->ResolveList<T>(std::move(tag)) : std::vector<std::shared_ptr<T>>{};
  }
  // Member injection of an object the container did not make (a screen, a board it builds),
  // through its class's descriptor: required members must be bound (else a
  // MissingDependencyException naming the type), optional ones stay null. Nothing without a
  // container, as for Find.
  template <class T>
  static void Inject(T& instance) {
    if (DependencyContainer* container = ContainerOrNull()) ServiceDependency::Process(*container, instance);
  }
  // The root's container, or none (no engine, no root awake, or no container yet); makes no root.
  static DependencyContainer* ContainerOrNull();

  // The root's container; throws as Resolve does without one.
  static DependencyContainer& Container() { return ContainerOrThrow(); }

  // The next Install or Initialize disposes everything and installs globally again.
  void Clear() { _requiresGlobalInstall = true; }
  // Disposes the container, then destroys the other program components of this object and
  // every child object.
  void Dispose() override;

  // Running totals, in milliseconds.
  int64_t InstallationTime() const { return _installationTime; }
  void SetInstallationTime(int64_t ms) { _installationTime = ms; }
  int64_t InitializationTime() const { return _initializationTime; }
  void SetInitializationTime(int64_t ms) { _initializationTime = ms; }
  int64_t GlobalInstallationTime() const { return _globalInstallationTime; }
  void SetGlobalInstallationTime(int64_t ms) { _globalInstallationTime = ms; }

 protected:
  // The root's object is going (the app quits): the whole service graph is disposed.
  void SingletonDestroyed() override;

 private:
  class Stopwatch {
   public:
    void Restart() { _start = std::chrono::steady_clock::now(); }
    int64_t ElapsedMilliseconds() const {
      return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _start)
          .count();
    }

   private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
  };

  static DependencyContainer& ContainerOrThrow();
  // None once the root was destroyed; else as ContainerOrThrow.
  static DependencyContainer* ContainerUnlessGone();
  void CheckGlobalInstall(std::span<const Engyn::Ref<Installer>> overrides);
  void InstallGlobalDependencies(std::span<const Engyn::Ref<Installer>> overrides);
  void GuardedInstall(std::span<const Engyn::Ref<Installer>> installers);
  void EndPhase(InstallationPhase phase, int64_t& total);

  std::unique_ptr<DependencyContainer> _container;
  std::unique_ptr<InitializableManager> _initializables;
  bool _requiresGlobalInstall = true;
  Stopwatch _stopwatch;
  int64_t _installationTime = 0;
  int64_t _initializationTime = 0;
  int64_t _globalInstallationTime = 0;
};

}  // namespace Lanternfold::Dependency
