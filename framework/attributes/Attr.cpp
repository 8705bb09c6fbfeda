#include "framework/attributes/Attr.hpp"

#include "framework/attributes/AttrArena.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrList.hpp"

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
  Detail::AttrArena* arena = Detail::AttrArena::Of(this);
  const_cast<Attr*>(this)->~Attr();
  arena->Release();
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
