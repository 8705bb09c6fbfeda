#include "framework/attributes/Attr.hpp"

#include "framework/attributes/AttrAccess.hpp"
#include "framework/attributes/AttrArena.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrList.hpp"

#include <utility>

namespace Lanternfold::Attributes {

AttrPtr<AttrValue> Attr::AsValue() const {
  return MakeAttr<AttrEmpty>();
}
AttrPtr<AttrDic> Attr::AsDic() const {
  return MakeAttr<AttrDic>();
}
AttrPtr<AttrList> Attr::AsList() const {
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
  // The room goes back to the arena's free list; the container is let go last, since it may take the
  // arena with it. A container view is parked instead, whole and in its container's list, until the
  // next view is made in the arena or its container goes: a loop over a container read through
  // temporary handles begins after they are gone, and takes it back (HoldView).
  Detail::AttrArena* arena = Detail::AttrArena::Of(this);
  Detail::ViewLink& link = Detail::AttrArena::LinkOf(this);
  Attr* parent = link.parent;
  arena->Lock();
  if (!IsValue()) {
    link.parked = true;
    link.nextParked = std::exchange(arena->Parked(), const_cast<Attr*>(this));
  } else {
    Detail::UnlinkView(const_cast<Attr*>(this), *parent);
    const_cast<Attr*>(this)->~Attr();
    arena->FreeViewRoom(this);
  }
  arena->Unlock();
  parent->Release();
}

void Attr::KeepView() {
  Detail::AttrArena* arena = Detail::AttrArena::Of(this);
  const Detail::ViewLink link = Detail::AttrArena::LinkOf(this);
  // A view container's slots are its document's until it is kept itself.
  link.parent->Keep();
  arena->Lock();
  Detail::UnlinkView(this, *link.parent);
  _isView.store(false, std::memory_order_relaxed);
  Retain();  // the slot's reference
  Detail::AttrAccess::ChildSlot(*link.parent, link.index) = Detail::AttrSlot::AdoptNode(this);
  Detail::AttrAccess::ClearPlain(*link.parent);
  arena->Unlock();
  // Kept, it holds the arena as every node there does, and no longer its container.
  arena->Retain();
  link.parent->Release();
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
