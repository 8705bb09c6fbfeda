/*
 * Keeps the list of mailbox messages in step with the server and sends the calls that change it.
 * Service data replaces the list and a notification appends to it; both go through ParseMessage,
 * which needs a registered factory for the origin and one for the payload. The social and
 * alliances managers should therefore be set before messages arrive, or user and alliance messages
 * are left out. Outgoing calls share Send, which applies the local change only after a reply
 * without error and then runs the caller's callback.
 */
#include "framework/social-framework/MessagingSystemManager.hpp"

#include <algorithm>

#include "framework/base/Log.hpp"
#include "framework/social-framework/SocialDictionary.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Social {

using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using Attributes::MakeAttr;
using Base::Error;
using D = SocialDictionary;

// A null connection is accepted: nothing is subscribed and Send returns null, but parsing still
// works because the two built-in factories are registered either way.
MessagingSystemManager::MessagingSystemManager(std::shared_ptr<Connection::IConnectionManager> connection)
    : _connection(std::move(connection)) {
  if (_connection) {
    // The handlers capture a bare this, so the subscriptions are kept as members for Dispose to
    // end them.
    _notificationSubscription = _connection->OnNotificationReceived().Subscribe(
        [this](int32_t type, const std::string& topic, const AttrPtr<AttrDic>& dic) {
          OnNotificationReceived(type, topic, dic);
        });
    _servicesSubscription = _connection->OnProcessServices().Subscribe(
        [this](const AttrPtr<AttrDic>& services) { OnProcessServices(services); });
  }
  AddOriginFactory(std::string(MessageOriginSystem::Id), std::make_shared<MessageOriginSystemFactory>());
  AddPayloadFactory(std::string(MessagePayloadPlainText::Id),
                    std::make_shared<MessagePayloadPlainTextFactory>());
}

MessagingSystemManager::~MessagingSystemManager() = default;

void MessagingSystemManager::SetSocialManager(std::shared_ptr<SocialManager> social) {
  // Checked before the null test, so once a manager is set even a null argument throws. A null
  // first call changes nothing and leaves a later call free to set it.
  if (_social) throw Engyn::InvalidOperationError("The messaging system's social manager is already set");
  if (!social) return;
  _social = std::move(social);
  // The player factory is fetched once, here, and kept by the origin factory. The "user"
  // identifier must still be free, or AddOriginFactory throws.
  AddOriginFactory(std::string(MessageOriginUser::Id),
                   std::make_shared<MessageOriginUserFactory>(_social->PlayerFactory()));
}

void MessagingSystemManager::SetAlliancesManager(std::shared_ptr<AlliancesManager> alliances) {
  if (_alliances)
    throw Engyn::InvalidOperationError("The messaging system's alliances manager is already set");
  if (!alliances) return;
  _alliances = std::move(alliances);
  AddOriginFactory(std::string(MessageOriginAlliance::Id),
                   std::make_shared<MessageOriginAllianceFactory>(_alliances->Factory()));
}

void MessagingSystemManager::AddOriginFactory(const std::string& identifier,
                                              std::shared_ptr<IMessageOriginFactory> factory) {
  // emplace leaves an existing entry alone and reports false, so the first factory stays in place
  // when this throws. A null factory is stored too: it takes up the identifier, and
  // ParseMessageOrigin treats it as missing.
  if (!_originFactories.emplace(identifier, std::move(factory)).second)
    throw Engyn::InvalidOperationError("A message origin factory is already registered for " + identifier);
}

void MessagingSystemManager::AddPayloadFactory(const std::string& identifier,
                                               std::shared_ptr<IMessagePayloadFactory> factory) {
  if (!_payloadFactories.emplace(identifier, std::move(factory)).second)
    throw Engyn::InvalidOperationError("A message payload factory is already registered for " + identifier);
}

MessagingSystemManager::MessagePtr MessagingSystemManager::GetMessageFromID(const std::string& id) const {
  // Scans in list order and returns the first match, since nothing keeps ids unique on insertion.
  // Entries can be dereferenced because null messages are filtered out before they reach the list.
  auto it =
      std::find_if(_messages.begin(), _messages.end(), [&](const MessagePtr& m) { return m->Id == id; });
  return it == _messages.end() ? nullptr : *it;
}

