#include "framework/attributes/AttrSlot.hpp"

#include "framework/attributes/AttrAccess.hpp"
#include "framework/attributes/AttrBool.hpp"
#include "framework/attributes/AttrDouble.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrFloat.hpp"
#include "framework/attributes/AttrInt.hpp"
#include "framework/attributes/AttrLong.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/Utf8Validate.hpp"
#include "framework/base/Hashes.hpp"

#include <utility>

namespace Lanternfold::Attributes::Detail {

namespace {

// The items of a list-like child: a list node or a leaf list.
struct ListView {
  const AttrSlot* items = nullptr;
  AttrSlot leaf = AttrSlot::Null();
  uint32_t count;

  explicit ListView(const AttrSlot& s) {
    if (const Attr* node = s.NodePtr()) {
      const auto* list = static_cast<const AttrList*>(node);
      items = AttrAccess::Items(*list);
      count = static_cast<uint32_t>(list->Count());
    } else {
      leaf = s;
      count = s.LeafCount();
    }
  }
  AttrSlot Item(uint32_t i) const { return items ? items[i] : leaf.LeafChild(i); }
};

// The members of a dictionary-like child: a dictionary node (freed places included) or a leaf.
struct DicView {
  const AttrEntry* entries = nullptr;
  const AttrDic* node;
  AttrSlot leaf = AttrSlot::Null();
  uint32_t size;

