#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/IInstaller.hpp"
#include "framework/dependency/InitializableManager.hpp"
#include "framework/dependency/ServiceDependency.hpp"

namespace Lanternfold::Dependency {

// A container with its initializable manager for use without a scene:
//   auto c = StandaloneContainer::Create();
//   c->Install(std::make_shared<MyInstaller>()).AddInstance<IClock>(clock).Resolve(service);
// The first Resolve initialises; after that nothing can be added.
class StandaloneContainer {
 public:
  using CreateFunc = ServiceDependency::CreateFunc;

  StandaloneContainer() : StandaloneContainer(CreateFunc()) {}
  // `create` makes members that no added instance provides when the instances are populated.
  explicit StandaloneContainer(CreateFunc create);
  StandaloneContainer(const StandaloneContainer&) = delete;
  StandaloneContainer& operator=(const StandaloneContainer&) = delete;

  [[nodiscard]] static std::unique_ptr<StandaloneContainer> Create() {
    return std::make_unique<StandaloneContainer>();
  }

  // Both throw InvalidOperationError "Container already initialized" once initialised.
  StandaloneContainer& Install(std::shared_ptr<IInstaller> installer);
  // Binds `instance` as (T, none) at the normal priority; its members are populated from the
  // other added instances when the container initialises.
  template <class T, class TImpl>
  StandaloneContainer& AddInstance(std::shared_ptr<TImpl> instance);

  // Populates the added instances, then runs the initializables.
  StandaloneContainer& Initialize();

  template <class T>
  StandaloneContainer& Resolve(Handle<T>& instance) {
    return Resolve<T>(std::nullopt, instance);
  }
  template <class T>
  StandaloneContainer& Resolve(std::optional<std::string> tag, Handle<T>& instance) {
    if (!_initialized) Initialize();
    instance = _container->Resolve<T>(std::move(tag));
    return *this;
  }

  DependencyContainer& Container() { return *_container; }

 private:
  void ThrowIfInitialized() const;

  std::unique_ptr<DependencyContainer> _container;
  std::unique_ptr<InitializableManager> _initializables;
  std::vector<ObjectPtr> _instances;
  std::vector<std::function<void(std::span<const ObjectPtr>, const CreateFunc&)>> _populate;
  CreateFunc _createFunc;
  bool _initialized = false;
};

template <class T, class TImpl>
StandaloneContainer& StandaloneContainer::AddInstance(std::shared_ptr<TImpl> instance) {
  ThrowIfInitialized();
  _container->Bind<T>(std::nullopt, IBindingContainer::NormalBindingPriority).ToInstance(instance);
  _instances.push_back(ToObject<TImpl>(instance));
  if constexpr (std::is_base_of_v<Engyn::Object, TImpl>) {
    _populate.push_back([instance](std::span<const ObjectPtr> provided, const CreateFunc& create) {
      ServiceDependency::Populate(*instance, provided, create);
    });
  }
  return *this;
}

}  // namespace Lanternfold::Dependency
