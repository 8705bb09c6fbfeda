/*
 * Carries one command between its in-memory form and attribute dictionaries. A command is built
 * fresh, with its own id and time stamp, or read back by FromAttr from the dictionary ToAttr
 * writes. ToRequestAttr writes a smaller dictionary for sending, and ToString serializes the
 * ToAttr form.
 */
#include "framework/server-sync/Command.hpp"

#include <utility>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/hardware/KeptDeviceId.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::ServerSync {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

Command::Command(std::string name, AttrPtr<Attr> args, bool unique, bool atomic)
    : _id(Hardware::KeptDeviceId::NewGuid()),
      _name(std::move(name)),
      _timestamp(Utils::TimeUtils::Timestamp()),
      _unique(unique),
      _atomic(atomic),
      _arguments(std::move(args)) {}

void Command::Renew() {
  Hardware::KeptDeviceId::NewGuid(_id);
  _timestamp = Utils::TimeUtils::Timestamp();
}

Command::Command(const AttrPtr<Attr>& data) {
  FromAttr(data);
}

// Leaves out "unique" and "atomic", so this form does not survive a round trip: FromAttr would
// read both as false. Use ToAttr for storing.
AttrPtr<AttrDic> Command::ToRequestAttr() const {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue(AttrKeyId, _id);
  dic->SetValue(AttrKeyName, _name);
  dic->SetValue(AttrKeyTimestamp, _timestamp);
  if (_arguments) dic->Set(AttrKeyArguments, _arguments);
  return dic;
}

AttrPtr<AttrDic> Command::ToAttr() const {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue(AttrKeyId, _id);
  dic->SetValue(AttrKeyName, _name);
  dic->SetValue(AttrKeyUnique, _unique);
  dic->SetValue(AttrKeyAtomic, _atomic);
  dic->SetValue(AttrKeyTimestamp, _timestamp);
  if (_arguments) dic->Set(AttrKeyArguments, _arguments);
  return dic;
}

void Command::FromAttr(const AttrPtr<Attr>& data) {
  // Null data becomes an empty dictionary, so each field is overwritten and nothing of the old
  // command remains.
  const AttrPtr<AttrDic> dic = data ? data->AsDic() : MakeAttr<AttrDic>();
  _id = dic->GetValue(AttrKeyId)->ToString();
  _name = dic->GetValue(AttrKeyName)->ToString();
  _timestamp = dic->GetValue(AttrKeyTimestamp)->ToLong();
  _unique = dic->GetValue(AttrKeyUnique)->ToBool();
  _atomic = dic->GetValue(AttrKeyAtomic)->ToBool();
  AttrPtr<Attr> args;
  // A missing "args" gives a null pointer, for which ToAttr leaves the key out again.
  _arguments = dic->TryGet(AttrKeyArguments, args) ? args : AttrPtr<Attr>();
}

std::string Command::ToString() const {
  return Attributes::JsonAttrSerializer().SerializeString(ToAttr());
}

}  // namespace Lanternfold::ServerSync
