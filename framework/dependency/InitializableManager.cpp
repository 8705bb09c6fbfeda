#include "framework/dependency/InitializableManager.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/dependency/IResolutionContainer.hpp"

namespace Lanternfold::Dependency {

void InitializableManager::Initialize() {
  // Everything is created (and completed) before the first call.
  std::vector<std::shared_ptr<IInitializable>> list = _container.ResolveList<IInitializable>();

  // Occurrences per instance, in order of first occurrence. A lookup to a key nothing is bound
  // to lists none: there is nothing to start.
  std::vector<std::pair<std::shared_ptr<IInitializable>, int>> counts;
  std::unordered_map<const IInitializable*, size_t> slot;
  for (auto& item : list) {
    if (!item) continue;
    auto [it, added] = slot.try_emplace(item.get(), counts.size());
    if (added)
      counts.emplace_back(std::move(item), 1);
    else
      ++counts[it->second].second;
  }

  for (const auto& [instance, count] : counts) {
    auto it = _initialized.find(instance);
    int done = it == _initialized.end() ? 0 : it->second;
    for (int i = done; i < count; ++i) instance->Initialize(_container);
    if (it == _initialized.end())
      _initialized.emplace(instance, count);
    else
      it->second = std::max(done, count);
  }
}

}  // namespace Lanternfold::Dependency
