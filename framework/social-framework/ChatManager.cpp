/*
 * Routes the connection's chat traffic to the registered rooms and keeps the player's ban end and
 * reports. Init attaches three handlers: a services payload subscribes rooms to their topics and
 * loads the ban and reports, a notification goes to the room whose type equals its topic, and a
 * closed connection drops subscriptions and reports but keeps the rooms. Rooms have to be
 * registered before the services arrive, since topics of an unknown type are skipped.
 * ReportChatMessage and CanReportUser share the report list.
 */
#include "framework/social-framework/ChatManager.hpp"

#include "framework/base/Log.hpp"
#include "framework/social-framework/SocialDictionary.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Social {

using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using D = SocialDictionary;

ChatManager::ChatManager() : Now([] { return Utils::TimeUtils::Timestamp(); }) {}

void ChatManager::Init() {
  if (!Connection) return;
  // The handlers capture this, so their subscriptions are kept as members for Dispose to reset.
  _closedSubscription = Connection->OnClosed().Subscribe([this] { OnConnectionClosed(); });
  _notificationSubscription = Connection->OnNotificationReceived().Subscribe(
      [this](int32_t type, const std::string& topic, const AttrPtr<AttrDic>& payload) {
        ProcessNotificationMessage(type, topic, payload);
      });
  _servicesSubscription = Connection->OnProcessServices().Subscribe(
      [this](const AttrPtr<AttrDic>& services) { ProcessChatServices(services); });
}

void ChatManager::Dispose() {
  UnregisterAll();
  _closedSubscription.Reset();
  _notificationSubscription.Reset();
  _servicesSubscription.Reset();
}

void ChatManager::Register(const std::vector<std::shared_ptr<IChatRoom>>& rooms) {
  for (const auto& room : rooms) Register(room);
}

void ChatManager::Register(const std::shared_ptr<IChatRoom>& room) {
  if (!room) return;
  auto it = _chatRooms.find(room->Type());
  if (it != _chatRooms.end()) {
    if (it->second == room) return;
    throw Engyn::Exception(AlreadyRegisteredText + room->Type());
  }
  _chatRooms.emplace(room->Type(), room);
  if (room->Type() == AllianceRoomType) _allianceRoom = room;
}

void ChatManager::Unregister(const std::string& type) {
  auto it = _chatRooms.find(type);
  if (it == _chatRooms.end()) return;
  // Subscriptions are keyed by the room's raw address, so the entry goes while the room is still
  // held; left behind, it could match a later room allocated at the same address.
  DeleteSubscription(it->second.get());
  if (_allianceRoom == it->second) _allianceRoom = nullptr;
  _chatRooms.erase(it);
}

void ChatManager::UnregisterAll() {
  ClearAllSubscriptions();
  _allianceRoom = nullptr;
  _chatRooms.clear();
}

std::vector<std::shared_ptr<IChatRoom>> ChatManager::GetRooms() const {
  std::vector<std::shared_ptr<IChatRoom>> rooms;
  for (const auto& [type, room] : _chatRooms) rooms.push_back(room);
  return rooms;
}

bool ChatManager::IsSubscribedToChat(const IChatRoom& room) const {
  return _chatSubscriptions.contains(&room);
}

bool ChatManager::IsAllianceChat(const IChatRoom& room) const {
  return _allianceRoom.get() == &room;
}

void ChatManager::DeleteSubscription(const IChatRoom* room) {
  if (room) _chatSubscriptions.erase(room);
}

void ChatManager::ClearAllSubscriptions() {
  _chatSubscriptions.clear();
  _reports.clear();
}

void ChatManager::ProcessChatServices(const AttrPtr<AttrDic>& services) {
  AttrPtr<AttrDic> chat = services ? D::Dic(*services, ChatKey) : Attributes::MakeAttr<AttrDic>();
  AttrPtr<AttrList> topics = D::List(*chat, TopicsKey);
  for (const auto& entry : *topics)
    if (AttrPtr<AttrDic> topic = D::Entry(entry, TopicsKey)) ProcessTopic(*topic);
  // A services payload restates the ban: without the key the end becomes 0, and either way
  // OnChatBanReceived is not raised, unlike in SetChatBan.
  _chatBanEndTimestamp = 0;
  if (chat->ContainsKey(BanEndTimestampKey)) _chatBanEndTimestamp = D::Long(*chat, BanEndTimestampKey);
  if (chat->ContainsKey(ReportsKey)) ProcessReports(*D::List(*chat, ReportsKey));
}

