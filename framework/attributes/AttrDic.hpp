#pragma once
#include <atomic>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/attributes/AttrSlot.hpp"

namespace Lanternfold::Attributes {

namespace Detail {
struct AttrAccess;
}

// Text keys to nodes, in insertion order: replacing a key keeps its place, a new key after a removal
// takes the freed place (the latest freed first), Clear forgets all places. A child may be null.
class AttrDic final : public Detail::AttrContainer {
  using Entry = Detail::AttrEntry;
  struct Index;

 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::pair<std::string_view, AttrPtr<Attr>>;
    // The node's handle is the loop's own, valid until the next step: a loop that keeps a child
    // copies it (a copy also keeps the loop from reusing its node).
    using reference = std::pair<std::string_view, const AttrPtr<Attr>&>;
    using difference_type = std::ptrdiff_t;

    Iterator(const AttrDic* dic, Entry* p)
        : _dic(dic), _p(p), _end(dic->_entries + dic->_size), _holes(dic->_freeCount != 0) {
      SkipFree();
    }
    // A loop over a view read through temporary handles holds it (see Attr::DestroyView).
    Iterator(const AttrDic* dic, Entry* p, AttrPtr<Attr> hold) : Iterator(dic, p) { _hold = std::move(hold); }
    [[gnu::always_inline]] reference operator*() const {
      if (Attr* node = _p->value.NodePtr()) return {_p->key.TextView(), _last.Kept(node)};
      return {_p->key.TextView(), Detail::ReadInLoop(const_cast<AttrDic&>(*_dic), _p->value,
                                                     static_cast<uint32_t>(_p - _dic->_entries), _last)};
    }
    Iterator& operator++() {
      ++_p;
      SkipFree();
      return *this;
    }
    bool operator==(const Iterator& o) const { return _p == o._p; }

   private:
    // Only a dictionary something was removed from has freed places to pass over.
    void SkipFree() {
      if (_holes)
        while (_p != _end && _p->value.IsFree()) ++_p;
    }
    const AttrDic* _dic;
    Entry* _p;
    Entry* _end;
    bool _holes;
    AttrPtr<Attr> _hold;
    // The last child read, made the next one's view when nobody else holds it (ReadInLoop).
    mutable Detail::LoopRead _last;
  };

  ~AttrDic() override;
  // Unsized: a node built by the JSON reader shares its block with its children.
  static void* operator new(size_t n) { return ::operator new(n); }
  static void operator delete(void* p) { ::operator delete(p); }

  int32_t Count() const { return static_cast<int32_t>(_size) - _freeCount; }
  std::vector<std::string> Keys() const;
  [[gnu::always_inline]] Iterator begin() const {
    if (IsView()) return {this, _entries, Detail::LoopHold(const_cast<AttrDic&>(*this))};
    return {this, _entries};
  }
  Iterator end() const { return {this, _entries + _size}; }

  // The node under the key, or an empty value (not stored) when the key is absent.
  AttrPtr<Attr> Get(std::string_view key) const;
  const AttrPtr<Attr> operator[](std::string_view key) const { return Get(key); }
  // Get(key)->AsValue(): a dictionary or list under the key reads as an empty value too.
  AttrPtr<AttrValue> GetValue(std::string_view key) const;
  [[nodiscard]] bool TryGet(std::string_view key, AttrPtr<Attr>& node) const;
  bool ContainsKey(std::string_view key) const { return Find(key) >= 0; }

  // Stores the node itself (null allowed), replacing an existing key in its place.
  bool Set(std::string_view key, AttrPtr<Attr> node);
  bool SetValue(std::string_view key, std::string_view v);
  bool SetValue(std::string_view key, const char* v) { return SetValue(key, std::string_view(v ? v : "")); }
  bool SetValue(std::string_view key, const std::string& v) { return SetValue(key, std::string_view(v)); }
  // bool, numbers; unsigned 64-bit stores nothing and gives false.
  template <class T>
  requires std::is_arithmetic_v<T>
  bool SetValue(std::string_view key, T v) {
    Detail::AttrSlot s;
    if (!Detail::MakeScalarSlot(v, s)) return false;
    Put(key, s);
    return true;
  }

  bool Remove(std::string_view key);
  void Clear();
  bool ContainsValue(const AttrPtr<Attr>& node) const;
  bool ContainsValue(std::string_view text) const;
  bool ContainsValue(const char* text) const { return ContainsValue(std::string_view(text ? text : "")); }

