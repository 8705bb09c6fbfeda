#pragma once
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/attributes/AttrInt.hpp"
#include "framework/attributes/AttrValue.hpp"

namespace Lanternfold::Attributes::Detail {

struct AttrAccess;
class AttrSlot;
class LoopRead;
class AttrContainer;
const AttrPtr<Attr>& ReadInLoop(AttrContainer& parent, const AttrSlot& slot, uint32_t index, LoopRead& last);
// What a dictionary and a list share: the list of their children's live views, linked through their
// ViewLink, at one place for both.
class AttrContainer : public Attr {
 protected:
  using Attr::Attr;
  mutable std::atomic<Attr*> _views{nullptr};
  friend struct AttrAccess;
  friend const AttrPtr<Attr>& ReadInLoop(AttrContainer& parent, const AttrSlot& slot, uint32_t index,
                                         LoopRead& last);
};

// A child of a dictionary or a list, or a dictionary key: 16 bytes, moved as plain bytes. It holds a
// scalar or a text of up to 14 bytes inline, a longer text in a block of its own or in its
// container's block, a small container of scalars laid out in its container's block (a leaf), or a
// node (one counted reference). Scalars and leaves stay so until someone asks for their node: in a
// document's arena a read gives a view that keeps nothing in the slot (ReadSlot); elsewhere the node
// made then is kept, so later reads return that same node. The container owns its slots and
// releases them; nothing here is automatic.
class AttrSlot {
 public:
  enum Tag : uint8_t {
    kInlineTextMax = 14,  // tags 0..14: an inline text of that length
    kHeapText = 15,       // a text block of its own
    kBlockText = 16,      // a text inside the container's block
    kNull = 17,
    kNode = 18,
    kEmpty = 19,
    kBool = 20,
    kInt = 21,
    kLong = 22,
    kFloat = 23,
    kDouble = 24,
    kFree = 25,          // a freed dictionary place
    kPending = 26,       // a text still in the JSON reader's scratch buffer
    kPendingInput = 27,  // a text still in the JSON reader's input
    // A small list or dictionary of scalars and of such leaves, laid out in the container's block and
    // made into a node when first asked for. A leaf is [count][start][slots] (key and value per
    // member); its long texts and nested leaves lie within [start, slots end), referred to by offsets
    // from the leaf, so the whole range can be copied as bytes.
    kLeafList = 28,
    kLeafDic = 29,
    kPendingLeafList = 30,  // such a leaf still in the JSON reader's staging buffer
    kPendingLeafDic = 31,
    kRelText = 32,      // inside a leaf: a text block at an offset from the leaf
    kRelLeafList = 33,  // inside a leaf: a nested leaf at an offset from the leaf
    kRelLeafDic = 34,
  };

