#pragma once
#include <atomic>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/attributes/AttrSlot.hpp"

namespace Lanternfold::Attributes {

namespace Detail {
struct AttrAccess;
}

// Nodes in order; an item may be null. With AllowDuplicates false, an item equal to one already in the
// list is refused by Add, Set and Insert.
class AttrList final : public Detail::AttrContainer {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = AttrPtr<Attr>;
    // The loop's own handle, valid until the next step (see AttrDic::Iterator).
    using reference = const AttrPtr<Attr>&;
    using difference_type = std::ptrdiff_t;

    Iterator(const AttrList* list, Detail::AttrSlot* p) : _list(list), _p(p) {}
    // A loop over a view read through temporary handles holds it (see Attr::DestroyView).
    Iterator(const AttrList* list, Detail::AttrSlot* p, AttrPtr<Attr> hold)
        : _list(list), _p(p), _hold(std::move(hold)) {}
    [[gnu::always_inline]] reference operator*() const {
      if (Attr* node = _p->NodePtr()) return _last.Kept(node);
      return Detail::ReadInLoop(const_cast<AttrList&>(*_list), *_p, static_cast<uint32_t>(_p - _list->_items),
                                _last);
    }
    Iterator& operator++() {
      ++_p;
      return *this;
    }
    bool operator==(const Iterator& o) const { return _p == o._p; }

   private:
    const AttrList* _list;
    Detail::AttrSlot* _p;
    AttrPtr<Attr> _hold;
    // The last item read, made the next one's view when nobody else holds it (ReadInLoop).
    mutable Detail::LoopRead _last;
  };

  ~AttrList() override;
  // Unsized: a node built by the JSON reader shares its block with its children.
  static void* operator new(size_t n) { return ::operator new(n); }
  static void operator delete(void* p) { ::operator delete(p); }

  int32_t Count() const { return static_cast<int32_t>(_size); }
  [[gnu::always_inline]] Iterator begin() const {
    if (IsView()) return Iterator(this, _items, Detail::LoopHold(const_cast<AttrList&>(*this)));
    return Iterator(this, _items);
  }
  Iterator end() const { return Iterator(this, _items + _size); }
  bool AllowDuplicates() const { return _allowDuplicates; }
  void SetAllowDuplicates(bool allow) { _allowDuplicates = allow; }

  // The item, or an empty value at or past the end; a negative index is an out-of-range error.
  AttrPtr<Attr> Get(int32_t idx) const;
  const AttrPtr<Attr> operator[](int32_t idx) const { return Get(idx); }
  // The item's value; any index outside the list is an out-of-range error.
  AttrPtr<AttrValue> GetValue(int32_t idx) const;
  // Get(idx)'s value as T; T's default for a null item.
  template <class T>
  T Get(int32_t idx) const {
    AttrPtr<Attr> node = Get(idx);
    return node ? node->AsValue()->template ToValue<T>() : T{};
  }

  bool Add(AttrPtr<Attr> node);
  bool Set(int32_t idx, AttrPtr<Attr> node);
  bool Insert(int32_t idx, AttrPtr<Attr> node);
  bool AddValue(std::string_view v) { return AddSlot(Detail::AttrSlot::Text(v)); }
  bool AddValue(const char* v) { return AddValue(std::string_view(v ? v : "")); }
  bool AddValue(const std::string& v) { return AddValue(std::string_view(v)); }
  bool SetValue(int32_t idx, std::string_view v) { return SetSlot(idx, Detail::AttrSlot::Text(v)); }
  bool SetValue(int32_t idx, const char* v) { return SetValue(idx, std::string_view(v ? v : "")); }
  bool SetValue(int32_t idx, const std::string& v) { return SetValue(idx, std::string_view(v)); }
  bool InsertValue(int32_t idx, std::string_view v) { return InsertSlot(idx, Detail::AttrSlot::Text(v)); }
  bool InsertValue(int32_t idx, const char* v) { return InsertValue(idx, std::string_view(v ? v : "")); }
  bool InsertValue(int32_t idx, const std::string& v) { return InsertValue(idx, std::string_view(v)); }
  // bool and numbers; unsigned 64-bit does nothing and gives false.
  template <class T>
  requires std::is_arithmetic_v<T>
  bool AddValue(T v) {
    Detail::AttrSlot s;
    return Detail::MakeScalarSlot(v, s) && AddSlot(s);
  }
  template <class T>
  requires std::is_arithmetic_v<T>
  bool SetValue(int32_t idx, T v) {
    Detail::AttrSlot s;
    return Detail::MakeScalarSlot(v, s) && SetSlot(idx, s);
  }
  template <class T>
  requires std::is_arithmetic_v<T>
  bool InsertValue(int32_t idx, T v) {
    Detail::AttrSlot s;
    return Detail::MakeScalarSlot(v, s) && InsertSlot(idx, s);
  }

