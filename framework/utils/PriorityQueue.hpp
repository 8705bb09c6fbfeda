#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <utility>

#include "framework/utils/ReverseComparer.hpp"

namespace Lanternfold::Utils {

// First-in first-out queues by priority, the highest priority first. A priority's queue is made
// by its first Add and stays (possibly empty) until Clear, so runs over the levels see it.
// Main thread only.
template <class TPriority, class TValue, class Comparer = std::less<TPriority>>
class PriorityQueue {
 public:
  using Queue = std::deque<TValue>;
  using Levels = std::map<TPriority, Queue, ReverseComparer<TPriority, Comparer>>;

  PriorityQueue() = default;
  explicit PriorityQueue(Comparer comparer)
      : _queues(ReverseComparer<TPriority, Comparer>(std::move(comparer))) {}
  PriorityQueue(const PriorityQueue&) = default;
  PriorityQueue& operator=(const PriorityQueue&) = default;
  PriorityQueue(PriorityQueue&&) noexcept = default;
  PriorityQueue& operator=(PriorityQueue&&) noexcept = default;
  virtual ~PriorityQueue() = default;

  // Appends to the priority's queue; the same value twice is kept twice.
  void Add(const TPriority& priority, TValue value) { _queues[priority].push_back(std::move(value)); }

  // The oldest value of the highest non-empty priority; a default value when all are empty.
  TValue Remove() {
    for (auto& [priority, queue] : _queues) {
      if (queue.empty()) continue;
      TValue value = std::move(queue.front());
      queue.pop_front();
      return value;
    }
    return TValue{};
  }

  // Removes every value equal to `value` from every priority, keeping the order of the rest.
  bool Remove(const TValue& value) {
    bool found = false;
    for (auto& [priority, queue] : _queues) {
      for (auto it = queue.begin(); it != queue.end();) {
        if (*it == value) {
          it = queue.erase(it);
          found = true;
        } else {
          ++it;
        }
      }
    }
    return found;
  }

  void Clear() { _queues.clear(); }
  void Dispose() { Clear(); }
  PriorityQueue Clone() const { return *this; }

  size_t Count() const {
    size_t n = 0;
    for (const auto& [priority, queue] : _queues) n += queue.size();
    return n;
  }

  // The levels, highest priority first (empty ones included).
  const Levels& Queues() const { return _queues; }

  // Every value, highest priority first, oldest first within one. Walks the live queues.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TValue;
    using difference_type = std::ptrdiff_t;
    using pointer = const TValue*;
    using reference = const TValue&;

    const_iterator() = default;
    reference operator*() const { return *_item; }
    pointer operator->() const { return &*_item; }
    const_iterator& operator++() {
      ++_item;
      SkipEmpty();
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const const_iterator& o) const {
      return _level == o._level && (_level == _end || _item == o._item);
    }

   private:
    friend class PriorityQueue;
    using LevelIt = typename Levels::const_iterator;
    const_iterator(LevelIt level, LevelIt end) : _level(level), _end(end) {
      if (_level != _end) _item = _level->second.begin();
      SkipEmpty();
    }
    void SkipEmpty() {
      while (_level != _end && _item == _level->second.end()) {
        if (++_level != _end) _item = _level->second.begin();
      }
    }
    LevelIt _level{}, _end{};
    typename Queue::const_iterator _item{};
  };

  const_iterator begin() const { return const_iterator(_queues.begin(), _queues.end()); }
  const_iterator end() const { return const_iterator(_queues.end(), _queues.end()); }

 protected:
  Levels _queues;
};

}  // namespace Lanternfold::Utils