void ChatManager::ProcessTopic(const AttrDic& topic) {
  auto it = _chatRooms.find(D::Text(topic, TypeKey));
  if (it == _chatRooms.end()) return;
  const std::shared_ptr<IChatRoom>& room = it->second;
  WAMP::Subscriber::Subscription subscription(D::Long(topic, SubscriptionIdKey), D::Text(topic, IdKey));
  // A join reply may repeat a topic the connection already announced: the newer one holds.
  _chatSubscriptions.insert_or_assign(room.get(), subscription);
  // The subscription is stored before ParseInitialInfo runs, so IsSubscribedToChat already holds
  // for the room while it reads its initial data.
  if (Connection) Connection->AutosubscribeToTopic(room->Type(), subscription);
  room->ParseInitialInfo(topic);
}

void ChatManager::ProcessNotificationMessage(int32_t type, const std::string& topic,
                                             const AttrPtr<AttrDic>& payload) {
  // A null payload is read as an empty dictionary, so the room still gets the notification.
  static const AttrPtr<AttrDic> empty = Attributes::MakeAttr<AttrDic>();
  const AttrDic& dic = payload ? *payload : *empty;
  // The ban applies whether or not a room matches the topic, and it is set first, so the room
  // already sees the new end time.
  if (type == 307) SetChatBan(dic);
  auto it = _chatRooms.find(topic);
  if (it != _chatRooms.end()) it->second->AddNotificationMessage(type, dic);
}

void ChatManager::SetChatBan(const AttrDic& payload) {
  _chatBanEndTimestamp = D::Long(payload, BanEndTimeKey);
  _onChatBanReceived.Raise(_chatBanEndTimestamp);
}

std::optional<Base::Error> ChatManager::ReportChatMessage(const IChatMessage& message,
                                                          const AttrPtr<AttrDic>& extraData) {
  const std::shared_ptr<SocialPlayer> local = Social ? Social->LocalPlayer() : nullptr;
  if (!local) return Base::Error(LocalPlayerNotSetText);
  if (!message.MessageData()) return Base::Error("Only a text message can be reported");
  ChatReport report(message, extraData, Now());
  // Serialized before the move into AppendReport empties the report; the reporter's id is added
  // only to what is sent, not to the kept report.
  AttrPtr<AttrDic> kwargs = report.Serialize();
  kwargs->SetValue(UserIdKey, local->Uid());
  AppendReport(std::move(report));
  if (Connection)
    Connection->Call(std::string(ReportProcedure), Attributes::MakeAttr<AttrList>(), kwargs, nullptr);
  return std::nullopt;
}

bool ChatManager::CanReportUser(const std::string& userId) const {
  const int64_t now = Now();
  // With a cooldown of 86400, a report at Ts 1000 blocks the user up to 87399, and at 87400 they
  // can be reported again. The whole list is scanned because nothing keeps it sorted by time.
  for (const auto& report : _reports)
    if (report.ReportedUid == userId && now < report.Ts + ReportUserCooldown) return false;
  return true;
}

void ChatManager::ProcessReports(const AttrList& reports) {
  for (const auto& entry : reports)
    if (AttrPtr<AttrDic> dic = D::Entry(entry, ReportsKey)) AppendReport(ChatReport::Parse(*dic));
}

void ChatManager::OnConnectionClosed() {
  ClearAllSubscriptions();
}

void ChatManager::AppendReport(ChatReport report) {
  // The same user reported at another Ts or for another message is a separate entry. Reports from
  // the server and local ones both pass this check.
  for (const auto& kept : _reports)
    if (kept.ReportedUid == report.ReportedUid && kept.Ts == report.Ts && kept.MessageId == report.MessageId)
      return;
  _reports.push_back(std::move(report));
}

}  // namespace Lanternfold::Social