  explicit DicView(const AttrSlot& s) {
    node = static_cast<const AttrDic*>(s.NodePtr());
    if (node) {
      entries = AttrAccess::Entries(*node, size);
    } else {
      leaf = s;
      size = s.LeafCount();
    }
  }
  int32_t Count() const { return node ? node->Count() : static_cast<int32_t>(size); }
  bool Free(uint32_t i) const { return entries && entries[i].value.IsFree(); }
  AttrSlot Key(uint32_t i) const { return entries ? entries[i].key : leaf.LeafChild(2 * i); }
  AttrSlot Value(uint32_t i) const { return entries ? entries[i].value : leaf.LeafChild(2 * i + 1); }
  bool Find(std::string_view key, AttrSlot& value) const {
    if (node) {
      const AttrEntry* e = AttrAccess::Find(*node, key);
      if (e) value = e->value;
      return e != nullptr;
    }
    for (uint32_t i = 0; i < size; ++i) {
      if (Key(i).TextView() == key) {
        value = Value(i);
        return true;
      }
    }
    return false;
  }
};

}  // namespace

AttrSlot AttrSlot::HeapText(std::string_view text, bool checked) {
  char* block = static_cast<char*>(::operator new(TextRoom(text.size())));
  LayOutText(block, text);
  // Checked once here, so the writer need not check it on every write.
  if (checked || ValidUtf8(text.data(), text.size())) MarkChecked(block);
  return Make(kHeapText, static_cast<const char*>(block));
}

AttrSlot AttrSlot::TextCopy(std::string_view text, bool checked) {
  return text.size() > kInlineTextMax ? HeapText(text, checked) : Text(text);
}

AttrType AttrSlot::ChildType() const {
  switch (GetTag()) {
    case kNode:
      return Load<Attr*>()->AttrType();
    case kLeafList:
      return AttrType::LIST;
    case kLeafDic:
      return AttrType::DICTIONARY;
    default:
      return AttrType::VALUE;
  }
}

void AttrSlot::RebaseLeaf(const AttrSlot& copy, const char* from, const char* to, ptrdiff_t delta) {
  char* leaf = const_cast<char*>(copy.Load<const char*>());
  auto* slots = reinterpret_cast<AttrSlot*>(leaf + 8);
  for (uint32_t i = 0, n = copy.LeafSlotCount(); i < n; ++i) {
    AttrSlot c = slots[i];
    const uint8_t t = c.GetTag();
    if (t == kBlockText || t == kLeafList || t == kLeafDic) {
      const char* at = c.Load<const char*>();
      if (at >= from && at < to) {
        c = Make(t, at + delta);
        slots[i] = c;
      }
      if (t != kBlockText) RebaseLeaf(c, from, to, delta);
    } else if (t == kRelLeafList || t == kRelLeafDic) {
      RebaseLeaf(Make(t == kRelLeafList ? kLeafList : kLeafDic, leaf + c.Load<int64_t>()), from, to, delta);
    }
  }
}

Attr* AttrSlot::MaterializeLeaf(AttrArena* arena) const {
  // The leaf's bytes are copied as they are; its own children are then read from the copy. A leaf
  // read as a view holds some references made absolute: those are moved to the copy.
  const char* from = LeafRangeStart();
  const size_t bytes = static_cast<size_t>(LeafRangeEnd() - from);
  const size_t leafAt = static_cast<size_t>(Load<const char*>() - from);
  const uint32_t n = LeafCount();
  char* tail;
  if (GetTag() == kLeafList) {
    AttrList* list = AttrAccess::NewList(n, bytes, tail, arena);
    std::memcpy(tail, from, bytes);
    const AttrSlot copy = Leaf(kLeafList, tail + leafAt);
    RebaseLeaf(copy, from, from + bytes, tail - from);
    for (uint32_t i = 0; i < n; ++i) AttrAccess::Fill(*list, copy.LeafChild(i));
    AttrAccess::MarkPlain(*list);
    return list;
  }
  AttrDic* dic = AttrAccess::NewDic(n, bytes, tail, arena);
  std::memcpy(tail, from, bytes);
  const AttrSlot copy = Leaf(kLeafDic, tail + leafAt);
  RebaseLeaf(copy, from, from + bytes, tail - from);
  for (uint32_t i = 0; i < n; ++i) AttrAccess::Fill(*dic, copy.LeafChild(2 * i), copy.LeafChild(2 * i + 1));
  AttrAccess::MarkPlain(*dic);
  return dic;
}

Attr* AttrSlot::MaterializeLeafInPlace(AttrArena* arena) const {
  // The leaf's slots become the node's children where they lie; each is made absolute in its place
  // (a relative reference is read before its own slot is written).
  char* leaf = const_cast<char*>(Load<const char*>());
  const uint32_t n = LeafCount();
  if (GetTag() == kLeafList) {
    auto* items = reinterpret_cast<AttrSlot*>(leaf + 8);
    AttrList* list = AttrAccess::ListOver(arena, items, n);
    for (uint32_t i = 0; i < n; ++i) AttrAccess::Fill(*list, LeafChild(i));
    AttrAccess::MarkPlain(*list);
    return list;
  }
  auto* entries = reinterpret_cast<AttrEntry*>(leaf + 8);
  AttrDic* dic = AttrAccess::DicOver(arena, entries, n);
  for (uint32_t i = 0; i < n; ++i) AttrAccess::Fill(*dic, LeafChild(2 * i), LeafChild(2 * i + 1));
  AttrAccess::MarkPlain(*dic);
  return dic;
}

AttrSlot* AttrSlot::ResolveLeaf() const {
  // Each relative reference is made absolute in its place (read before its slot is written); one
  // already absolute is left as it is, so a later reader writes nothing.
  char* leaf = const_cast<char*>(Load<const char*>());
  auto* slots = reinterpret_cast<AttrSlot*>(leaf + 8);
  // A leaf that nothing lies before (no long text, no nested leaf) has no reference to resolve.
  if (LeafRangeStart() != leaf) {
    for (AttrSlot *s = slots, *end = slots + LeafSlotCount(); s != end; ++s) {
      const uint8_t t = s->GetTag();
      if (t >= kRelText)
        *s = Make(t == kRelText       ? kBlockText
                  : t == kRelLeafList ? kLeafList
                                      : kLeafDic,
                  leaf + s->Load<int64_t>());
    }
  }
  return slots;
}

Attr* AttrSlot::ViewLeaf(void* room) const {
  AttrSlot* slots = ResolveLeaf();
  const uint32_t n = LeafCount();
  if (GetTag() == kLeafList) return AttrAccess::ViewOver<AttrList>(room, slots, n);
  return AttrAccess::ViewOver<AttrDic>(room, reinterpret_cast<AttrEntry*>(slots), n);
}

bool AttrSlot::MoveLeafView(Attr& view) const {
  if (GetTag() == kLeafList) {
    if (!view.IsList()) return false;
    AttrSlot* slots = ResolveLeaf();
    return AttrAccess::MoveViewOver(static_cast<AttrList&>(view), slots, LeafCount());
  }
  if (!view.IsDic()) return false;
  AttrSlot* slots = ResolveLeaf();
  return AttrAccess::MoveViewOver(static_cast<AttrDic&>(view), reinterpret_cast<AttrEntry*>(slots),
                                  LeafCount());
}

void AttrSlot::MakeOtherValueView(Attr* node) const {
  const InView in{node};
  switch (GetTag()) {
    case kBool:
      (void)MakeAttr<AttrBool>(in, BoolValue()).Detach();
      return;
    case kLong:
      (void)MakeAttr<AttrLong>(in, LongValue()).Detach();
      return;
    case kFloat:
      (void)MakeAttr<AttrFloat>(in, FloatValue()).Detach();
      return;
    case kDouble:
      (void)MakeAttr<AttrDouble>(in, DoubleValue()).Detach();
      return;
    case kBlockText:
      (void)MakeAttr<AttrString>(in, ArenaText{TextView(), IsCheckedText()}).Detach();
      return;
    default:
      (void)MakeAttr<AttrString>(in, InlineText{reinterpret_cast<const char*>(this), GetTag()}).Detach();
  }
}

Attr* AttrSlot::MakeView(void* room) const {
  if (GetTag() == kLeafList || GetTag() == kLeafDic) return ViewLeaf(room);
  auto* node = static_cast<Attr*>(room);
  if (IsValueViewable()) {
    // A text in a block stays in the document's arena, which the view's container holds.
    MakeValueView(node);
    return node;
  }
  return MakeAttr<AttrString>(InView{room}, TextView()).Detach();
}

void UnlinkView(Attr* view, Attr& parent) {
  std::atomic<Attr*>& head = AttrAccess::Views(parent);
  Attr* next = AttrArena::LinkOf(view).next.load(std::memory_order_relaxed);
  // Released: a container going away on another thread that finds its list empty sees what was
  // written under the lock before (see Attr::KeepView).
  if (head.load(std::memory_order_relaxed) == view) return head.store(next, std::memory_order_release);
  for (Attr* v = head.load(std::memory_order_relaxed); v;) {
    ViewLink& link = AttrArena::LinkOf(v);
    Attr* after = link.next.load(std::memory_order_relaxed);
    if (after == view) {
      link.next.store(next, std::memory_order_relaxed);
      return;
    }
    v = after;
  }
}

namespace {
struct ArenaLock {
  explicit ArenaLock(AttrArena* a) : arena(a) { arena->Lock(); }
  ~ArenaLock() { arena->Unlock(); }
  ArenaLock(const ArenaLock&) = delete;
  ArenaLock& operator=(const ArenaLock&) = delete;
  AttrArena* arena;
};

// Slots a view is made of: what it reads lies in the slot or in the document's arena.
bool Viewable(uint8_t t) {
  return t <= AttrSlot::kInlineTextMax || t == AttrSlot::kBlockText ||
         (t >= AttrSlot::kBool && t <= AttrSlot::kDouble) || t == AttrSlot::kLeafList ||
         t == AttrSlot::kLeafDic;
}

void RemoveParked(AttrArena* arena, Attr* view) {
  ViewLink& link = AttrArena::LinkOf(view);
  if (link.listed) {
    for (Attr** p = &arena->Parked(); *p; p = &AttrArena::LinkOf(*p).nextParked) {
      if (*p == view) {
        *p = link.nextParked;
        break;
      }
    }
  }
  link.parked = false;
  link.listed = false;
}

// A parked view and the parked containers above it made live again, each held by the one below it
// (the first by the caller); under the lock.
void Revive(AttrArena* arena, Attr* view) {
  for (Attr* v = view;;) {
    RemoveParked(arena, v);
    v->InitRefs(1);
    Attr* parent = AttrArena::LinkOf(v).parent;
    if (!parent->IsView() || !AttrArena::LinkOf(parent).parked) return parent->Retain();
    v = parent;
  }
}

// A parked container out of the arena's list: it stays only for the values read from it that are
// still held, and goes with the last of them. Asked before one of those leaves its list: a container
// that is not parked may be held by a loop, which reuses it without the lock once its list is empty,
// so it is not read after that.
bool ParkedUnlisted(const Attr* c) {
  const ViewLink& link = AttrArena::LinkOf(c);
  return c->IsView() && link.parked && !link.listed;
}

// A parked view with no views left goes, and so do the containers above it that only it kept;
// under the lock.
void FreeParked(AttrArena* arena, Attr* view) {
  for (Attr* v = view;;) {
    Attr* parent = AttrArena::LinkOf(v).parent;
    const bool parentParked = ParkedUnlisted(parent);
    UnlinkView(v, *parent);
    v->~Attr();
    arena->FreeViewRoom(v);
    if (!parentParked || AttrAccess::Views(*parent).load(std::memory_order_relaxed)) return;
    v = parent;
  }
}

// Parked views are made whole rooms again when the next view is made; under the lock. One whose
// values are still held stays where reads of its container find it, out of the arena's list, until
// the last of them goes (a later one in the list is never freed by an earlier one's going).
void EvictParked(AttrArena* arena) {
  for (Attr* v = std::exchange(arena->Parked(), nullptr); v;) {
    ViewLink& link = AttrArena::LinkOf(v);
    Attr* next = link.nextParked;
    link.listed = false;
    if (!AttrAccess::Views(*v).load(std::memory_order_relaxed)) FreeParked(arena, v);
    v = next;
  }
}

// The views of a container that goes, and theirs; under the lock. Its container views are parked
// ones (a live one holds its container); its value views may still be held: from now on they hold
// the arena, whose bytes they may read.
void DropList(AttrArena* arena, Attr* head) {
  for (Attr* v = head; v;) {
    ViewLink& link = AttrArena::LinkOf(v);
    Attr* next = link.next.load(std::memory_order_relaxed);
    if (v->IsValue()) {
      link.parent = nullptr;
      link.next.store(nullptr, std::memory_order_relaxed);
      arena->Retain();
    } else {
      RemoveParked(arena, v);
      DropList(arena, AttrAccess::Views(*v).exchange(nullptr, std::memory_order_relaxed));
      v->~Attr();
      arena->FreeViewRoom(v);
    }
    v = next;
  }
}
}  // namespace

AttrPtr<Attr> HoldLocked(AttrArena* arena, Attr* view) {
  if (AttrArena::LinkOf(view).parked) {
    Revive(arena, view);
    return AttrPtr<Attr>::Adopt(view);
  }
  // A view going away on another thread (no references left) is passed over: it is not given again.
  if (view->TryRetain()) return AttrPtr<Attr>::Adopt(view);
  return nullptr;
}

AfterView ViewGone(Attr* view, AttrArena* arena) {
  ViewLink& link = AttrArena::LinkOf(view);
  if (!view->IsValue()) {
    // Parked whole, in its container's list: a loop over a container read through temporary handles
    // begins after they are gone, and takes it back (HoldView). It lets go of its container.
    link.parked = true;
    link.listed = true;
    link.nextParked = std::exchange(arena->Parked(), view);
    return {link.parent, nullptr};
  }
  Attr* parent = link.parent;
  const bool parentParked = parent && ParkedUnlisted(parent);
  if (parent) UnlinkView(view, *parent);
  view->~Attr();
  arena->FreeViewRoom(view);
  if (!parent) return {nullptr, arena};
  if (parentParked && !AttrAccess::Views(*parent).load(std::memory_order_relaxed)) FreeParked(arena, parent);
  return {};
}

namespace {
// A view just made, put first in its container's list.
[[gnu::always_inline]] inline AttrPtr<Attr> LinkView(Attr& parent, uint32_t index, Attr* node) {
  std::atomic<Attr*>& views = AttrAccess::Views(parent);
  ViewLink& link = AttrArena::LinkOf(node);
  link.parent = &parent;
  link.next.store(views.load(std::memory_order_relaxed), std::memory_order_relaxed);
  link.nextParked = nullptr;
  link.loopThread.store(nullptr, std::memory_order_relaxed);
  link.index = index;
  link.parked = false;
  link.listed = false;
  views.store(node, std::memory_order_relaxed);
  // A container view holds its container; a value view holds nothing, and is orphaned if its
  // container goes first (DropList).
  if (!node->IsValue()) parent.Retain();
  return AttrPtr<Attr>::Adopt(node);
}
}  // namespace

AttrPtr<Attr> ReadSlot(Attr& parent, uint32_t index) {
  AttrSlot& slot = AttrAccess::ChildSlot(parent, index);
  const uint8_t t = slot.GetTag();
  if (t == AttrSlot::kNode) return AttrPtr<Attr>(slot.NodePtr());
  if (t == AttrSlot::kNull) return nullptr;
  if (t == AttrSlot::kEmpty) return AttrEmpty::Shared();
  // A parked container is read through a reference that outlived its handles: live again first.
  AttrPtr<Attr> revived;
  if (parent.IsView() && parent.Unreferenced()) revived = HoldView(parent);
  AttrArena* arena = parent.Arena();
  if (!arena || !Viewable(t)) {
    // A node kept in the slot; a view container's slots are its document's, so it is kept first.
    parent.Keep();
    AttrAccess::ClearPlain(parent);
    return slot.Node(arena);
  }
  std::atomic<Attr*>& views = AttrAccess::Views(parent);
  // A container with no views has a list no other thread can change (a release there unlinks a view
  // of it): with a room the reader gave back, the view is made without the lock.
  if (!views.load(std::memory_order_relaxed))
    if (void* room = arena->ReaderRoom()) return LinkView(parent, index, slot.MakeView(room));
  ArenaLock lock(arena);
  if (arena->Parked()) EvictParked(arena);
  for (Attr* v = views.load(std::memory_order_relaxed); v;
       v = AttrArena::LinkOf(v).next.load(std::memory_order_relaxed))
    if (AttrArena::LinkOf(v).index == index)
      if (AttrPtr<Attr> held = HoldLocked(arena, v)) return held;
  return LinkView(parent, index, slot.MakeView(arena->ViewRoom()));
}

AttrPtr<Attr> HoldView(Attr& view) {
  // The caller may hold no reference (a loop over a temporary's container): the count is only raised
  // while above zero, since its last holder may let go on another thread meanwhile.
  for (;;) {
    if (view.TryRetain()) return AttrPtr<Attr>::Adopt(&view);
    AttrArena* arena = view.Arena();
    ArenaLock lock(arena);
    if (AttrArena::LinkOf(&view).parked) {
      Revive(arena, &view);
      return AttrPtr<Attr>::Adopt(&view);
    }
    // No references and not parked: its last holder let go on another thread and parks it as soon as
    // it has the lock.
  }
}

const AttrPtr<Attr>& StepInLoop(Attr& parent, const AttrSlot& slot, uint32_t index, LoopRead& last) {
  Attr* v = last._node.get();
  // Held by nobody else and the container's only view, the last read cannot be reached by anyone: it
  // becomes the view of this child where it lies, without the lock (a read of the container, the only
  // other way to it, is never concurrent with this one).
  if (v && v->IsView() && v->HeldOnce()) {
    ViewLink& link = AttrArena::LinkOf(v);
    if (link.parent == &parent && AttrAccess::Views(parent).load(std::memory_order_relaxed) == v &&
        !link.next.load(std::memory_order_relaxed)) {
      if (link.index == index) return last._node;
      const uint8_t t = slot.GetTag();
      const bool leaf = t == AttrSlot::kLeafList || t == AttrSlot::kLeafDic;
      const bool wasLeaf = !v->IsValue();
      // Acquired: a release on another thread that emptied the list is done with the container.
      if (Viewable(t) && !(wasLeaf && AttrAccess::Views(*v).load(std::memory_order_acquire))) {
        // A container view laid over another leaf of its kind only changes where it looks.
        if (wasLeaf && leaf && slot.MoveLeafView(*v)) {
          link.index = index;
          return last._node;
        }
        // A value view owns nothing (a change keeps it first), so it is simply written over.
        if (wasLeaf) v->~Attr();
        slot.MakeView(v);
        link.index = index;
        // A container view holds its container, a value view does not.
        if (leaf && !wasLeaf) parent.Retain();
        if (wasLeaf && !leaf) parent.Release();
        return last._node;
      }
    }
  }
  if (v) last.Drop();
  return last.Lend(ReadSlot(parent, index).Detach());
}

const AttrPtr<Attr>& FirstInLoop(Attr& parent, const AttrSlot& slot, uint32_t index, LoopRead& last) {
  // In a container with no views, with a room the reader gave back: the view is made without the lock
  // (see ReadSlot).
  AttrArena* arena = parent.Arena();
  if (arena && Viewable(slot.GetTag()) && !AttrAccess::Views(parent).load(std::memory_order_relaxed) &&
      !parent.Unreferenced())
    if (void* room = arena->ReaderRoom()) {
      // A value, the usual first child, is made without MakeView's test for a leaf.
      auto* node = static_cast<Attr*>(room);
      if (slot.IsValueViewable())
        slot.MakeValueView(node);
      else
        node = slot.MakeView(room);
      return last.Lend(LinkView(parent, index, node).Detach());
    }
  return last.Lend(ReadSlot(parent, index).Detach());
}

void LoopRead::Drop() {
  Attr* v = _node.get();
  // The loop lets go: its thread's updates of the count are locked ones again.
  if (v->IsView()) AttrArena::LinkOf(v).loopThread.store(nullptr, std::memory_order_relaxed);
  if (v->IsView() && v->HeldOnce()) {
    // Held by nobody else, its container's only view and with no views of its own, the last read
    // cannot be reached by anyone (see StepInLoop): it goes without the lock, its room kept for the
    // reader's next view.
    ViewLink& link = AttrArena::LinkOf(v);
    Attr* parent = link.parent;
    const bool value = v->IsValue();
    if (parent && AttrAccess::Views(*parent).load(std::memory_order_relaxed) == v &&
        !link.next.load(std::memory_order_relaxed) &&
        (value || !AttrAccess::Views(*v).load(std::memory_order_acquire))) {
      AttrArena* arena = v->Arena();
      _node.Detach();
      AttrAccess::Views(*parent).store(nullptr, std::memory_order_release);
      // A value view owns nothing (see StepInLoop): its room is simply used again.
      if (!value) v->~Attr();
      arena->FreeReaderRoom(v);
      if (!value) parent->Release();
      return;
    }
  }
  if (v->IsView() && !v->IsValue() && v->HeldOnce()) {
    AttrArena* arena = v->Arena();
    Attr* parent = nullptr;
    {
      ArenaLock lock(arena);
      // Only a read of its container, under the lock, could have taken a reference since.
      if (v->HeldOnce() && !AttrAccess::Views(*v).load(std::memory_order_relaxed)) {
        _node.Detach();
        parent = AttrArena::LinkOf(v).parent;
        UnlinkView(v, *parent);
        v->~Attr();
        arena->FreeViewRoom(v);
      }
    }
    if (parent) return parent->Release();
  }
  _node = nullptr;
}

void DropViews(Attr& container) {
  AttrArena* arena = container.Arena();
  ArenaLock lock(arena);
  DropList(arena, AttrAccess::Views(container).exchange(nullptr, std::memory_order_relaxed));
}

void KeepViews(Attr& parent) {
  std::atomic<Attr*>& views = AttrAccess::Views(parent);
  AttrArena* arena = parent.Arena();
  for (;;) {
    AttrPtr<Attr> held;
    bool going = false;
    {
      ArenaLock lock(arena);
      // Parked views nobody can reach go first; the others, parked or not, are kept.
      if (arena->Parked()) EvictParked(arena);
      for (Attr* v = views.load(std::memory_order_relaxed); v && !held;
           v = AttrArena::LinkOf(v).next.load(std::memory_order_relaxed))
        if (!(held = HoldLocked(arena, v))) going = true;
    }
    if (held)
      held->Keep();
    else if (!going)
      return;
    // Else a view is going away on another thread: it leaves the list (or is parked) shortly.
  }
}

AttrPtr<Attr> AttrSlot::Node(AttrArena* arena) {
  AttrPtr<Attr> made;
  const InArena in{arena};
  switch (GetTag()) {
    case kNull:
      return nullptr;
    case kNode:
      return AttrPtr<Attr>(Load<Attr*>());
    case kLeafList:
    case kLeafDic:
      // In a document's arena the leaf's bytes are the arena's too, and only this slot refers to
      // them: the node is laid over them. Elsewhere the leaf is copied into a block of its own.
      made = AttrPtr<Attr>::Adopt(arena ? MaterializeLeafInPlace(arena) : MaterializeLeaf());
      break;
    case kEmpty:
      made = MakeAttr<AttrEmpty>();
      break;
    case kBool:
      made = MakeAttr<AttrBool>(in, BoolValue());
      break;
    case kInt:
      made = MakeAttr<AttrInt>(in, IntValue());
      break;
    case kLong:
      made = MakeAttr<AttrLong>(in, LongValue());
      break;
    case kFloat:
      made = MakeAttr<AttrFloat>(in, FloatValue());
      break;
    case kDouble:
      made = MakeAttr<AttrDouble>(in, DoubleValue());
      break;
    case kBlockText:
      // A text in a block of the document's arena stays there: the node holds the arena.
      if (arena) {
        made = MakeAttr<AttrString>(in, ArenaText{TextView(), IsCheckedText()});
        break;
      }
      [[fallthrough]];
    default:
      made = IsCheckedText() ? MakeAttr<AttrString>(in, CheckedText{TextView()})
                             : MakeAttr<AttrString>(in, TextView());
      break;
  }
  Release();
  // The handle's reference and the slot's, set at once: no one else has seen the node.
  made->InitRefs(2);
  *this = AdoptNode(made.get());
  return made;
}

bool AttrSlot::GetScalar(ScalarRef& out) const {
  switch (GetTag()) {
    case kNode: {
      const Attr* node = Load<Attr*>();
      if (!node->IsValue()) return false;
      out = static_cast<const AttrValue*>(node)->Scalar();
      return true;
    }
    case kEmpty:
      out.type = AttrValueType::EMPTY;
      return true;
    case kBool:
      out.type = AttrValueType::BOOL;
      out.b = BoolValue();
      return true;
    case kInt:
      out.type = AttrValueType::INT;
      out.i = IntValue();
      return true;
    case kLong:
      out.type = AttrValueType::LONG;
      out.l = LongValue();
      return true;
    case kFloat:
      out.type = AttrValueType::FLOAT;
      out.f = FloatValue();
      return true;
    case kDouble:
      out.type = AttrValueType::DOUBLE;
      out.d = DoubleValue();
      return true;
    default:
      if (!IsText()) return false;
      out.type = AttrValueType::STRING;
      out.s = TextView();
      return true;
  }
}

AttrSlot AttrSlot::Clone() const {
  uint8_t t = GetTag();
  if (t == kHeapText || t == kBlockText) return TextCopy(TextView(), IsCheckedText());
  if (t == kLeafList || t == kLeafDic) return AdoptNode(MaterializeLeaf());
  if (t != kNode) return *this;
  const Attr* node = Load<Attr*>();
  if (!node->IsValue()) return AdoptNode(node->Clone().Detach());
  ScalarRef v = static_cast<const AttrValue*>(node)->Scalar();
  switch (v.type) {
    case AttrValueType::EMPTY:
      return Empty();
    case AttrValueType::STRING:
      return TextCopy(v.s, static_cast<const AttrString*>(node)->IsCheckedUtf8());
    case AttrValueType::BOOL:
      return Bool(v.b);
    case AttrValueType::INT:
      return Int(v.i);
    case AttrValueType::LONG:
      return Long(v.l);
    case AttrValueType::FLOAT:
      return Float(v.f);
    case AttrValueType::DOUBLE:
      return Double(v.d);
  }
  return Null();
}

bool AttrSlot::Equals(const AttrSlot& o) const {
  if (IsNull() || o.IsNull()) return IsNull() && o.IsNull();
  const AttrType type = ChildType();
  if (type != o.ChildType()) return false;
  if (type == AttrType::VALUE) {
    ScalarRef x, y;
    return GetScalar(x) && o.GetScalar(y) && ScalarEquals(x, y);
  }
  const Attr* a = NodePtr();
  const Attr* b = o.NodePtr();
  if (a && b) return Attr::Equals(a, b);
  if (type == AttrType::LIST) {
    ListView x(*this), y(o);
    if (x.count != y.count) return false;
    for (uint32_t i = 0; i < x.count; ++i)
      if (!x.Item(i).Equals(y.Item(i))) return false;
    return true;
  }
  DicView x(*this), y(o);
  if (x.Count() != y.Count()) return false;
  AttrSlot other = AttrSlot::Null();
  for (uint32_t i = 0; i < x.size; ++i) {
    if (x.Free(i)) continue;
    if (!y.Find(x.Key(i).TextView(), other) || !x.Value(i).Equals(other)) return false;
  }
  return true;
}

bool AttrSlot::Equals(const Attr* node) const {
  // A slot over the node, without taking a reference.
  return Equals(node ? AdoptNode(const_cast<Attr*>(node)) : Null());
}

int32_t AttrSlot::Hash() const {
  switch (GetTag()) {
    case kNode:
      return Load<Attr*>()->GetHashCode();
    case kLeafList: {
      int32_t c = 0;
      for (uint32_t i = 0, n = LeafCount(); i < n; ++i) c = Base::Hashes::HashCombine(c, LeafChild(i).Hash());
      return c ^ 2;
    }
    case kLeafDic: {
      int32_t c = 0;
      for (uint32_t i = 0, n = LeafCount(); i < n; ++i) {
        c = Base::Hashes::HashCombine(c, static_cast<int32_t>(TextHash(LeafChild(2 * i).TextView())));
        c = Base::Hashes::HashCombine(c, LeafChild(2 * i + 1).Hash());
      }
      return c ^ 1;
    }
    default: {
      ScalarRef x;
      return GetScalar(x) ? ScalarHash(x) : 0;
    }
  }
}

void AttrSlot::AppendText(std::string& out) const {
  switch (GetTag()) {
    case kNode:
      return Load<Attr*>()->AppendToStringBuilder(out);
    case kLeafList:
      out += '[';
      for (uint32_t i = 0, n = LeafCount(); i < n; ++i) {
        if (i) out += ',';
        LeafChild(i).AppendText(out);
      }
      out += ']';
      return;
    case kLeafDic:
      out += '{';
      for (uint32_t i = 0, n = LeafCount(); i < n; ++i) {
        if (i) out += ", ";
        out += LeafChild(2 * i).TextView();
        out += " = ";
        LeafChild(2 * i + 1).AppendText(out);
      }
      out += '}';
      return;
    default: {
      ScalarRef x;
      if (GetScalar(x)) AppendScalarText(out, x);
    }
  }
}

}  // namespace Lanternfold::Attributes::Detail
