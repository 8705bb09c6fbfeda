#include "game/shell/ui/PopupPool.hpp"

#include <algorithm>

void PopupPool::Add(std::shared_ptr<PopupInserter> inserter, int32_t priority) {
  Entry entry{priority, std::move(inserter)};
  if (_entries.empty() || priority <= _entries.back().first) {
    _entries.push_back(std::move(entry));
    return;
  }
  if (priority >= _entries.front().first) {
    _entries.insert(_entries.begin(), std::move(entry));
    return;
  }
  // A binary search that stops at the first equal priority it meets, which in a run of equals is
  // not always the run's first: equal priorities in the middle can come out newest first.
  int lower = 0, upper = static_cast<int>(_entries.size()) - 1;
  while (lower <= upper) {
    const int middle = lower + (upper - lower) / 2;
    const int32_t found = _entries[static_cast<size_t>(middle)].first;
    if (found == priority) {
      _entries.insert(_entries.begin() + middle, std::move(entry));
      return;
    }
    if (found > priority)
      lower = middle + 1;
    else
      upper = middle - 1;
  }
  _entries.insert(_entries.begin() + lower, std::move(entry));
}

void PopupPool::Update() {
  using State = PopupInserter::InternalState;
  if (BlockCondition && BlockCondition()) return;
  std::erase_if(_entries, [](const Entry& e) { return e.second->State() == State::DONE; });
  for (const auto& e : _entries)
    if (e.second->State() == State::PROCESSING) return;
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].second->State() != State::WAITING) continue;
    // Held here: opening the popup may clear this pool.
    std::shared_ptr<PopupInserter> inserter = _entries[i].second;
    inserter->Start();
    return;
  }
  OnNoMorePopups.Raise();
}
