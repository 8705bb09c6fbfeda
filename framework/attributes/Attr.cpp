#include "framework/attributes/Attr.hpp"

#include "framework/attributes/AttrAccess.hpp"
#include "framework/attributes/AttrArena.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrList.hpp"

#include <utility>

namespace Lanternfold::Attributes {

AttrPtr<AttrValue> Attr::OtherAsValue() const {
  return MakeAttr<AttrEmpty>();
}
AttrPtr<AttrDic> Attr::OtherAsDic() const {
  if (IsList()) return MakeAttr<AttrDic>(*static_cast<const AttrList*>(this));
  return MakeAttr<AttrDic>();
}
AttrPtr<AttrList> Attr::OtherAsList() const {
  if (IsDic()) return MakeAttr<AttrList>(*static_cast<const AttrDic*>(this));
  return MakeAttr<AttrList>();
}

AttrPtr<AttrValue> Attr::AssertValue() const {
  return AsValue();
}
AttrPtr<AttrDic> Attr::AssertDic() const {
  return AsDic();
}
AttrPtr<AttrList> Attr::AssertList() const {
  return AsList();
}

void Attr::DestroyInArena() const noexcept {
  if (IsView()) return DestroyView();
  Detail::AttrArena* arena = Detail::AttrArena::Of(this);
  const_cast<Attr*>(this)->~Attr();
  arena->Release();
}

void Attr::DestroyView() const noexcept {
  // Its count reached zero outside the lock: two holders let go at once.
  Detail::AttrArena* arena = Detail::AttrArena::Of(this);
  // Held until the lock is let go: once the view is out of its container's list, the container may go
  // on another thread, and with it the arena's last reference.
  arena->Retain();
  arena->Lock();
  const Detail::AfterView after = Detail::ViewGone(const_cast<Attr*>(this), arena);
  arena->Unlock();
  after.Run();
  arena->Release();
}

void Attr::ReleaseLastView() const noexcept {
  Detail::AttrArena* arena = Detail::AttrArena::Of(this);
  arena->Retain();  // see DestroyView
  arena->Lock();
  // A reference may have been taken since the caller saw its own as the last: under the lock by a read
  // of the container or a change that keeps the view, or without it by a loop over the container
  // (HoldView). The count goes to zero only from one, in one step.
  int32_t last = 1;
  if (!IsView() || !_refs.compare_exchange_strong(last, 0, std::memory_order_acq_rel)) {
    arena->Unlock();
    if (_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) Destroy();
    return arena->Release();
  }
  const Detail::AfterView after = Detail::ViewGone(const_cast<Attr*>(this), arena);
  arena->Unlock();
  after.Run();
  arena->Release();
}

void Attr::KeepView() {
  Detail::AttrArena* arena = Detail::AttrArena::Of(this);
  Detail::ViewLink& link = Detail::AttrArena::LinkOf(this);
  // A view container's slots are its document's until it is kept itself: it is kept first, held
  // meanwhile (a value view does not hold its container).
  AttrPtr<Attr> held;
  for (;;) {
    arena->Lock();
    if (!IsView()) return arena->Unlock();
    Attr* parent = link.parent;
    if (!parent) {
      // Its container went first: it holds the arena already.
      _isView.store(false, std::memory_order_relaxed);
      return arena->Unlock();
    }
    if (!parent->IsView()) break;
    held = IsValue() ? Detail::HoldLocked(arena, parent) : AttrPtr<Attr>(parent);
    arena->Unlock();
    // Null while the container view is going away on another thread, into its parked state.
    if (held) held->Keep();
  }
  // Still locked. The slot is written before the view leaves its container's list: a container going
  // away on another thread that finds the list empty sees the slot too.
  Attr* parent = link.parent;
  Retain();  // the slot's reference
  Detail::AttrAccess::ChildSlot(*parent, link.index) = Detail::AttrSlot::AdoptNode(this);
  Detail::AttrAccess::ClearPlain(*parent);
  _isView.store(false, std::memory_order_relaxed);
  Detail::UnlinkView(this, *parent);
  const bool heldParent = !IsValue();
  arena->Unlock();
  // Kept, it holds the arena as every node there does; a container view no longer holds its container.
  arena->Retain();
  if (heldParent) parent->Release();
}

std::string Attr::ToString() const {
  std::string b;
  AppendToStringBuilder(b);
  return b;
}

void Attr::AppendToStringBuilder(std::string&) const {}

bool Attr::Equals(const Attr* a, const Attr* b) {
  if (a == b) return true;
  if (!a || !b) return false;
  if (a->_attrType != b->_attrType) return false;
  switch (a->AttrType()) {
    case AttrType::VALUE:
      return Detail::ScalarEquals(static_cast<const AttrValue*>(a)->Scalar(),
                                  static_cast<const AttrValue*>(b)->Scalar());
    case AttrType::DICTIONARY:
      return static_cast<const AttrDic*>(a)->EqualsDic(*static_cast<const AttrDic*>(b));
    case AttrType::LIST:
      return static_cast<const AttrList*>(a)->EqualsList(*static_cast<const AttrList*>(b));
  }
  return false;
}

bool Attr::IsNullOrEmpty(const Attr* attr) {
  return !attr ||
         (attr->IsValue() && static_cast<const AttrValue*>(attr)->AttrValueType() == AttrValueType::EMPTY);
}

AttrPtr<AttrValue> Attr::Invalid() {
  return MakeAttr<AttrEmpty>();
}
AttrPtr<AttrValue> Attr::InvalidValue() {
  return MakeAttr<AttrEmpty>();
}
AttrPtr<AttrDic> Attr::InvalidDic() {
  return MakeAttr<AttrDic>();
}
AttrPtr<AttrList> Attr::InvalidList() {
  return MakeAttr<AttrList>();
}

}  // namespace Lanternfold::Attributes