  // Key to ToValue<T>() of each node's value (T's default for a null child).
  template <class T>
  std::unordered_map<std::string, T> ToDictionary() const {
    std::unordered_map<std::string, T> out;
    for (const auto& [key, node] : *this)
      out.emplace(std::string(key), node ? node->AsValue()->template ToValue<T>() : T{});
    return out;
  }

  AttrPtr<Attr> Clone() const override;
  void AppendToStringBuilder(std::string& b) const override;
  int32_t GetHashCode() const override;
  void Dispose() override;
  bool EqualsDic(const AttrDic& o) const;

 protected:
  AttrDic() : AttrContainer(AttrType::DICTIONARY) {}
  // A deep copy.
  AttrDic(const AttrDic& other);
  // Clones of the items under "0", "1", ...
  explicit AttrDic(const AttrList& list);
  // Key/node pairs (nodes cloned, nulls kept) or key/text pairs (stored as texts), in the source's order.
  template <class Range>
  requires(!std::is_base_of_v<Attr, Range>) && requires(const Range& r) { std::begin(r)->first; }
  explicit AttrDic(const Range& pairs) : AttrDic() {
    for (const auto& [key, v] : pairs) {
      if constexpr (std::is_convertible_v<decltype(v), std::string_view>)
        SetValue(key, std::string_view(v));
      else
        Put(key, v ? Detail::AttrSlot::AdoptNode(v->Clone().Detach()) : Detail::AttrSlot::Null());
    }
  }
  template <class U, class... A>
  friend AttrPtr<U> MakeAttr(A&&...);
  friend class AttrList;
  friend struct Detail::AttrAccess;

 private:
  // Up to this many places a scan beats an index; past it the index is made on the first lookup.
  static constexpr uint32_t kScanMax = 16;
  // Members an empty dictionary made on the heap has room for in its own block (the node and these
  // fill two cache lines), so a small one the program builds is one block, walked without a second
  // wait on memory.
  static constexpr uint32_t kOwnRoom = 2;
  static AttrDic* NewEmpty();
  // A container the program made and now hands to another one (its handle the only one) is most
  // often complete: its children are moved once into a block of their size, so a built tree keeps no
  // spare room between its parts (only the first time, so storing it again and again stays linear).
  static void FitStored(Attr* node);
  void FitToSize();

  // The child's node: a kept one, or a read of its slot (Detail::ReadSlot).
  AttrPtr<Attr> ReadAt(uint32_t i) const {
    if (Attr* node = _entries[i].value.NodePtr()) return AttrPtr<Attr>(node);
    return Detail::ReadSlot(const_cast<AttrDic&>(*this), i);
  }
  // Before any change: a view is kept, and so are the views of the children.
  void Changing() {
    Keep();
    if (_views.load(std::memory_order_relaxed)) Detail::KeepViews(*this);
  }
  int32_t Find(std::string_view key) const;
  // The same for a key slot: inline keys compare as two words.
  int32_t FindKey(const Detail::AttrSlot& key) const;
  // Stores the value (owned) under the key, in place when present.
  void Put(std::string_view key, Detail::AttrSlot value);
  // A new entry; key and value are owned.
  void PutNew(Detail::AttrSlot key, Detail::AttrSlot value);
  void Reserve(uint32_t capacity);
  void BuildIndex() const;
  void IndexAdd(uint32_t i) const;
  void IndexRemove(uint32_t i);
  void ReleaseAll();

  Entry* _entries = nullptr;
  uint32_t _size = 0;  // places in use, freed ones included
  uint32_t _capacity = 0;
  int32_t _freeList = -1;
  int32_t _freeCount = 0;
  mutable Index* _index = nullptr;
  bool _ownsEntries = false;  // false while the entries live in this node's own block
  bool _fitted = false;       // FitToSize ran once
  // No child holds a node or a text block of its own (as the reader builds them), so none needs
  // releasing; cleared by anything that may store or make one.
  mutable bool _plainChildren = false;
};

inline AttrPtr<AttrDic> Attr::AsDic() const {
  if (IsDic()) return AttrPtr<AttrDic>(static_cast<AttrDic*>(const_cast<Attr*>(this)));
  return OtherAsDic();
}

}  // namespace Lanternfold::Attributes
