#pragma once
#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/dependency/BindingKey.hpp"
#include "framework/dependency/DisposableManager.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IDependencyGraphBuilder.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Dependency {

// The registry every service is found through. Instances are made on the first resolve of their
// binding and kept until Dispose. Everything made during one outermost resolve is completed
// (setup, member injection, listeners) after that resolve, in the order its creation began.
// Main thread only.
class DependencyContainer final : public IResolutionContainer,
                                  public IBindingContainer,
                                  public Engyn::IDisposable {
 public:
  enum class BindingStateType { Pending = 0, Resolving = 1, Resolved = 2 };

  struct BindingData {
    std::shared_ptr<IBinding> Binding;
    BindingKey Key;
    int Priority = 0;
    BindingStateType State = BindingStateType::Pending;
    ObjectPtr InternalInstance;                 // what the binding made
    ObjectPtr Instance;                         // after every decorator of the key; what resolves return
    const Engyn::TypeInfo* CastType = nullptr;  // Instance as last seen through ResolveAs
    void* CastPtr = nullptr;

    void Dispose() {
      if (Binding) Binding->Dispose();
    }
    void OnResolved(IResolutionContainer& container) { Binding->OnResolved(container, InternalInstance); }
  };

  struct DecoratorData {
    std::shared_ptr<IDecorator> Decorator;
    BindingKey Key;
    int Priority = 0;
    std::vector<ObjectPtr> Instances;  // every wrapper made, in order
  };

  DependencyContainer();
  ~DependencyContainer() override;
  DependencyContainer(const DependencyContainer&) = delete;
  DependencyContainer& operator=(const DependencyContainer&) = delete;

  using IBaseContainer::HasBinding;
  using IInstallationContainer::HasInstalled;
  using IResolutionContainer::Resolve;
  using IResolutionContainer::ResolveList;

  const std::shared_ptr<IDependencyGraphBuilder>& DependencyGraphBuilder() const { return _graphBuilder; }

  // IBaseContainer
  bool HasBinding(const BindingKey& key) const override;

  // IResolutionContainer
  void ResolveListCoroutine(const BindingKey& key, const InstanceVisitor& visitor) override;
  ObjectPtr Resolve(const BindingKey& key) override;
  std::shared_ptr<void> ResolveAs(const BindingKey& key, const InstanceCast& as) override;

  // IInstallationContainer
  void Install(std::shared_ptr<IInstaller> installer) override;
  bool HasInstalled(const Engyn::TypeInfo& type) const override;
  void OnPhaseStart(InstallationPhase phase) override;
  void OnPhaseEnd() override;

  // IBindingContainer
  void AddBinding(std::shared_ptr<IBinding> binding, const BindingKey& key, int priority = 0) override;
  void AddLookup(const BindingKey& fromKey, const BindingKey& toKey) override;
  void AddListener(std::shared_ptr<IListener> listener, std::initializer_list<BindingKey> keys) override;
  void AddDecorator(std::shared_ptr<IDecorator> decorator, const BindingKey& key, int priority = 0) override;
  void AddDecoratorLookup(const IDecorator& decorator, const BindingKey& fromKey,
                          const BindingKey& toKey) override;

  // Every key with a binding, each once, in no fixed order (start-up checks resolve them all).
  std::vector<BindingKey> BindingKeys() const;

  // Disposes what bindings still hold, empties every table, then disposes every service
  // registered through an IDisposable lookup.
  void Dispose() override;

 private:
  template <class V>
  using KeyMap = std::unordered_map<BindingKey, V, BindingKeyComparer, BindingKeyComparer>;
  // Entries are heap-held so that a factory adding bindings never moves one being resolved.
  using BindingList = std::vector<std::unique_ptr<BindingData>>;
  using DecoratorList = std::vector<std::unique_ptr<DecoratorData>>;

  // The resolved binding whose Instance answers `key`, or none with the answer in `other`.
  BindingData* FindResolved(const BindingKey& key, ObjectPtr& other);
  void TryResolve(BindingData& data);
  void RestorePending(BindingData& data, bool counted);
  void CompletePending();
  ObjectPtr DecorateInstance(const BindingKey& key, const ObjectPtr& instance);
  void OnDecorated(const BindingKey& key);
  void NotifyListeners(const BindingKey& key, const ObjectPtr& instance);
  void NotifyListenersOf(const BindingKey& listenedKey, const ObjectPtr& instance);
  // Every key whose binding forwards to `key`, directly or through other lookups, each once.
  std::vector<BindingKey> FindLookupsFrom(const BindingKey& key) const;
  bool VisitList(const BindingKey& key, const InstanceVisitor& visitor);

  std::vector<std::shared_ptr<IInstaller>> _installers;
  std::unordered_set<std::type_index> _installedTypes;
  KeyMap<DecoratorList> _decorators;
  KeyMap<std::vector<DecoratorData*>> _decoratorLookups;
  KeyMap<BindingList> _bindings;
  KeyMap<std::vector<BindingKey>> _lookups;
  KeyMap<std::vector<std::shared_ptr<IListener>>> _listeners;
  std::shared_ptr<DisposableManager> _disposables;
  std::vector<BindingData*> _pendingBindings;
  int _resolvingBindingsCount = 0;
  std::shared_ptr<IDependencyGraphBuilder> _graphBuilder;
};

}  // namespace Lanternfold::Dependency
