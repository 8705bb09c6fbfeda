#pragma once
#include <atomic>
#include <cstdint>
#include <string>

#include "framework/attributes/AttrArena.hpp"
#include "framework/attributes/AttrPtr.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Attributes {

enum class AttrType : int32_t { VALUE = 0, DICTIONARY = 1, LIST = 2 };

enum class AttrValueType : int32_t {
  EMPTY = 0,
  STRING = 1,
  BOOL = 2,
  INT = 3,
  LONG = 4,
  FLOAT = 5,
  DOUBLE = 6
};

class AttrValue;
class AttrDic;
class AttrList;
// A node of the attribute tree: a value, a dictionary or a list. Nodes live behind AttrPtr handles
// (MakeAttr); reads never fail for missing parts, they give fresh empty nodes instead.
class Attr : public Engyn::Object {
 public:
  Attr(const Attr&) = delete;
  Attr& operator=(const Attr&) = delete;

  Attributes::AttrType AttrType() const { return static_cast<Attributes::AttrType>(_attrType); }
  bool IsValue() const { return AttrType() == AttrType::VALUE; }
  bool IsDic() const { return AttrType() == AttrType::DICTIONARY; }
  bool IsList() const { return AttrType() == AttrType::LIST; }

  // This node when it is of the kind asked, otherwise a new empty node of that kind (a dictionary
  // and a list are converted into each other by copying). Inline, beside each kind (AttrValue.hpp,
  // AttrDic.hpp, AttrList.hpp): a read's common case is one test of the kind.
  AttrPtr<AttrValue> AsValue() const;
  AttrPtr<AttrDic> AsDic() const;
  AttrPtr<AttrList> AsList() const;
  // The same as the As forms: they check nothing.
  AttrPtr<AttrValue> AssertValue() const;
  AttrPtr<AttrDic> AssertDic() const;
  AttrPtr<AttrList> AssertList() const;

  // A deep copy.
  virtual AttrPtr<Attr> Clone() const = 0;
  // The debugging text form ("{a = 1, b = [x,True]}"); level hashes are taken over it.
  std::string ToString() const override;
  virtual void AppendToStringBuilder(std::string& b) const;
  // Tree equality, the same as ==.
  bool Equals(const Attr& other) const { return Equals(this, &other); }
  virtual int32_t GetHashCode() const = 0;
  // Containers pass it on to their children; nothing is released, the content stays readable.
  virtual void Dispose() {}

  // Tree equality: same node or both null; else same kind and equal content.
  static bool Equals(const Attr* a, const Attr* b);
  static bool IsNullOrEmpty(const Attr* attr);
  template <class T>
  static bool IsNullOrEmpty(const AttrPtr<T>& attr) {
    return IsNullOrEmpty(static_cast<const Attr*>(attr.get()));
  }

  static AttrPtr<AttrValue> Invalid();
  static AttrPtr<AttrValue> InvalidValue();
  static AttrPtr<AttrDic> InvalidDic();
  static AttrPtr<AttrList> InvalidList();

