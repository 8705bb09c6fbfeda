#include "framework/dependency/DisposableManager.hpp"

#include "framework/dependency/IBindingContainer.hpp"

namespace Lanternfold::Dependency {

std::shared_ptr<DisposableManager> DisposableManager::Create(IBindingContainer& container) {
  auto manager = std::make_shared<DisposableManager>();
  container.AddListener(manager, {BindingKey::Create<Engyn::IDisposable>()});
  return manager;
}

void DisposableManager::OnResolved(IResolutionContainer&, const BindingKey&, const ObjectPtr& instance) {
  auto* disposable = dynamic_cast<Engyn::IDisposable*>(instance.get());
  if (!disposable || !_known.insert(disposable).second) return;
  _disposables.emplace_back(instance, disposable);
}

void DisposableManager::Dispose() {
  // Taken out first: a Dispose() that resolves more must not change the list being walked.
  auto disposables = std::move(_disposables);
  _disposables.clear();
  _known.clear();
  for (const auto& d : disposables) d->Dispose();
}

}  // namespace Lanternfold::Dependency