  static AttrSlot Null() { return Make(kNull); }
  static AttrSlot Empty() { return Make(kEmpty); }
  static AttrSlot Bool(bool v) { return Make(kBool, v); }
  static AttrSlot Int(int32_t v) { return Make(kInt, v); }
  static AttrSlot Long(int64_t v) { return Make(kLong, v); }
  static AttrSlot Float(float v) { return Make(kFloat, v); }
  static AttrSlot Double(double v) { return Make(kDouble, v); }
  // Takes over one reference of the node; a null node gives a null child.
  static AttrSlot AdoptNode(Attr* node) { return node ? Make(kNode, node) : Null(); }
  static AttrSlot NodeOf(const AttrPtr<Attr>& node) {
    if (node) node->Retain();
    return AdoptNode(node.get());
  }
  // A copy of the text: inline when short, else a block of its own.
  static AttrSlot Text(std::string_view text) {
    if (text.size() > kInlineTextMax) return HeapText(text);
    uint64_t w[2] = {0, 0};
    std::memcpy(w, text.data(), text.size());
    return Raw(w[0], w[1] | Top(static_cast<uint8_t>(text.size())));
  }
  // The same for a text of at most 14 bytes with 16 readable bytes at `p`: whole-word loads.
  static AttrSlot ShortText(const char* p, size_t n) {
    uint64_t lo, hi;
    std::memcpy(&lo, p, 8);
    std::memcpy(&hi, p + 8, 8);
    if (n < 8) {
      lo = n ? lo & (~uint64_t{0} >> (64 - 8 * n)) : 0;
      hi = 0;
    } else {
      hi = n > 8 ? hi & (~uint64_t{0} >> (64 - 8 * (n - 8))) : 0;
    }
    return Raw(lo, hi | Top(static_cast<uint8_t>(n)));
  }
  // A copy in a block of its own, marked as checked UTF-8 when `checked` says so or its bytes are.
  static AttrSlot HeapText(std::string_view text, bool checked = false);
  // A copy of a text that keeps its "checked UTF-8" mark when it has one.
  static AttrSlot TextCopy(std::string_view text, bool checked);
  // A text already laid out at `block` ([8-byte length][bytes]) inside the container's block.
  static AttrSlot BlockText(const char* block) { return Make(kBlockText, block); }
  static AttrSlot Pending(uint64_t offset, uint32_t length) { return Raw(offset, length | Top(kPending)); }
  static AttrSlot PendingInput(const char* text, uint32_t length) {
    return Raw(reinterpret_cast<uintptr_t>(text), length | Top(kPendingInput));
  }
  static AttrSlot Leaf(uint8_t tag, const char* leaf) { return Make(tag, leaf); }
  // A slot from its two words as LowWord and HighWord give them.
  static AttrSlot FromWords(uint64_t lo, uint64_t hi) { return Raw(lo, hi); }
  // A reference from inside a leaf, `offset` bytes from the leaf's start.
  static AttrSlot Relative(uint8_t tag, int64_t offset) { return Make(tag, offset); }
  // A leaf at `position` of the reader's staging buffer: `count` children, `weight` slots with those of
  // nested leaves.
  static AttrSlot PendingLeaf(uint8_t tag, uint32_t position, uint16_t count, uint16_t weight) {
    return Raw(position, count | (uint64_t{weight} << 16) | Top(tag));
  }
  uint16_t PendingLeafCount() const { return static_cast<uint16_t>(_hi); }
  uint16_t PendingLeafWeight() const { return static_cast<uint16_t>(_hi >> 16); }
  uint32_t PendingLeafPosition() const { return static_cast<uint32_t>(_lo); }
  static AttrSlot FreePlace(int32_t nextFree) { return Make(kFree, nextFree); }
  // Writes a text at `out` as [8-byte length][bytes]; the room it took, kept 8-aligned.
  static size_t LayOutText(char* out, std::string_view text) {
    uint64_t n = text.size();
    std::memcpy(out, &n, 8);
    std::memcpy(out + 8, text.data(), text.size());
    return TextRoom(text.size());
  }
  static size_t TextRoom(size_t length) { return (8 + length + 7) & ~size_t{7}; }
  // The top bit of a laid-out text's length: its bytes are valid UTF-8 (the JSON reader checked them,
  // or HeapText did), so a writer need not check them again. Copies of the bytes, and copies of the
  // text (TextCopy), keep it; a text without it may still be valid and is checked where it is written.
  static constexpr uint64_t kCheckedBit = uint64_t{1} << 63;
  static void MarkChecked(char* laidOut) {
    uint64_t n;
    std::memcpy(&n, laidOut, 8);
    n |= kCheckedBit;
    std::memcpy(laidOut, &n, 8);
  }
  bool IsCheckedText() const {
    if (GetTag() != kBlockText && GetTag() != kHeapText) return false;
    uint64_t n;
    std::memcpy(&n, Load<const char*>(), 8);
    return (n & kCheckedBit) != 0;
  }

  uint8_t GetTag() const { return static_cast<uint8_t>(_hi >> 56); }
  bool IsNull() const { return GetTag() == kNull; }
  bool IsText() const { return GetTag() <= kBlockText; }
  bool IsFree() const { return GetTag() == kFree; }
  bool IsLeaf() const { return GetTag() == kLeafList || GetTag() == kLeafDic; }
  // A leaf's children: `count` items of a list, or `count` key and value pairs of a dictionary.
  uint32_t LeafCount() const {
    uint32_t n;
    std::memcpy(&n, Load<const char*>(), 4);
    return n;
  }
  uint32_t LeafSlotCount() const { return LeafCount() * (GetTag() == kLeafDic ? 2 : 1); }
  // Child i of a leaf, its references made absolute (a block text or a leaf).
  AttrSlot LeafChild(uint32_t i) const {
    const char* leaf = Load<const char*>();
    AttrSlot c;
    std::memcpy(static_cast<void*>(&c), leaf + 8 + sizeof(AttrSlot) * i, sizeof(AttrSlot));
    const uint8_t t = c.GetTag();
    if (t < kRelText) return c;
    const char* target = leaf + c.Load<int64_t>();
    return Make(t == kRelText ? kBlockText : t == kRelLeafList ? kLeafList : kLeafDic, target);
  }
  // The bytes of a leaf with all it refers to: from `start` (at or before the leaf) to its slots' end.
  const char* LeafRangeStart() const {
    int32_t start;
    std::memcpy(&start, Load<const char*>() + 4, 4);
    return Load<const char*>() + start;
  }
  const char* LeafRangeEnd() const { return Load<const char*>() + 8 + sizeof(AttrSlot) * LeafSlotCount(); }
  // A text that needs room of its own (longer than the inline 14 bytes).
  bool IsLongText() const { return GetTag() == kHeapText || GetTag() == kBlockText; }

