/*
 * Makes messages from given parts or from an attribute dictionary, and writes them back as a
 * dictionary or a log text. The reading constructor refuses nothing, so MessageCenter filters the
 * entries of a list before it builds messages from them.
 */
#include "framework/server-sync/Message.hpp"

#include <utility>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Format.hpp"
#include "framework/hardware/KeptDeviceId.hpp"

namespace Lanternfold::ServerSync {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

namespace {
// Turns a missing key, a null node and a node of another kind into the same nullptr, so callers
// have one case to handle.
AttrPtr<AttrDic> DicAt(const AttrDic& data, const char* key) {
  AttrPtr<Attr> node;
  if (!data.TryGet(key, node) || !node || !node->IsDic()) return nullptr;
  return node->AsDic();
}
}  // namespace

Message::Message(std::string type, AttrPtr<AttrDic> args, ServerSync::Origin origin, std::string destination)
    : Id(Hardware::KeptDeviceId::NewGuid()),
      Type(std::move(type)),
      Origin(std::move(origin)),
      Params(std::move(args)),
      Destination(std::move(destination)) {}

Message::Message(const AttrPtr<AttrDic>& data) {
  if (!data) return;
  Id = data->GetValue(MessageIdKey)->ToString();
  Type = data->GetValue(MessageTypeKey)->ToString();
  Origin = ServerSync::Origin(DicAt(*data, MessageOriginKey));
  Params = DicAt(*data, MessageParamsKey);
}

AttrPtr<AttrDic> Message::ToAttr() const {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue(MessageIdKey, Id);
  dic->SetValue(MessageTypeKey, Type);
  // The key is written even without params, so null Params come back from a round trip as an empty
  // dictionary.
  dic->Set(MessageParamsKey, Params ? Params->Clone() : MakeAttr<AttrDic>());
  dic->Set(MessageOriginKey, Origin.ToAttr());
  dic->SetValue(MessageDestinationKey, Destination);
  return dic;
}

std::string Message::ToString() const {
  const std::string params = Params ? Params->ToString() : std::string();
  return Utils::Format("[message: id:{0}, type:{1}, args{2}, origin: {3}]", Id, Type, params,
                       Origin.ToString());
}

}  // namespace Lanternfold::ServerSync
