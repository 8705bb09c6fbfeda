#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

// The word values of a language's bonus or offensive list: tens of thousands of 64-bit values,
// asked one at a time while a word is checked. Kept in one block (open addressing, linear
// probing) where a node set would allocate once per value, which the start-up's read paid for.
class WordValueSet {
 public:
  WordValueSet() = default;
  WordValueSet(std::initializer_list<int64_t> values) {
    reserve(values.size());
    for (int64_t v : values) insert(v);
  }

  // Room for `n` values without growing.
  void reserve(size_t n) {
    size_t slots = 16;
    while (slots * kMaxLoadNum < n * kMaxLoadDen) slots *= 2;
    if (slots > _slots.size()) Rehash(slots);
  }
  // False when the value was there already.
  bool insert(int64_t v) {
    if (v == kEmpty) {
      if (_hasEmptyValue) return false;
      _hasEmptyValue = true;
      ++_size;
      return true;
    }
    if ((_stored + 1) * kMaxLoadDen > _slots.size() * kMaxLoadNum)
      Rehash(_slots.empty() ? 16 : _slots.size() * 2);
    for (size_t i = Home(v);; i = (i + 1) & _mask) {
      if (_slots[i] == v) return false;
      if (_slots[i] == kEmpty) {
        _slots[i] = v;
        ++_stored;
        ++_size;
        return true;
      }
    }
  }
  bool contains(int64_t v) const {
    if (v == kEmpty) return _hasEmptyValue;
    if (_slots.empty()) return false;
    for (size_t i = Home(v);; i = (i + 1) & _mask) {
      if (_slots[i] == v) return true;
      if (_slots[i] == kEmpty) return false;
    }
  }
  size_t count(int64_t v) const { return contains(v) ? 1 : 0; }
  size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  // Calls `f` with each value, in no set order.
  template <class F>
  void ForEach(F&& f) const {
    if (_hasEmptyValue) f(kEmpty);
    for (int64_t v : _slots)
      if (v != kEmpty) f(v);
  }

  friend bool operator==(const WordValueSet& a, const WordValueSet& b) {
    if (a._size != b._size || a._hasEmptyValue != b._hasEmptyValue) return false;
    for (int64_t v : a._slots)
      if (v != kEmpty && !b.contains(v)) return false;
    return true;
  }

 private:
  // The one value a slot cannot hold; kept beside the table when it is a member.
  static constexpr int64_t kEmpty = INT64_MIN;
  // At most seven slots in ten used, so a miss stops after a few probes.
  static constexpr size_t kMaxLoadNum = 7, kMaxLoadDen = 10;

  size_t Home(int64_t v) const {
    // Fibonacci hashing: the product's high bits mix every bit of the value.
    return static_cast<size_t>((static_cast<uint64_t>(v) * 0x9E3779B97F4A7C15ull) >> _shift) & _mask;
  }
  void Rehash(size_t slots) {
    std::vector<int64_t> old;
    old.swap(_slots);
    _slots.assign(slots, kEmpty);
    _mask = slots - 1;
    _shift = 64;
    for (size_t s = slots; s > 1; s >>= 1) --_shift;
    for (int64_t v : old) {
      if (v == kEmpty) continue;
      size_t i = Home(v);
      while (_slots[i] != kEmpty) i = (i + 1) & _mask;
      _slots[i] = v;
    }
  }

  std::vector<int64_t> _slots;
  size_t _mask = 0;
  unsigned _shift = 64;
  size_t _stored = 0;  // values in the table
  size_t _size = 0;    // with the empty marker's value when it is a member
  bool _hasEmptyValue = false;
};
