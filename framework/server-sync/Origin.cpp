/*
 * Reads a sender from a dictionary and writes back only its name and icon, so type and id are lost
 * on a round trip.
 */
#include "framework/server-sync/Origin.hpp"

#include "framework/attributes/AttrValue.hpp"

namespace Lanternfold::ServerSync {

using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

Origin::Origin(const AttrPtr<AttrDic>& data) {
  if (!data) return;
  id = data->GetValue(IdKey)->ToString();
  type = data->GetValue(TypeKey)->ToString();
  name = data->GetValue(NameKey)->ToString();
  icon = data->GetValue(IconKey)->ToString();
}

AttrPtr<AttrDic> Origin::ToAttr() const {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue(NameKey, name);
  dic->SetValue(IconKey, icon);
  return dic;
}

std::string Origin::ToString() const {
  // Built on ToAttr, so the text shows neither type nor id.
  return ToAttr()->ToString();
}

}  // namespace Lanternfold::ServerSync
