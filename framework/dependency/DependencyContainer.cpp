#include "framework/dependency/DependencyContainer.hpp"

#include <algorithm>

#include "framework/dependency/DependencyEmptyGraphBuilder.hpp"
#include "framework/dependency/DependencyLoopException.hpp"

namespace Lanternfold::Dependency {

DependencyContainer::DependencyContainer() : _graphBuilder(std::make_shared<DependencyEmptyGraphBuilder>()) {
  _disposables = DisposableManager::Create(*this);
}

DependencyContainer::~DependencyContainer() = default;

bool DependencyContainer::HasBinding(const BindingKey& key) const {
  return _bindings.contains(key);
}

// --- Building ---------------------------------------------------------------------------------

void DependencyContainer::AddBinding(std::shared_ptr<IBinding> binding, const BindingKey& key, int priority) {
  BindingList& list = _bindings[key];
  auto data = std::make_unique<BindingData>();
  data->Key = key;
  data->Priority = priority;
  if (auto* aware = dynamic_cast<IGraphBuilderAware*>(binding.get())) aware->SetGraphBuilder(_graphBuilder);
  data->Binding = std::move(binding);
  // Before the first entry of strictly lower priority: equal priorities keep their order.
  auto at =
      std::find_if(list.begin(), list.end(), [priority](const auto& d) { return d->Priority < priority; });
  list.insert(at, std::move(data));
}

void DependencyContainer::AddDecorator(std::shared_ptr<IDecorator> decorator, const BindingKey& key,
                                       int priority) {
  DecoratorList& list = _decorators[key];
  decorator->SetGraphBuilder(_graphBuilder);
  auto data = std::make_unique<DecoratorData>();
  data->Decorator = std::move(decorator);
  data->Key = key;
  data->Priority = priority;
  auto at =
      std::find_if(list.begin(), list.end(), [priority](const auto& d) { return d->Priority < priority; });
  list.insert(at, std::move(data));
}

std::vector<BindingKey> DependencyContainer::BindingKeys() const {
  std::vector<BindingKey> keys;
  keys.reserve(_bindings.size());
  for (const auto& [key, list] : _bindings)
    if (!list.empty()) keys.push_back(key);
  return keys;
}

void DependencyContainer::AddLookup(const BindingKey& fromKey, const BindingKey& toKey) {
  _lookups[toKey].push_back(fromKey);
}

void DependencyContainer::AddDecoratorLookup(const IDecorator& decorator, const BindingKey& fromKey,
                                             const BindingKey& toKey) {
  auto it = _decorators.find(fromKey);
  if (it == _decorators.end()) return;
  for (const auto& dd : it->second) {
    if (dd->Decorator.get() == &decorator) {
      _decoratorLookups[toKey].push_back(dd.get());
      return;
    }
  }
}

void DependencyContainer::AddListener(std::shared_ptr<IListener> listener,
                                      std::initializer_list<BindingKey> keys) {
  for (const BindingKey& key : keys) {
    auto& list = _listeners[key];
    if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
  }
}

void DependencyContainer::Install(std::shared_ptr<IInstaller> installer) {
  if (!installer) return;
  std::type_index type(typeid(*installer));
  if (_installedTypes.contains(type)) return;
  installer->InstallBindings(*this);
  _installers.push_back(std::move(installer));
  _installedTypes.insert(type);
}

bool DependencyContainer::HasInstalled(const Engyn::TypeInfo& type) const {
  return _installedTypes.contains(type.Index());
}

void DependencyContainer::OnPhaseStart(InstallationPhase phase) {
  switch (phase) {
    case InstallationPhase::Override:
      _graphBuilder->StartOverrideInstall();
      break;
    case InstallationPhase::Global:
      _graphBuilder->StartGlobalInstall();
      break;
    case InstallationPhase::Install:
      _graphBuilder->StartInstall();
      break;
    case InstallationPhase::Initialization:
      _graphBuilder->StartInitialization();
      break;
  }
}

void DependencyContainer::OnPhaseEnd() {
  _graphBuilder->EndPhase();
}

// --- Resolving --------------------------------------------------------------------------------

DependencyContainer::BindingData* DependencyContainer::FindResolved(const BindingKey& key, ObjectPtr& other) {
  if (_resolvingBindingsCount == 0 && !_pendingBindings.empty()) CompletePending();
  auto it = _bindings.find(key);
  if (it != _bindings.end() && !it->second.empty()) {
    BindingList& list = it->second;
    for (size_t i = 0; i < list.size(); ++i) {
      BindingData& data = *list[i];
      if (data.State != BindingStateType::Resolved) TryResolve(data);
      if (data.State == BindingStateType::Resolved) return &data;
      if (data.State == BindingStateType::Resolving) throw DependencyLoopException(data.Key);
    }
    return nullptr;
  }
  auto lookups = _decoratorLookups.find(key);
  if (lookups != _decoratorLookups.end()) {
    for (size_t i = 0; i < lookups->second.size(); ++i) {
      DecoratorData* dd = lookups->second[i];
      Resolve(dd->Key);
      if (!dd->Instances.empty()) {
        other = dd->Instances.front();
        return nullptr;
      }
    }
  }
  return nullptr;
}

ObjectPtr DependencyContainer::Resolve(const BindingKey& key) {
  ObjectPtr other;
  if (BindingData* data = FindResolved(key, other)) return data->Instance;
  return other;
}

std::shared_ptr<void> DependencyContainer::ResolveAs(const BindingKey& key, const InstanceCast& as) {
  ObjectPtr other;
  BindingData* data = FindResolved(key, other);
  const ObjectPtr& instance = data ? data->Instance : other;
  if (!instance) return nullptr;
  if (data && data->CastType == as.type) return std::shared_ptr<void>(instance, data->CastPtr);
  void* cast = as.cast(instance.get());
  if (!cast) detail::ThrowCast(*instance, *as.type);
  if (data) {
    data->CastType = as.type;
    data->CastPtr = cast;
  }
  return std::shared_ptr<void>(instance, cast);
}

void DependencyContainer::ResolveListCoroutine(const BindingKey& key, const InstanceVisitor& visitor) {
  if (_resolvingBindingsCount == 0 && !_pendingBindings.empty()) CompletePending();
  VisitList(key, visitor);
}

bool DependencyContainer::VisitList(const BindingKey& key, const InstanceVisitor& visitor) {
  auto it = _bindings.find(key);
  if (it != _bindings.end()) {
    BindingList& list = it->second;
    int priority = 0;
    int count = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      BindingData& data = *list[i];
      if (count >= 1 && data.Priority != priority) break;
      TryResolve(data);
      // One still being created is skipped: a service may list its own type while it is made.
      if (data.State != BindingStateType::Resolved) continue;
      priority = data.Priority;
      ++count;
      if (!visitor(data.Instance)) return false;
    }
  }
  auto lookups = _decoratorLookups.find(key);
  if (lookups != _decoratorLookups.end()) {
    static const InstanceVisitor resolveAll = [](const ObjectPtr&) { return true; };
    for (size_t i = 0; i < lookups->second.size(); ++i) {
      DecoratorData* dd = lookups->second[i];
      VisitList(dd->Key, resolveAll);
      for (size_t j = 0; j < dd->Instances.size(); ++j) {
        ObjectPtr wrapper = dd->Instances[j];
        if (!visitor(wrapper)) return false;
      }
    }
  }
  return true;
}

