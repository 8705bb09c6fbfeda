/*
 * Turns an event into the dictionary of its type, timestamp and data.
 */
#include "framework/server-sync/Event.hpp"

#include "framework/attributes/AttrValue.hpp"

namespace Lanternfold::ServerSync {

Attributes::AttrPtr<Attributes::AttrDic> Event::ToAttr() const {
  auto attr = Attributes::MakeAttr<Attributes::AttrDic>();
  attr->SetValue(AttrKeyType, Name);
  attr->SetValue(AttrKeyTimestamp, Timestamp);
  // The data key is present even without data, as an empty dictionary.
  attr->Set(AttrKeyData,
            Data ? Attributes::AttrPtr<Attributes::Attr>(Data)
                 : Attributes::AttrPtr<Attributes::Attr>(Attributes::MakeAttr<Attributes::AttrDic>()));
  // NoNum marks an unnumbered event, whose key is left out.
  if (Num != NoNum) attr->SetValue(AttrKeyNum, Num);
  return attr;
}

}  // namespace Lanternfold::ServerSync