  std::string_view TextView() const {
    uint8_t t = GetTag();
    if (t <= kInlineTextMax) return {reinterpret_cast<const char*>(this), t};
    const char* block = Load<const char*>();
    uint64_t n;
    std::memcpy(&n, block, 8);
    return {block + 8, static_cast<size_t>(n & ~kCheckedBit)};
  }
  Attr* NodePtr() const { return GetTag() == kNode ? Load<Attr*>() : nullptr; }
  bool BoolValue() const { return Load<bool>(); }
  int32_t IntValue() const { return Load<int32_t>(); }
  int64_t LongValue() const { return Load<int64_t>(); }
  float FloatValue() const { return Load<float>(); }
  double DoubleValue() const { return Load<double>(); }
  int32_t NextFree() const { return Load<int32_t>(); }
  uint64_t PendingOffset() const { return Load<uint64_t>(); }
  const char* PendingInput() const { return Load<const char*>(); }
  uint32_t PendingLength() const { return static_cast<uint32_t>(_hi); }

  // The slot's two words (an inline text's bytes, then its tag in the top byte).
  uint64_t LowWord() const { return _lo; }
  uint64_t HighWord() const { return _hi; }
  // A mix of the slot's two words: for an inline text, a hash of the text.
  uint64_t WordMix() const { return (_lo ^ (_hi * 0x9E3779B97F4A7C15ULL)) * 0xFF51AFD7ED558CCDULL; }
  // Same text; inline keys compare as raw bytes.
  bool SameText(const AttrSlot& o) const {
    if (GetTag() <= kInlineTextMax || o.GetTag() <= kInlineTextMax) return _lo == o._lo && _hi == o._hi;
    return TextView() == o.TextView();
  }

  // Frees what the slot owns and leaves it null.
  void Release() {
    Drop();
    *this = Null();
  }
  // Frees what the slot owns, for a slot about to go away.
  void Drop() const {
    uint8_t t = GetTag();
    if (t == kHeapText)
      ::operator delete(const_cast<char*>(Load<const char*>()));
    else if (t == kNode)
      Load<Attr*>()->Release();
  }

  // The child's node, made from the inline scalar or text on first use (in the container's arena when
  // it has one) and kept; null for a null child.
  AttrPtr<Attr> Node(AttrArena* arena = nullptr);
  // The kind of the child: a container (node or leaf) or a value; VALUE for a null child too.
  AttrType ChildType() const;
  // The child as a scalar, for an inline scalar or text or a value node; false for a container or null.
  bool GetScalar(ScalarRef& out) const;
  // A new node (holding its first reference) with the leaf's children, in a block of its own (in the
  // arena when one is given).
  Attr* MaterializeLeaf(AttrArena* arena = nullptr) const;
  // A new node in the arena over the leaf's own slots, which it takes over: the leaf must lie in a
  // block of that arena and no other slot may refer to it.
  Attr* MaterializeLeafInPlace(AttrArena* arena) const;
  // A view node in `room` (from AttrArena::ViewRoom) of a scalar, a text in the document or a leaf,
  // holding its first reference; a leaf's view lies over the leaf's slots, which stay the slot's.
  Attr* MakeView(void* room) const;
  // For a leaf: a container view of the same kind (one with no views of its own) laid over it
  // instead, where it lies; false when it is of another kind or cannot be moved.
  bool MoveLeafView(Attr& view) const;
  // A scalar or a text in the slot or the document: what a value view is made of.
  bool IsValueViewable() const {
    const uint8_t t = GetTag();
    return t <= kInlineTextMax || t == kBlockText || (t >= kBool && t <= kDouble);
  }
  // MakeView for such a slot, at `node`: a view room, or a value view (which owns nothing) written over.
  // An integer, the most common value, is made inline.
  void MakeValueView(Attr* node) const {
    if (GetTag() == kInt) return (void)MakeAttr<AttrInt>(InView{node}, IntValue()).Detach();
    MakeOtherValueView(node);
  }
  // A deep copy the caller owns: value nodes become inline scalars again, containers are cloned.
  AttrSlot Clone() const;
  bool Equals(const AttrSlot& o) const;
  bool Equals(const Attr* node) const;
  int32_t Hash() const;
  void AppendText(std::string& out) const;

