/*
 * Turns chat notification payloads into message objects and messages back into dictionaries.
 * ParseMessage is the way in: it hands the type code to ParseByCode, which picks a parser, and it
 * turns a standard exception into a log line and an empty list. Notices share Warning, and both
 * notices and text messages are made by CreateMessage, where filtered types stop, so callers up
 * the chain must handle null or an empty list. Localization and RankManager are set from outside:
 * without the first the text is the bare key, without the second promotions are dropped.
 */
#include "framework/social-framework/FactoryChatMessages.hpp"

#include <exception>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/social-framework/SocialDictionary.hpp"
#include "framework/social-framework/SocialFrameworkStrings.hpp"

namespace Lanternfold::Social {

using Attributes::AttrDic;
using Attributes::AttrPtr;
using D = SocialDictionary;
using Strings = SocialFrameworkStrings;

namespace {

// Gives the log lines of this file the one tag from SocialDictionary.
void LogError(std::string_view message) {
  Base::Log::e(D::Tag, message);
}

}  // namespace

FactoryChatMessagesBase::MessagePtr FactoryChatMessagesBase::CreateMessage(int32_t type,
                                                                           std::string text) const {
  // Checked before _make, so a filtered type costs no object. Messages built by the unknown-type
  // hook do not pass this check unless the hook itself creates them through the factory.
  if (_filtered.contains(type)) return nullptr;
  MessagePtr message = _make();
  message->SetType(type);
  message->SetText(std::move(text));
  return message;
}

FactoryChatMessagesBase::MessagePtr FactoryChatMessagesBase::CreateLocalizedMessage(
    int32_t type, std::string_view tid) const {
  // The text is looked up before CreateMessage tests the filter, so the lookup runs even for a
  // type that ends as null.
  return CreateMessage(type, Localized(tid));
}

FactoryChatMessagesBase::MessagePtr FactoryChatMessagesBase::CreateWarningMessage(int32_t type,
                                                                                  std::string text) const {
  MessagePtr message = CreateMessage(type, std::move(text));
  // A filtered type comes back as null and must not be dereferenced.
  if (message) message->SetIsWarning(true);
  return message;
}

FactoryChatMessagesBase::MessagePtr FactoryChatMessagesBase::CreateLocalizedWarningMessage(
    int32_t type, std::string_view tid) const {
  return CreateWarningMessage(type, Localized(tid));
}

AttrPtr<AttrDic> FactoryChatMessagesBase::SerializeMessage(IChatMessage& message) const {
  auto dic = Attributes::MakeAttr<AttrDic>();
  // Runs before the message is read below, so a change the hook makes to the message itself is
  // also written out.
  if (_serializeExtra) _serializeExtra(message, *dic);
  // Stands in for messages without player data, such as notices, so that all keys are still
  // written, with the default values of MessageData.
  static const Social::MessageData none;
  const Social::MessageData& data = message.MessageData() ? *message.MessageData() : none;
  // ParseChatMessage does not read the id. The other nine keys are exactly the ones it requires,
  // so a key renamed here must be renamed there. It expects them inside "message_info", while this
  // dictionary is flat.
  dic->SetValue("id", message.Uuid());
  dic->SetValue("uid", data.PlayerId);
  dic->SetValue("uname", data.PlayerName);
  dic->SetValue("ts", message.Timestamp());
  dic->SetValue("msg", message.Text());
  dic->SetValue("lvl", data.PlayerLevel);
  dic->SetValue("ally_name", data.AllianceName);
  dic->SetValue("ally_id", data.AllianceId);
  dic->SetValue("ally_avatar", data.AllianceAvatarId);
  dic->SetValue("ally_role", data.RankInAlliance);
  return dic;
}

// A key that is present with a null or empty value fails just like a missing one. Only presence is
// tested, not the kind of value, and an empty list of keys gives true.
bool FactoryChatMessagesBase::Validate(const AttrDic& dic,
                                       const std::vector<std::string_view>& requiredValues) {
  for (std::string_view key : requiredValues)
    if (!dic.ContainsKey(key) || Attributes::Attr::IsNullOrEmpty(dic.Get(key))) return false;
  return true;
}

FactoryChatMessagesBase::MessageList FactoryChatMessagesBase::ParseMessage(int32_t type,
                                                                           const AttrDic& payload) const {
  // The unknown-type and extra-info hooks run inside this call too, so their standard exceptions
  // end here. A message that was half filled is released with its shared pointer.
  try {
    return ParseByCode(type, payload);
  } catch (const std::exception& e) {
    // A localised text that cannot be formatted, or a hook that threw: the notification is dropped.
    LogError("Chat notification " + std::to_string(type) + " dropped: " + e.what());
    return {};
  }
}

FactoryChatMessagesBase::MessageList FactoryChatMessagesBase::ParseByCode(int32_t type,
                                                                          const AttrDic& payload) const {
  switch (type) {
    case ChatCode::Text:
      return ParseChatMessage(type, payload);
    case ChatCode::PlayerAccepted:
      return ParsePlayerAcceptedMessage(type, payload);
    case ChatCode::PlayerJoined:
      return ParsePlayerJoinedMessage(type, payload);
    case ChatCode::PlayerKicked:
      return ParsePlayerKickedMessage(type, payload);
    case ChatCode::PlayerLeft:
      return ParsePlayerLeftMessage(type, payload);
    case ChatCode::MemberPromoted:
      return ParseMemberPromotedMessage(type, payload);
    case ChatCode::JoinRequest:
      return ParseJoinRequestMessage(type, payload);
    // Known codes that give no message: they are dropped without a log line and without asking the
    // unknown-type hook. Removing one from this group would send it to that hook.
    case 1:
    case 2:
    case 3:
    case 105:
    case 109:
    case 110:
    case ChatCode::ChatBan:
    case ChatCode::MembersUpdate:
      return {};
    default:
      // The hook gets the payload without the type code, so it must tell the kind from the payload
      // itself. ChatCode::LocalWarning (99) has no case above and lands here as well.
      return _parseUnknown ? _parseUnknown(payload) : MessageList();
  }
}

FactoryChatMessagesBase::MessageList FactoryChatMessagesBase::ParseChatMessage(int32_t type,
                                                                               const AttrDic& payload) const {
  // The fields of a text message sit one level down, while the notices read theirs from the top of
  // the payload.
  AttrPtr<Attributes::Attr> node = payload.Get("message_info");
  // Both tests must come before AsDic: the node can be missing or be something other than a
  // dictionary.
  if (!node || !node->IsDic()) {
    LogError("Received chat message of text type does not contain the main parent");
    return {};
  }
  AttrPtr<AttrDic> info = node->AsDic();
  // One missing or empty field drops the whole message, so a text without an alliance name, for
  // example, is logged and not shown.
  if (!Validate(*info,
                {"uid", "uname", "ts", "msg", "lvl", "ally_name", "ally_id", "ally_avatar", "ally_role"})) {
    LogError("Received chat message of text type does not contain all the mandatory fields");
    return {};
  }
  MessagePtr message = CreateMessage(type, D::Text(*info, "msg"));
  if (!message) return {};
  auto data = std::make_shared<Social::MessageData>();
  data->PlayerId = D::Text(*info, "uid");
  data->PlayerName = D::Text(*info, "uname");
  data->PlayerLevel = D::Int(*info, "lvl");
  data->AllianceName = D::Text(*info, "ally_name");
  data->AllianceId = D::Text(*info, "ally_id");
  data->AllianceAvatarId = D::Int(*info, "ally_avatar");
  data->RankInAlliance = D::Int(*info, "ally_role");
  message->SetMessageData(std::move(data));
  message->SetTimestamp(D::Long(*info, "ts"));
  // Last, so the hook sees a filled message and can override its fields. It gets the inner
  // dictionary, not the whole payload.
  if (_parseExtra) _parseExtra(*message, *info);
  return {message};
}

// Shared last step of the notices, giving a list of one message, or an empty one when the type is
// filtered. The parsers do not list "ts" as mandatory, so a payload without it is not refused and
// the time is whatever D::Long gives.
FactoryChatMessagesBase::MessageList FactoryChatMessagesBase::Warning(int32_t type, const AttrDic& payload,
                                                                      std::string text) const {
  MessagePtr message = CreateWarningMessage(type, std::move(text));
  if (!message) return {};
  message->SetTimestamp(D::Long(payload, "ts"));
  return {message};
}

FactoryChatMessagesBase::MessageList FactoryChatMessagesBase::ParsePlayerAcceptedMessage(
    int32_t type, const AttrDic& payload) const {
  if (!Validate(payload, {"user_name", "accepted_user_name", "user_id"})) {
    LogError(
        "Received chat message of player accepted message type does not contain all the mandatory fields");
    return {};
  }
  // The order of the arguments is the order in which the localised text receives them: first
  // user_name, then accepted_user_name.
  MessageList out = Warning(type, payload,
                            LocalizedWithParams(Strings::ChatPlayerAcceptedKey, D::Text(payload, "user_name"),
                                                D::Text(payload, "accepted_user_name")));
  // The list is empty when type 101 is filtered, and front() on an empty vector is undefined.
  if (!out.empty()) {
    auto join = std::make_shared<Social::RequestJoinData>();
    join->PlayerId = D::Text(payload, "user_id");
    out.front()->SetRequestJoinData(std::move(join));
  }
  return out;
}

FactoryChatMessagesBase::MessageList FactoryChatMessagesBase::ParsePlayerJoinedMessage(
    int32_t type, const AttrDic& payload) const {
  if (!Validate(payload, {"user_name"})) {
    LogError("Received chat message of player joined type does not contain all the mandatory fields");
    return {};
  }
  return Warning(type, payload,
                 LocalizedWithParams(Strings::ChatPlayerJoinedKey, D::Text(payload, "user_name")));
}

FactoryChatMessagesBase::MessageList FactoryChatMessagesBase::ParsePlayerKickedMessage(
    int32_t type, const AttrDic& payload) const {
  // Only the kicked player's name is mandatory; a payload without admin_user_name still passes
  // this check.
  if (!Validate(payload, {"kicked_user_name"})) {
    LogError("Received chat message of player kicked type does not contain all the mandatory fields");
    return {};
  }
  return Warning(type, payload,
                 LocalizedWithParams(Strings::ChatPlayerKickedKey, D::Text(payload, "kicked_user_name"),
                                     D::Text(payload, "admin_user_name")));
}

FactoryChatMessagesBase::MessageList FactoryChatMessagesBase::ParsePlayerLeftMessage(
    int32_t type, const AttrDic& payload) const {
  if (!Validate(payload, {"user_name"})) {
    LogError("Received chat message of player left type does not contain all the mandatory fields");
    return {};
  }
  return Warning(type, payload,
                 LocalizedWithParams(Strings::ChatPlayerLeftKey, D::Text(payload, "user_name")));
}

FactoryChatMessagesBase::MessageList FactoryChatMessagesBase::ParseMemberPromotedMessage(
    int32_t type, const AttrDic& payload) const {
  if (!Validate(payload, {"user_name", "old_role", "new_role"})) {
    LogError("Received chat message of member promoted type does not contain all the mandatory fields");
    return {};
  }
  // The manager supplies the text keys for the rank change and for both rank names, so no notice
  // can be worded without it.
  if (!RankManager) {
    LogError("Received chat message of member promoted type without a rank manager");
    return {};
  }
  const int32_t oldRank = D::Int(payload, "old_role");
  const int32_t newRank = D::Int(payload, "new_role");
  std::string tid;
  std::string oldName;
  std::string newName;
  try {
    // The key is chosen for the ordered pair, so a change from 3 to 2 can have another text than
    // one from 2 to 3.
    tid = RankManager->GetRankChangeMessageTid(oldRank, newRank);
    // No key means this change has no notice; it is dropped without a log line.
    if (tid.empty()) return {};
    oldName = Localized(RankManager->GetRankNameTid(oldRank));
    newName = Localized(RankManager->GetRankNameTid(newRank));
  } catch (const InvalidRankException& e) {
    // A rank the server knows and the game does not: no text can be made for it.
    LogError("Received chat message of member promoted type with an invalid rank: " + std::string(e.what()));
    return {};
  }
  const std::string name = D::Text(payload, "user_name");
  MessageList out = Warning(type, payload, LocalizedWithParams(tid, name, oldName, newName));
  if (!out.empty()) {
    auto promotion = std::make_shared<Social::MemberPromotionData>();
    // Listeners get the numeric ranks here, so they need not read them back out of the localised
    // text.
    promotion->PlayerName = name;
    promotion->OldRank = oldRank;
    promotion->NewRank = newRank;
    out.front()->SetMemberPromotionData(std::move(promotion));
  }
  return out;
}

FactoryChatMessagesBase::MessageList FactoryChatMessagesBase::ParseJoinRequestMessage(
    int32_t type, const AttrDic& payload) const {
  // No Validate call here: a payload without user_id still gives a notice, with the id as D::Text
  // reads it.
  MessageList out = Warning(type, payload, Localized(Strings::ChatJoinRequestKey));
  if (out.empty()) return out;
  auto join = std::make_shared<Social::RequestJoinData>();
  join->PlayerId = D::Text(payload, "user_id");
  out.front()->SetRequestJoinData(std::move(join));
  // Join requests are the one notice passed to the extra-info hook, and here it gets the whole
  // payload, so a hook must cope with both this layout and that of "message_info".
  if (_parseExtra) _parseExtra(*out.front(), payload);
  return out;
}

// Without Localization the key itself becomes the text, so messages can still be made.
std::string FactoryChatMessagesBase::Localized(std::string_view tid) const {
  return Localization ? Localization->Get(tid) : std::string(tid);
}

// Without Localization the arguments are left out and just the key is returned. The template is
// defined in this source file because its callers are all here; a use from another source file
// would need the definition in the header.
template <class... Args>
std::string FactoryChatMessagesBase::LocalizedWithParams(std::string_view tid, const Args&... args) const {
  if (Localization) return Localization->GetWithParams(tid, args...);
  return std::string(tid);
}

}  // namespace Lanternfold::Social