  void Clear();
  int32_t IndexOf(const AttrPtr<Attr>& node) const;
  bool Contains(const AttrPtr<Attr>& node) const { return IndexOf(node) >= 0; }
  bool Remove(const AttrPtr<Attr>& node);
  void RemoveAt(int32_t idx);

  template <class T>
  std::vector<T> ToList() const {
    std::vector<T> out;
    out.reserve(_size);
    for (int32_t i = 0; i < Count(); ++i) out.push_back(Get<T>(i));
    return out;
  }
  template <class T>
  std::vector<T> ToArray() const {
    return ToList<T>();
  }

  AttrPtr<Attr> Clone() const override;
  void AppendToStringBuilder(std::string& b) const override;
  int32_t GetHashCode() const override;
  void Dispose() override;
  bool EqualsList(const AttrList& o) const;

 protected:
  AttrList() : AttrContainer(AttrType::LIST) {}
  // A deep copy; the copy allows duplicates.
  AttrList(const AttrList& other);
  // Clones of the dictionary's nodes in its order, keys dropped.
  explicit AttrList(const AttrDic& dic);
  // Nodes (cloned, nulls kept) or texts (stored as texts).
  template <class Range>
  requires(!std::is_base_of_v<Attr, Range>) && requires(const Range& r) { std::begin(r); }
  explicit AttrList(const Range& items) : AttrList() {
    for (const auto& v : items) {
      if constexpr (std::is_convertible_v<decltype(v), std::string_view>)
        Append(Detail::AttrSlot::Text(std::string_view(v)));
      else
        Append(v ? Detail::AttrSlot::AdoptNode(v->Clone().Detach()) : Detail::AttrSlot::Null());
    }
  }
  template <class U, class... A>
  friend AttrPtr<U> MakeAttr(A&&...);
  friend class AttrDic;
  friend struct Detail::AttrAccess;

 private:
  // The item's node: a kept one, or a read of its slot (Detail::ReadSlot).
  AttrPtr<Attr> ReadAt(uint32_t i) const {
    if (Attr* node = _items[i].NodePtr()) return AttrPtr<Attr>(node);
    return Detail::ReadSlot(const_cast<AttrList&>(*this), i);
  }
  // Before any change: a view is kept, and so are the views of the items.
  void Changing() {
    Keep();
    if (_views.load(std::memory_order_relaxed)) Detail::KeepViews(*this);
  }
  // Items an empty list made on the heap has room for in its own block (the node and these are 96
  // bytes; see AttrDic::kOwnRoom).
  static constexpr uint32_t kOwnRoom = 3;
  static AttrList* NewEmpty();
  // See AttrDic::FitStored.
  void FitToSize();
  bool Refused(const Detail::AttrSlot& s) const;
  bool AddSlot(Detail::AttrSlot s);
  bool SetSlot(int32_t idx, Detail::AttrSlot s);
  bool InsertSlot(int32_t idx, Detail::AttrSlot s);
  void Reserve(uint32_t capacity);
  void Append(Detail::AttrSlot s) {
    Changing();
    _plainChildren = false;
    if (_size == _capacity) Reserve(_capacity < 4 ? 4 : _capacity * 2);
    _items[_size++] = s;
  }

  Detail::AttrSlot* _items = nullptr;
  uint32_t _size = 0;
  uint32_t _capacity = 0;
  bool _ownsItems = false;  // false while the items live in this node's own block
  bool _fitted = false;     // FitToSize ran once
  bool _allowDuplicates = true;
  // No item holds a node or a text block of its own (as the reader builds them), so none needs
  // releasing; cleared by anything that may store or make one.
  mutable bool _plainChildren = false;
};

inline AttrPtr<AttrList> Attr::AsList() const {
  if (IsList()) return AttrPtr<AttrList>(static_cast<AttrList*>(const_cast<Attr*>(this)));
  return OtherAsList();
}

}  // namespace Lanternfold::Attributes
