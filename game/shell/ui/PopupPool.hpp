#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/shell/ui/PopupInserter.hpp"
#include "platform/engyn/core/Action.hpp"

// A screen's queue of automatic popups: one at a time, the highest priority first, none while
// BlockCondition holds. The owner fills it when the screen appears and calls Update every frame.
class PopupPool {
 public:
  using Entry = std::pair<int32_t, std::shared_ptr<PopupInserter>>;

  // Kept in descending priority; an equal priority goes after its equals at the end, before them
  // at the front, and where the search meets one in between (see the .cpp).
  void Add(std::shared_ptr<PopupInserter> inserter, int32_t priority);
  void Clear() { _entries.clear(); }
  // Drops the DONE entries, waits while one is PROCESSING, else starts the first WAITING one;
  // when nothing runs or starts, raises OnNoMorePopups (so once per idle frame).
  void Update();

  const std::vector<Entry>& Entries() const { return _entries; }

  std::function<bool()> BlockCondition;
  Engyn::Event<> OnNoMorePopups;

 private:
  std::vector<Entry> _entries;
};