void DependencyContainer::TryResolve(BindingData& data) {
  if (data.State != BindingStateType::Pending) return;
  _pendingBindings.push_back(&data);
  ++_resolvingBindingsCount;
  data.State = BindingStateType::Resolving;
  bool counted = true;
  try {
    data.InternalInstance = data.Binding->Resolve(*this);
    --_resolvingBindingsCount;
    counted = false;
    data.Instance = DecorateInstance(data.Key, data.InternalInstance);
  } catch (DependencyLoopException& loop) {
    RestorePending(data, counted);
    loop.FromKey(data.Key);
    throw;
  } catch (...) {
    RestorePending(data, counted);
    throw;
  }
  data.State = BindingStateType::Resolved;
  OnDecorated(data.Key);
  if (_resolvingBindingsCount == 0) CompletePending();
}

// A failed creation leaves no trace: the binding can be created again, and no false loop or
// stuck count is left behind. Bindings created inside it before the failure stay pending; they
// are completed at the end of the enclosing creation, or by the next resolve when there is none.
void DependencyContainer::RestorePending(BindingData& data, bool counted) {
  data.State = BindingStateType::Pending;
  data.InternalInstance = nullptr;
  data.Instance = nullptr;
  data.CastType = nullptr;
  if (counted) --_resolvingBindingsCount;
  auto at = std::find(_pendingBindings.rbegin(), _pendingBindings.rend(), &data);
  if (at != _pendingBindings.rend()) _pendingBindings.erase(std::next(at).base());
}