std::shared_ptr<IMessageOrigin> MessagingSystemManager::ParseMessageOrigin(const AttrDic& data) const {
  auto it = _originFactories.find(D::Text(data, "origin_type"));
  if (it == _originFactories.end() || !it->second) return nullptr;
  // Relies on D::Dic giving a dictionary to dereference; the factory then decides whether its
  // contents are enough for an origin.
  return it->second->CreateOrigin(*D::Dic(data, "origin_data"));
}

std::shared_ptr<IMessagePayload> MessagingSystemManager::ParseMessagePayload(const AttrDic& data) const {
  auto it = _payloadFactories.find(D::Text(data, "payload_type"));
  if (it == _payloadFactories.end() || !it->second) return nullptr;
  return it->second->CreatePayload(*D::Dic(data, "payload_data"));
}

void MessagingSystemManager::ParseMessageProperties(Message& message, const AttrDic& data) {
  const AttrPtr<AttrList> properties = D::List(data, "properties");
  // Null items and items that are not plain values, such as nested lists, are skipped; the others
  // are added as text in list order.
  for (const auto& item : *properties)
    if (item && item->IsValue()) message.AddProperty(item->AsValue()->ToString());
}

// Writes the properties as a flat list of values, the shape ParseMessageProperties reads.
AttrPtr<AttrList> MessagingSystemManager::SerializeMessageProperties(const Message& message) {
  auto list = MakeAttr<AttrList>();
  for (const std::string& property : message.GetProperties()) list->AddValue(property);
  return list;
}

MessagingSystemManager::MessagePtr MessagingSystemManager::ParseMessage(const AttrDic& data) const {
  std::string id = D::Text(data, "id");
  const int32_t timestamp = D::Int(data, "timestamp");
  // Both are parsed, whatever the first gives.
  std::shared_ptr<IMessageOrigin> origin = ParseMessageOrigin(data);
  std::shared_ptr<IMessagePayload> payload = ParseMessagePayload(data);
  // One missing half is enough to drop the message. With origin_type "alliance" before
  // SetAlliancesManager has run, no factory is found, the origin is null and the message is left
  // out even if its payload was read.
  if (!origin || !payload) {
    Base::Log::w(D::Tag, "The message \"" + id + "\" of origin \"" + D::Text(data, "origin_type") +
                             "\" and payload \"" + D::Text(data, "payload_type") + "\" is left out");
    return nullptr;
  }
  // The id is moved only here, because the warning above still needs it.
  auto message = std::make_shared<Message>(std::move(id), timestamp, std::move(origin), std::move(payload));
  ParseMessageProperties(*message, data);
  return message;
}

void MessagingSystemManager::OnProcessServices(const AttrPtr<AttrDic>& services) {
  // Cleared even when services is null: the mailbox is then empty, yet it still becomes ready and
  // the event is raised.
  _messages.clear();
  if (services) {
    const AttrPtr<AttrDic> box = D::Dic(*services, ServicesKey);
    const AttrPtr<AttrList> entries = D::List(*box, MessagesKey);
    // Entries that give no dictionary or no message are skipped and the rest keep their order: of
    // three entries whose second has an unknown payload type, the first and third are listed.
    for (const auto& entry : *entries)
      if (AttrPtr<AttrDic> dic = D::Entry(entry, MessagesKey))
        if (MessagePtr message = ParseMessage(*dic)) _messages.push_back(std::move(message));
  }
  // Set before the event, so that handlers find IsReady true and the list complete.
  _isReady = true;
  _onHistoricReceived.Raise();
}

void MessagingSystemManager::OnNotificationReceived(int32_t type, const std::string&,
                                                    const AttrPtr<AttrDic>& dic) {
  if (type != NewMessageNotification || !dic) return;
  MessagePtr message = ParseMessage(*D::Dic(*dic, NotificationMessageKey));
  if (!message) return;
  // Added before the event, so a handler can already find the message through GetMessageFromID.
  _messages.push_back(message);
  _onNewMessage.Raise(message);
}