 private:
  // Whole words, so a slot just built is read back without a stall.
  static constexpr uint64_t Top(uint8_t tag) { return uint64_t{tag} << 56; }
  static AttrSlot Raw(uint64_t lo, uint64_t hi) {
    AttrSlot s;
    s._lo = lo;
    s._hi = hi;
    return s;
  }
  template <class T>
  [[nodiscard]] static AttrSlot Make(uint8_t tag, T payload) {
    uint64_t lo = 0;
    std::memcpy(&lo, &payload, sizeof(T));
    return Raw(lo, Top(tag));
  }
  [[nodiscard]] static AttrSlot Make(uint8_t tag) { return Raw(0, Top(tag)); }
  // MakeValueView for a value other than an integer.
  void MakeOtherValueView(Attr* node) const;
  // Writes the leaf's relative references as absolute ones where they lie (once: a leaf read again
  // finds them so), then lays a view over its slots in `room`.
  Attr* ViewLeaf(void* room) const;
  // The leaf's slots, their references made absolute.
  AttrSlot* ResolveLeaf() const;
  // In a copy of a leaf's bytes that lay at [from, to): absolute references into that range, its
  // nested leaves' included, are moved by `delta` to the copy.
  static void RebaseLeaf(const AttrSlot& copy, const char* from, const char* to, ptrdiff_t delta);
  template <class T>
  T Load() const {
    T v;
    std::memcpy(&v, &_lo, sizeof(T));
    return v;
  }

  // Bytes 0..14 hold an inline text; byte 15 (the top of _hi) is the tag.
  uint64_t _lo;
  uint64_t _hi;
};

static_assert(sizeof(AttrSlot) == 16 && std::is_trivially_copyable_v<AttrSlot>);

// A read of the child at `index` of the container `parent` whose slot holds no node: a view when the
// container is in a document's arena (see Attr::IsView), else a node kept in the slot; null for a
// null child.
AttrPtr<Attr> ReadSlot(Attr& parent, uint32_t index);
// A loop's last read of a container's child (see StepInLoop). A container view it lets go of is not
// parked: no range-for is about to take it back (see Attr::DestroyView).
class LoopRead {
 public:
  LoopRead() = default;
  LoopRead(const LoopRead&) = default;
  // The node it lets go goes through Drop, which takes back the loop's claim on its count.
  LoopRead& operator=(const LoopRead& o) {
    if (_node.get() != o._node.get()) {
      if (_node) Drop();
      _node = o._node;
    }
    return *this;
  }
  ~LoopRead() {
    if (_node) Drop();
  }
  // A kept child, held here so that the loop hands out a reference to it.
  const AttrPtr<Attr>& Kept(Attr* node) {
    if (_node.get() != node) {
      if (_node) Drop();
      _node = AttrPtr<Attr>(node);
    }
    return _node;
  }