  // Intrusive count used by AttrPtr.
  void Retain() const noexcept {
    // A view whose one reference is a loop's on this thread: no other thread holds it, and the only
    // other way to it, a read of its container, is this thread's (reads of a document are never
    // concurrent), so the count needs no locked instruction.
    if (_isView.load(std::memory_order_relaxed) && _refs.load(std::memory_order_relaxed) == 1 &&
        LoopHeldHere())
      return _refs.store(2, std::memory_order_relaxed);
    _refs.fetch_add(1, std::memory_order_relaxed);
  }
  void Release() const noexcept {
    // The last reference: nobody else can reach the node, so no atomic update is needed. A view can
    // still be found by a read of its container, which takes the arena's lock: so does its last release.
    const int32_t n = _refs.load(std::memory_order_acquire);
    if (n == 1) {
      if (_isView.load(std::memory_order_relaxed)) return ReleaseLastView();
      return Destroy();
    }
    // The caller's reference and that of a loop on the caller's thread: no other thread holds one.
    if (n == 2 && _isView.load(std::memory_order_relaxed) && LoopHeldHere())
      return _refs.store(1, std::memory_order_release);
    if (_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) Destroy();
  }
  // The first reference of a node just made, set without an atomic update.
  void InitFirstRef() const noexcept { _refs.store(1, std::memory_order_relaxed); }
  // The same with `n` references, for a node just made that no other thread can see yet.
  void InitRefs(int32_t n) const noexcept { _refs.store(n, std::memory_order_relaxed); }
  // For a node just constructed in room from AttrArena::NodeRoom: it holds a reference to the arena
  // and goes back to it instead of the heap.
  void EnterArena() noexcept {
    _inArena = true;
    Detail::AttrArena::Of(this)->Retain();
  }
  // For a node just constructed in a view room (AttrArena::ViewRoom): it lives in the arena but holds
  // nothing (a container view holds its container) until it is kept or its container goes.
  void EnterView() noexcept {
    _inArena = true;
    _isView.store(true, std::memory_order_relaxed);
  }
  // For a view: a loop on this thread holds a reference to it (see Detail::LoopRead).
  bool LoopHeldHere() const noexcept {
    return Detail::AttrArena::LinkOf(this).loopThread.load(std::memory_order_relaxed) == Detail::ThisThread();
  }
  // No references: a parked container view (see DestroyView), or a node going away.
  bool Unreferenced() const noexcept { return _refs.load(std::memory_order_relaxed) == 0; }
  // One reference alone (the caller's): no one else reads the node, on this thread or another.
  bool HeldOnce() const noexcept { return _refs.load(std::memory_order_acquire) == 1; }
  // A reference taken unless the count already reached zero (a view going away on another thread).
  bool TryRetain() const noexcept {
    int32_t n = _refs.load(std::memory_order_relaxed);
    while (n != 0 && !_refs.compare_exchange_weak(n, n + 1, std::memory_order_relaxed)) {
    }
    return n != 0;
  }
  // A view is a node read from a container slot that does not hold it: it stands for that slot while
  // someone holds it (the container gives the same node to later reads), and is made a kept node in
  // the slot before anything changes it, its container or the slot.
  bool IsView() const noexcept { return _isView.load(std::memory_order_relaxed); }
  // Makes a view a kept node: its container's slot holds it from now on.
  void Keep() {
    if (IsView()) KeepView();
  }
  // The document arena the node lives in, or null for a node on the heap.
  Detail::AttrArena* Arena() const noexcept { return _inArena ? Detail::AttrArena::Of(this) : nullptr; }

 protected:
  explicit Attr(Attributes::AttrType type, uint8_t valueType = 0)
      : _attrType(static_cast<uint8_t>(type)), _valueType(valueType) {}
  uint8_t ValueTypeByte() const { return _valueType; }
  // Every change of a node starts here.
  void BeforeChange() { Keep(); }

 private:
  void Destroy() const noexcept {
    if (_inArena)
      DestroyInArena();
    else
      delete this;
  }
  // The As forms for a node of another kind.
  AttrPtr<AttrValue> OtherAsValue() const;
  AttrPtr<AttrDic> OtherAsDic() const;
  AttrPtr<AttrList> OtherAsList() const;
  void DestroyInArena() const noexcept;
  void DestroyView() const noexcept;
  void ReleaseLastView() const noexcept;
  void KeepView();

  // Kinds as bytes beside the count, so a value node is 24 bytes.
  mutable std::atomic<int32_t> _refs{0};
  const uint8_t _attrType;
  const uint8_t _valueType;
  bool _inArena = false;
  std::atomic<bool> _isView{false};
};
static_assert(sizeof(std::atomic<bool>) == 1);

inline bool operator==(const Attr& a, const Attr& b) {
  return Attr::Equals(&a, &b);
}

template <class A, class B>
requires std::is_base_of_v<Attr, A> && std::is_base_of_v<Attr, B>
bool operator==(const AttrPtr<A>& a, const AttrPtr<B>& b) {
  return Attr::Equals(a.get(), b.get());
}

template <class A>
bool operator==(const AttrPtr<A>& a, std::nullptr_t) {
  return !a;
}

}  // namespace Lanternfold::Attributes