// Without a connection this returns null and the callback is never run, so callers must check the
// returned request.
MessagingSystemManager::Request MessagingSystemManager::Send(std::string_view procedure,
                                                             const AttrPtr<AttrDic>& kwargs,
                                                             FinishCallback callback,
                                                             std::function<void()> onSuccess) {
  if (!_connection) return nullptr;
  WAMP::Caller::HandlerCall handler;
  // Without a callback the reply changes nothing here.
  if (callback)
    handler = [guard = _life.Guard(), callback = std::move(callback), onSuccess = std::move(onSuccess)](
                  const std::optional<Error>& error, const AttrPtr<AttrList>&,
                  const AttrPtr<AttrDic>& reply) {
      // Tested first because onSuccess may use the manager, as the one from DeleteMessage does;
      // the caller's callback is skipped along with it.
      if (!guard) return;
      // The local change comes before the callback, so the callback sees the list or message
      // already updated. On an error nothing changes locally.
      if (Error::IsNullOrEmpty(error) && onSuccess) onSuccess();
      // A missing reply becomes an empty dictionary, so callbacks can dereference it even when an
      // error is passed.
      callback(error, reply ? reply : MakeAttr<AttrDic>());
    };
  return _connection->Call(std::string(procedure), MakeAttr<AttrList>(), kwargs, std::move(handler));
}

MessagingSystemManager::Request MessagingSystemManager::SendMessage(const std::string& destinationType,
                                                                    const AttrPtr<AttrDic>& destinationData,
                                                                    const IMessagePayload& payload,
                                                                    FinishCallback callback) {
  auto kwargs = MakeAttr<AttrDic>();
  kwargs->SetValue("destination_type", destinationType);
  // Cloned so that the request does not share a dictionary the caller may go on changing.
  kwargs->Set("destination_data", destinationData ? destinationData->Clone() : MakeAttr<AttrDic>());
  kwargs->SetValue("payload_type", payload.Identifier());
  // The payload is read completely before the call is made, so the reference need not outlive this
  // method.
  kwargs->Set("payload_data", payload.Serialize());
  return Send(SendProcedure, kwargs, std::move(callback), nullptr);
}

MessagingSystemManager::Request MessagingSystemManager::DeleteMessage(const MessagePtr& msg,
                                                                      FinishCallback callback) {
  if (!msg) return nullptr;
  auto kwargs = MakeAttr<AttrDic>();
  kwargs->SetValue("msg_id", msg->Id);
  // Erases by pointer and not by id. If OnProcessServices rebuilt the list before the reply, the
  // old pointer matches nothing and the newly parsed message stays.
  return Send(DeleteProcedure, kwargs, std::move(callback), [this, msg] { std::erase(_messages, msg); });
}

MessagingSystemManager::Request MessagingSystemManager::ChangeProperties(
    std::string_view procedure, const std::vector<std::string>& properties, const MessagePtr& msg,
    FinishCallback callback, bool add) {
  if (!msg) return nullptr;
  auto kwargs = MakeAttr<AttrDic>();
  kwargs->SetValue("msg_id", msg->Id);
  auto list = MakeAttr<AttrList>();
  for (const std::string& property : properties) list->AddValue(property);
  kwargs->Set("properties", list);
  // The message and the property names are captured by value, so both last until the reply. The
  // change goes to the message object itself, even if it has left the list by then. Without a
  // callback Send drops this step too, and the message keeps its old properties.
  return Send(procedure, kwargs, std::move(callback), [msg, properties, add] {
    for (const std::string& property : properties)
      add ? msg->AddProperty(property) : msg->RemoveProperty(property);
  });
}

MessagingSystemManager::Request MessagingSystemManager::AddMessageProperties(
    const std::vector<std::string>& properties, const MessagePtr& msg, FinishCallback callback) {
  return ChangeProperties(AddPropertiesProcedure, properties, msg, std::move(callback), true);
}

MessagingSystemManager::Request MessagingSystemManager::AddMessageProperty(const std::string& property,
                                                                           const MessagePtr& msg,
                                                                           FinishCallback callback) {
  return AddMessageProperties({property}, msg, std::move(callback));
}

MessagingSystemManager::Request MessagingSystemManager::RemoveMessageProperties(
    const std::vector<std::string>& properties, const MessagePtr& msg, FinishCallback callback) {
  return ChangeProperties(RemovePropertiesProcedure, properties, msg, std::move(callback), false);
}

MessagingSystemManager::Request MessagingSystemManager::RemoveMessageProperty(const std::string& property,
                                                                              const MessagePtr& msg,
                                                                              FinishCallback callback) {
  return RemoveMessageProperties({property}, msg, std::move(callback));
}

// Stops further service data and notifications from the connection. The messages and factories
// stay, and _life is not touched, so replies to calls under way are still handled while the
// manager exists.
void MessagingSystemManager::Dispose() {
  _isReady = false;
  _notificationSubscription.Reset();
  _servicesSubscription.Reset();
}

}  // namespace Lanternfold::Social
