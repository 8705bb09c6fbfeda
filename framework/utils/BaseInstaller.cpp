/*
 * Wires the base services into the container and then starts those that must exist early.
 * InstallBindings binds the update runner, the log sources and, on Android, the main thread
 * dispatcher, and listens for updateable objects so that they are scheduled without registering
 * themselves. Initialize later resolves the scheduler and the dispatcher, so it needs those
 * bindings in place.
 */
#include "framework/utils/BaseInstaller.hpp"

#include "framework/base/EngynLogSource.hpp"
#include "framework/base/ILogSource.hpp"
#include "framework/base/LogcatLogSource.hpp"
#include "framework/dependency/EngynComponentBinding.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/IDeltaUpdateable.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "framework/utils/MainThreadActionDispatcher.hpp"
#include "platform/engyn/app/App.hpp"

namespace Lanternfold::Base {

namespace {

using Dependency::IResolutionContainer;
using Utils::IDeltaUpdateable;
using Utils::IUpdateable;
using Utils::IUpdateScheduler;

// Both methods below ask this, so the dispatcher is resolved under the same condition under which
// it was bound.
bool OnAndroid() {
  return Engyn::App::Current().Platform() == Engyn::RuntimePlatform::Android;
}

// Every frame on unscaled time; a service that registers itself later with an interval
// replaces this registration.
template <class T, class Mode>
void RegisterEveryFrame(IResolutionContainer& container, std::shared_ptr<T> instance, Mode mode) {
  // A null instance is skipped, and without a scheduler the object is silently left out of the
  // updates.
  if (!instance) return;
  if (auto scheduler = container.Resolve<IUpdateScheduler>()) scheduler->Add(std::move(instance), mode, 0);
}

}  // namespace

void BaseInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // This asset's own ownership, seen as its IInitializable.
  container.Bind<Dependency::IInitializable>().ToInstance(std::shared_ptr<Dependency::IInitializable>(
      shared_from_this(), static_cast<Dependency::IInitializable*>(this)));
  Dependency::EngynDependencyContainerExtensions::BindEngynComponent<Utils::EngynUpdateRunner>(container);
  // Both interfaces are looked up through the runner bound above, so coroutines and updates share
  // that one binding.
  container.Bind<Utils::ICoroutineRunner>().ToLookup<Utils::EngynUpdateRunner>();
  container.Bind<IUpdateScheduler>().ToLookup<Utils::EngynUpdateRunner>();
  container.Listen<IUpdateable>().Then([](IResolutionContainer& c, std::shared_ptr<IUpdateable> u) {
    RegisterEveryFrame(c, std::move(u), Utils::UpdateableTimeMode::GameTimeUnscaled);
  });
  container.Listen<IDeltaUpdateable<float>>().Then(
      [](IResolutionContainer& c, std::shared_ptr<IDeltaUpdateable<float>> u) {
        RegisterEveryFrame(c, std::move(u), Utils::UpdateableTimeMode::GameTimeUnscaled);
      });
  // The int variant needs its own listener because its time mode is a different enum.
  container.Listen<IDeltaUpdateable<int>>().Then(
      [](IResolutionContainer& c, std::shared_ptr<IDeltaUpdateable<int>> u) {
        RegisterEveryFrame(c, std::move(u), Utils::UpdateableTimeIntMode::GameTimeUnscaled);
      });
  container.Bind<ILogSource>().ToSingle<EngynLogSource>();
  // A second binding for the same interface, next to the one above.
  container.Bind<ILogSource>().ToSingle<LogcatLogSource>();
  if (OnAndroid()) container.Bind<MainThreadActionDispatcher>().ToSingle<MainThreadActionDispatcher>();
}

void BaseInstaller::Initialize(Dependency::IResolutionContainer& container) {
  // The result is dropped on purpose: resolving is what matters, so that the scheduler is there
  // before any updateable appears.
  container.Resolve<IUpdateScheduler>();
  if (OnAndroid()) container.Resolve<MainThreadActionDispatcher>();
}

}  // namespace Lanternfold::Base
