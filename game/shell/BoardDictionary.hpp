/*
 * Maps grid cells to elements through a hash map whose key packs a cell's x and y into 64 bits.
 * The key function given at construction decides which Add may be used; the other one throws. Both
 * end in Insert, which refuses a taken cell. An element's cell is computed when it is added and
 * not followed afterwards, so one that moves has to be removed by its old cell and added again.
 */
#pragma once
#include <functional>
#include <unordered_map>
#include <utility>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Vector2Int.hpp"

// The board's elements by grid cell, one element per cell. Made with a key function, elements
// are added by themselves (the function gives their cell); made without, by cell.
template <class T>
class BoardDictionary {
 public:
  using KeyFunction = std::function<Engyn::Vector2Int(const T&)>;

  // Room for a 12 x 12 board.
  static constexpr int _kDefaulCapacity = 144;

  explicit BoardDictionary(KeyFunction keyFunction = {}) : _keyFunction(std::move(keyFunction)) {
    _elements.reserve(_kDefaulCapacity);
  }

  void Add(const T& element) {
    if (!_keyFunction)
      throw Engyn::InvalidOperationError(
          "Error: Trying to add element to BoardDictionary without proper function to know its position");
    Insert(_keyFunction(element), element);
  }

  void Add(Engyn::Vector2Int position, const T& element) {
    if (_keyFunction)
      throw Engyn::InvalidOperationError(
          "Error: Trying to add element to BoardDictionary overriding its own function to know its "
          "position");
    Insert(position, element);
  }

  bool Remove(Engyn::Vector2Int position) { return _elements.erase(Key(position)) > 0; }

  // Tests the element's cell only: a different element in that cell also gives true.
  bool Contains(const T& element) const {
    if (!_keyFunction)
      throw Engyn::InvalidOperationError(
          "Error: Trying to find an element to BoardDictionary without proper function to know its "
          "position");
    return ContainsPosition(_keyFunction(element));
  }

  bool ContainsPosition(Engyn::Vector2Int position) const { return _elements.count(Key(position)) > 0; }

  // On false, the caller's element is left untouched.
  bool TryGetValue(Engyn::Vector2Int position, T& element) const {
    auto it = _elements.find(Key(position));
    if (it == _elements.end()) return false;
    element = it->second;
    return true;
  }

  int Count() const { return static_cast<int>(_elements.size()); }

  // Walks the taken cells (in no particular order).
  class PositionEnumerator {
   public:
    using Iterator = typename std::unordered_map<long long, T>::const_iterator;
    PositionEnumerator(Iterator begin, Iterator end) : _next(begin), _end(end) {}
    // Has to be called before the first Current. The iterator moves on before returning, so the
    // cell just reported may be removed during the walk; an Add may rehash the map and invalidate
    // the iterators.
    bool MoveNext() {
      if (_next == _end) return false;
      _current = Cell(_next->first);
      ++_next;
      return true;
    }
    Engyn::Vector2Int Current() const { return _current; }

   private:
    Iterator _next, _end;
    Engyn::Vector2Int _current;
  };
  PositionEnumerator GetPositionEnumerator() const { return {_elements.begin(), _elements.end()}; }

 private:
  static long long Key(Engyn::Vector2Int p) {
    // x fills the high half and y the low half: (1, 2) gives 4294967298. The unsigned cast stops a
    // negative y from spreading its sign bits over x.
    return (static_cast<long long>(p.x) << 32) | static_cast<unsigned int>(p.y);
  }
  static Engyn::Vector2Int Cell(long long key) {
    // Undoes Key: 4294967298 shifted right by 32 gives x = 1, and its low 32 bits give y = 2.
    return {static_cast<int>(key >> 32), static_cast<int>(static_cast<unsigned int>(key & 0xffffffffLL))};
  }
  void Insert(Engyn::Vector2Int position, const T& element) {
    // emplace leaves an element already in the cell in place, so a duplicate throws with the board
    // unchanged.
    if (!_elements.emplace(Key(position), element).second)
      throw Engyn::ArgumentError("An item with the same key has already been added.");
  }

  KeyFunction _keyFunction;
  std::unordered_map<long long, T> _elements;
};
