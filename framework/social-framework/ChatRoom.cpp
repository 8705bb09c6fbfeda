/*
 * Carries out the room work that does not depend on the message class: reading the initial
 * information, following members, turning notifications into messages and sending. Incoming
 * dictionaries go through the factory, which may make several messages of one, and then into the
 * list through the hooks of the derived class. A sent message is stamped, serialized, listed as
 * sending and published, and the reply handler later clears that mark. The chat manager is held
 * weakly, so it is locked for each use.
 */
#include "framework/social-framework/ChatRoom.hpp"

#include <algorithm>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/social-framework/AlliancePlayerBasic.hpp"
#include "framework/social-framework/ChatManager.hpp"
#include "framework/social-framework/SocialDictionary.hpp"
#include "framework/social-framework/SocialFrameworkStrings.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::Social {

using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using D = SocialDictionary;

void ChatRoomBase::SetMemberCount(int32_t count) {
  // Stored before the event, which is raised even when the count is the same.
  _memberCount = count;
  _onMembersCountChanged.Raise(count);
}

bool ChatRoomBase::Subscribed() const {
  std::shared_ptr<ChatManager> manager = _chatManager.lock();
  return manager && manager->IsSubscribedToChat(*this);
}

void ChatRoomBase::ParseInitialInfo(const AttrDic& info) {
  // Without a history key the current list stays as it is and no warning is added.
  if (info.ContainsKey(ChatManager::HistoryKey)) SetHistory(*D::List(info, ChatManager::HistoryKey));
  _id = D::Text(info, ChatManager::IdKey);
  _name = D::Text(info, ChatManager::NameKey);
  CheckMemberConnected(*D::List(info, ChatManager::TopicMembersKey));
}

void ChatRoomBase::AddNotificationMessage(int32_t type, const AttrDic& payload) {
  // Members are brought up to date first, so listeners told of the new messages already find the
  // new member list.
  if (type == ChatCode::MembersUpdate) CheckMemberConnected(*D::List(payload, ChatManager::TopicMembersKey));
  for (const auto& message : Factory().ParseMessage(type, payload)) AddToList(message);
}

void ChatRoomBase::SetHistory(const AttrList& history) {
  std::vector<MessagePtr> messages;
  // One place more than the history has entries, for the warning added at the end.
  messages.reserve(static_cast<size_t>(history.Count()) + 1);
  for (const auto& entry : history) {
    AttrPtr<AttrDic> dic = D::Entry(entry, ChatManager::HistoryKey);
    if (!dic) continue;
    for (auto& message : Factory().ParseMessage(D::Int(*dic, ChatManager::TypeKey), *dic))
      messages.push_back(std::move(message));
  }
  // Added last, so the warning stands after the newest history message; the factory may return
  // null, and then there is none.
  if (MessagePtr warning = Factory().CreateLocalizedWarningMessage(ChatCode::LocalWarning,
                                                                   SocialFrameworkStrings::ChatWarningKey))
    messages.push_back(std::move(warning));
  ReplaceHistory(messages);
}

// Compares the new ids with the old ones and reports only the differences. From a, b to b, c it
// raises connected for c, then disconnected for a, then the count 2.
void ChatRoomBase::CheckMemberConnected(const AttrList& members) {
  std::vector<std::string> next;
  next.reserve(static_cast<size_t>(members.Count()));
  for (const auto& entry : members) {
    std::string id = entry && entry->IsValue() ? entry->AsValue()->ToValue<std::string>() : std::string();
    if (std::find(_members.begin(), _members.end(), id) == _members.end()) MemberConnected(id);
    next.push_back(std::move(id));
  }
  for (const auto& id : _members)
    if (std::find(next.begin(), next.end(), id) == next.end()) MemberDisonnected(id);
  // Replaced after the events above, so their listeners still see the old list in Members(), while
  // those of the count see the new one.
  _members = std::move(next);
  SetMemberCount(members.Count());
}

void ChatRoomBase::SendDebugMessage(const std::string& text) {
  if (MessagePtr message = Factory().CreateMessage(ChatCode::Text, text)) SendBaseMessage(message);
}

void ChatRoomBase::SendBaseMessage(const MessagePtr& message) {
  std::shared_ptr<ChatManager> manager = _chatManager.lock();
  // Checked before the message is touched: a refused one is neither stamped nor listed.
  if (!manager || !manager->Connection) {
    Base::Log::e(D::Tag, "A chat message cannot be sent without a chat manager and its connection");
    return;
  }
  const std::string uuid = Utils::RandomUtils::GetUuid();
  // The reply handler recognises the message by this id, as its index may belong to another one by
  // then.
  message->SetUuid(uuid);
  auto data = std::make_shared<Social::MessageData>();
  // Without player data the sender fields keep their defaults and the message is still sent.
  if (std::shared_ptr<Base::IPlayerData> player = manager->Connection->PlayerData()) {
    data->PlayerId = player->Id();
    data->PlayerName = player->Name();
    data->PlayerLevel = player->Level();
  }
  // Without a local player the message goes without its alliance.
  const std::shared_ptr<SocialPlayer> local = manager->Social ? manager->Social->LocalPlayer() : nullptr;
  if (auto basic = local ? local->GetComponent<AlliancePlayerBasic>() : nullptr) {
    data->AllianceName = basic->Name;
    data->AllianceId = basic->Id;
    data->AllianceAvatarId = basic->Avatar;
    data->RankInAlliance = basic->Rank;
  }
  message->SetMessageData(std::move(data));
  message->SetTimestamp(Utils::TimeUtils::Timestamp());
  message->SetIsSending(true);

  auto kwargs = Attributes::MakeAttr<AttrDic>();
  kwargs->SetValue(ChatManager::TypeKey, ChatCode::Text);
  // Serialized after the stamping above, so that what is published carries the id, sender and
  // time.
  kwargs->Set(ChatManager::MessageInfoKey, Factory().SerializeMessage(*message));
  // Listed before publishing, so the message shows at once and the handler has an index to work
  // with.
  const int32_t index = AddToList(message);
  manager->Connection->Publish(
      _id, Attributes::MakeAttr<AttrList>(), kwargs,
      [this, guard = _life.Guard(), index, uuid](const std::optional<Base::Error>& error,
                                                 const std::optional<WAMP::Publisher::Publication>&) {
        // Must come first: the handler captures this, and the room may be gone when the reply
        // arrives.
        if (!guard) return;
        // A new history may have replaced the list meanwhile: only the same message is touched.
        EditInList(index, [&uuid](IChatMessage& sent) {
          if (sent.Uuid() == uuid) sent.SetIsSending(false);
        });
        if (Base::Error::IsNullOrEmpty(error)) return;
        Base::Log::e(D::Tag, "A chat message could not be sent: " + error->ToString());
        // Raised after the sending mark is cleared, with the index the message had when it was
        // added.
        _onMessageSendFailed.Raise(index, *error);
      });
}

}  // namespace Lanternfold::Social
