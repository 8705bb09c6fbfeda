#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "framework/dependency/IListener.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Dependency {

class IBindingContainer;

// Hears of every instance bound through an IDisposable lookup and disposes each once, in the order
// first heard of.
class DisposableManager final : public Engyn::Object, public IListener, public Engyn::IDisposable {
 public:
  DisposableManager() = default;
  // Listens to (IDisposable, none) on the container.
  static std::shared_ptr<DisposableManager> Create(IBindingContainer& container);

  void OnResolved(IResolutionContainer& container, const BindingKey& key, const ObjectPtr& instance) override;
  void Dispose() override;

 private:
  std::vector<std::shared_ptr<Engyn::IDisposable>> _disposables;
  std::unordered_set<const Engyn::IDisposable*> _known;
};

}  // namespace Lanternfold::Dependency