void DependencyContainer::CompletePending() {
  std::vector<BindingData*> pending = std::move(_pendingBindings);
  _pendingBindings.clear();
  for (BindingData* entry : pending) {
    entry->OnResolved(*this);
    NotifyListeners(entry->Key, entry->Instance);
  }
}

ObjectPtr DependencyContainer::DecorateInstance(const BindingKey& key, const ObjectPtr& instance) {
  auto it = _decorators.find(key);
  if (it == _decorators.end()) return instance;
  DecoratorList& list = it->second;
  ObjectPtr current = instance;
  size_t done = 0;
  try {
    for (; done < list.size(); ++done) {
      DecoratorData& dd = *list[done];
      current = dd.Decorator->Decorate(*this, current);
      dd.Instances.push_back(current);
    }
  } catch (...) {
    // A chain that failed halfway is not kept: the next creation builds it anew.
    for (size_t i = 0; i < done; ++i) list[i]->Instances.pop_back();
    throw;
  }
  return current;
}

void DependencyContainer::OnDecorated(const BindingKey& key) {
  auto it = _decorators.find(key);
  if (it == _decorators.end()) return;
  DecoratorList& list = it->second;
  for (size_t i = 0; i < list.size(); ++i) {
    DecoratorData& dd = *list[i];
    for (size_t j = 0; j < dd.Instances.size(); ++j) {
      ObjectPtr wrapper = dd.Instances[j];
      dd.Decorator->OnDecorated(*this, wrapper);
    }
  }
}

void DependencyContainer::NotifyListeners(const BindingKey& key, const ObjectPtr& instance) {
  NotifyListenersOf(key, instance);
  if (!_lookups.contains(key)) return;
  for (const BindingKey& from : FindLookupsFrom(key)) NotifyListenersOf(from, instance);
}

void DependencyContainer::NotifyListenersOf(const BindingKey& listenedKey, const ObjectPtr& instance) {
  auto it = _listeners.find(listenedKey);
  if (it == _listeners.end()) return;
  for (size_t i = 0; i < it->second.size(); ++i) {
    std::shared_ptr<IListener> listener = it->second[i];
    listener->OnResolved(*this, listenedKey, instance);
  }
}

std::vector<BindingKey> DependencyContainer::FindLookupsFrom(const BindingKey& key) const {
  // Depth first, each key once, so a lookup cycle of any length ends.
  std::vector<BindingKey> found;
  struct Frame {
    const std::vector<BindingKey>* froms;
    size_t next;
  };
  std::vector<Frame> stack;
  auto push = [&](const BindingKey& target) {
    auto it = _lookups.find(target);
    if (it != _lookups.end()) stack.push_back({&it->second, 0});
  };
  push(key);
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == top.froms->size()) {
      stack.pop_back();
      continue;
    }
    const BindingKey& from = (*top.froms)[top.next++];
    if (from == key || std::find(found.begin(), found.end(), from) != found.end()) continue;
    found.push_back(from);
    push(from);
  }
  return found;
}

// --- Disposal ---------------------------------------------------------------------------------

void DependencyContainer::Dispose() {
  for (auto& [key, list] : _bindings)
    for (auto& data : list) data->Dispose();
  // Pending entries point into the tables: forget them before the tables go.
  _pendingBindings.clear();
  _bindings.clear();
  _installers.clear();
  _installedTypes.clear();
  _lookups.clear();
  _listeners.clear();
  _decoratorLookups.clear();
  _decorators.clear();
  _disposables->Dispose();
  _resolvingBindingsCount = 0;
}

}  // namespace Lanternfold::Dependency