 private:
  friend const AttrPtr<Attr>& StepInLoop(Attr& parent, const AttrSlot& slot, uint32_t index, LoopRead& last);
  friend const AttrPtr<Attr>& ReadInLoop(AttrContainer& parent, const AttrSlot& slot, uint32_t index,
                                         LoopRead& last);
  friend const AttrPtr<Attr>& FirstInLoop(Attr& parent, const AttrSlot& slot, uint32_t index, LoopRead& last);
  void Drop();
  // Takes over the reference `node` comes with, as the loop's node (it holds none at that point).
  // The loop's own thread may then update the count without a locked instruction (see Attr::Release).
  const AttrPtr<Attr>& Lend(Attr* node) {
    _node = AttrPtr<Attr>::Adopt(node);
    if (node && node->IsView())
      AttrArena::LinkOf(node).loopThread.store(ThisThread(), std::memory_order_relaxed);
    return _node;
  }
  AttrPtr<Attr> _node;
};
// ReadSlot for a loop over the container, given the child's slot: the loop's last read, when nobody
// else holds it, is made the new child's view where it lies. The handle is the loop's: valid until its
// next read.
const AttrPtr<Attr>& StepInLoop(Attr& parent, const AttrSlot& slot, uint32_t index, LoopRead& last);
// The loop's first read.
const AttrPtr<Attr>& FirstInLoop(Attr& parent, const AttrSlot& slot, uint32_t index, LoopRead& last);
// A loop's read of a child, given the child's slot as the container's own loop has it: a value read
// after a value, the common step, is made in place here.
[[gnu::always_inline]] inline const AttrPtr<Attr>& ReadInLoop(AttrContainer& parent, const AttrSlot& slot,
                                                              uint32_t index, LoopRead& last) {
  Attr* v = last._node.get();
  if (!v) return FirstInLoop(parent, slot, index, last);
  if (v->IsValue() && v->IsView() && v->HeldOnce() && slot.IsValueViewable()) {
    ViewLink& link = AttrArena::LinkOf(v);
    if (link.parent == &parent && parent._views.load(std::memory_order_relaxed) == v &&
        !link.next.load(std::memory_order_relaxed)) {
      if (link.index != index) {
        slot.MakeValueView(v);
        link.index = index;
      }
      return last._node;
    }
  }
  return StepInLoop(parent, slot, index, last);
}
// A handle on a container view, made live again when it is parked.
AttrPtr<Attr> HoldView(Attr& view);
// What a loop over a view's children holds the view by: nothing when a loop on this thread holds it
// alone, since that loop keeps it until its next step, and its body runs this loop to the end first.
inline AttrPtr<Attr> LoopHold(Attr& view) {
  if (view.HeldOnce() && view.LoopHeldHere()) return nullptr;
  return HoldView(view);
}
// The same under the arena's lock; null for a view going away on another thread.
AttrPtr<Attr> HoldLocked(AttrArena* arena, Attr* view);
// A container going away gives back the rooms of its parked views; the value views read from it that
// are still held hold the arena from then on.
void DropViews(Attr& container);
// Takes a view out of its container's list of views; under the arena's lock.
void UnlinkView(Attr* view, Attr& parent);
// Makes every view of the container that someone may still reach a kept node, before it changes.
void KeepViews(Attr& parent);
// What a view whose count reached zero leaves to let go once the arena's lock is released: a
// container view's container (it is parked), or the arena an orphaned value view held.
struct AfterView {
  Attr* container = nullptr;
  AttrArena* arena = nullptr;
  void Run() const noexcept {
    if (container) container->Release();
    if (arena) arena->Release();
  }
};
// Under the arena's lock: a value view goes, a container view is parked.
AfterView ViewGone(Attr* view, AttrArena* arena);

// A dictionary member; a freed place has kFree in both.
struct AttrEntry {
  AttrSlot key;
  AttrSlot value;
};

// A container's children (slots or entries, moved by their bytes) moved into a heap block of exactly
// `n`, the old block freed.
template <class T>
T* MoveToBlockOfSize(T* children, uint32_t n) {
  auto* moved = static_cast<T*>(::operator new(sizeof(T) * n));
  std::memcpy(static_cast<void*>(moved), children, sizeof(T) * n);
  ::operator delete(children);
  return moved;
}

// The inline child SetValue stores for a bool or a number: signed types of up to 32 bits and smaller
// unsigned ones become an Int, a 32-bit unsigned or a 64-bit signed one a Long, so each keeps its
// sign and range; false for unsigned 64-bit, which neither holds.
template <class T>
requires std::is_arithmetic_v<T>
[[nodiscard]] bool MakeScalarSlot(T v, AttrSlot& out) {
  if constexpr (std::is_same_v<T, bool>)
    out = AttrSlot::Bool(v);
  else if constexpr (std::is_same_v<T, float>)
    out = AttrSlot::Float(v);
  else if constexpr (std::is_floating_point_v<T>)
    out = AttrSlot::Double(static_cast<double>(v));
  else if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8)
    return false;
  else if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>))
    out = AttrSlot::Int(static_cast<int32_t>(v));
  else
    out = AttrSlot::Long(static_cast<int64_t>(v));
  return true;
}

}  // namespace Lanternfold::Attributes::Detail
