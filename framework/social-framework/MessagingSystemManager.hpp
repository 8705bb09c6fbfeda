/*
 * Declares the manager that holds the mailbox list, the factories that read messages and the calls
 * that change them on the server. Listeners follow it through two events: one when the whole list
 * has been read, one for each message added by notification. The calls return a request handle, or
 * null when nothing was sent, and report their outcome through a callback. Local state follows the
 * server's answer, so a change shows up only after a successful reply.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/base/Error.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/connection/IConnectionManager.hpp"
#include "framework/social-framework/AlliancesManager.hpp"
#include "framework/social-framework/Message.hpp"
#include "framework/social-framework/SocialManager.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Social {

// The player's mailbox: read whole from each join's services, grown by notification 600, and
// changed on the server by calls. Origins and payloads come from factories by identifier.
class MessagingSystemManager : public Engyn::Object, public Engyn::IDisposable {
 public:
  // The one notification type OnNotificationReceived acts on; others are ignored whatever their
  // topic.
  static constexpr int32_t NewMessageNotification = 600;
  static constexpr std::string_view ServicesKey = "message_system";
  static constexpr std::string_view MessagesKey = "msgs";
  static constexpr std::string_view NotificationMessageKey = "msg";
  static constexpr std::string_view SendProcedure = "messaging_system.send";
  static constexpr std::string_view DeleteProcedure = "messaging_system.delete";
  static constexpr std::string_view AddPropertiesProcedure = "messaging_system.add_properties";
  static constexpr std::string_view RemovePropertiesProcedure = "messaging_system.remove_properties";

  using FinishCallback =
      std::function<void(const std::optional<Base::Error>&, const Attributes::AttrPtr<Attributes::AttrDic>&)>;
  using Request = std::shared_ptr<WAMP::Caller::CallRequest>;
  using MessagePtr = std::shared_ptr<Message>;

  // Subscribes to the connection at once and registers the system origin and plain text payload,
  // so adding either of those identifiers again throws.
  explicit MessagingSystemManager(std::shared_ptr<Connection::IConnectionManager> connection);
  ~MessagingSystemManager() override;

  // Each registers its origin factory; a second set throws.
  void SetSocialManager(std::shared_ptr<SocialManager> social);
  void SetAlliancesManager(std::shared_ptr<AlliancesManager> alliances);
  const std::shared_ptr<SocialManager>& GetSocialManager() const { return _social; }
  const std::shared_ptr<AlliancesManager>& GetAlliancesManager() const { return _alliances; }

  // True from the first service data until Dispose, even when that data held no messages.
  bool IsReady() const { return _isReady; }
  // Raised after each reading of service data, so on a rejoin it comes again, with new message
  // objects in the list.
  Engyn::Event<>& OnHistoricReceived() { return _onHistoricReceived; }
  Engyn::Event<const MessagePtr&>& OnNewMessageEvent() { return _onNewMessage; }

  // Sends only; the sent message is not added to the list. Null destination data goes out as an
  // empty dictionary.
  Request SendMessage(const std::string& destinationType,
                      const Attributes::AttrPtr<Attributes::AttrDic>& destinationData,
                      const IMessagePayload& payload, FinishCallback callback);
  // Without a callback the reply is ignored: the message stays in the list.
  Request DeleteMessage(const MessagePtr& msg, FinishCallback callback);
  // A null message sends nothing, returns null and leaves the callback uncalled. The local message
  // changes only when a callback is given and the reply has no error.
  Request AddMessageProperties(const std::vector<std::string>& properties, const MessagePtr& msg,
                               FinishCallback callback);
  Request AddMessageProperty(const std::string& property, const MessagePtr& msg, FinishCallback callback);
  Request RemoveMessageProperties(const std::vector<std::string>& properties, const MessagePtr& msg,
                                  FinishCallback callback);
  Request RemoveMessageProperty(const std::string& property, const MessagePtr& msg, FinishCallback callback);

  // This is the live list, not a copy. Service data, notifications, ClearMessages and successful
  // deletes alter it, so do not hold iterators across them.
  const std::vector<MessagePtr>& GetMessages() const { return _messages; }
  MessagePtr GetMessageFromID(const std::string& id) const;
  // Empties the local list only: nothing is sent, no event is raised and IsReady keeps its value.
  void ClearMessages() { _messages.clear(); }

  // Throws for an identifier that already has a factory.
  void AddOriginFactory(const std::string& identifier, std::shared_ptr<IMessageOriginFactory> factory);
  void AddPayloadFactory(const std::string& identifier, std::shared_ptr<IMessagePayloadFactory> factory);

  // Null (the message is dropped) when its origin or payload has no factory.
  MessagePtr ParseMessage(const Attributes::AttrDic& data) const;
  // Picks the factory by "origin_type" and gives it "origin_data"; the payload method does the
  // same with "payload_type" and "payload_data".
  std::shared_ptr<IMessageOrigin> ParseMessageOrigin(const Attributes::AttrDic& data) const;
  std::shared_ptr<IMessagePayload> ParseMessagePayload(const Attributes::AttrDic& data) const;
  // Adds to what the message already has and does not clear it first.
  static void ParseMessageProperties(Message& message, const Attributes::AttrDic& data);
  static Attributes::AttrPtr<Attributes::AttrList> SerializeMessageProperties(const Message& message);

  // Replaces the whole list, so message pointers held from before are no longer the ones listed.
  void OnProcessServices(const Attributes::AttrPtr<Attributes::AttrDic>& services);
  void OnNotificationReceived(int32_t type, const std::string& topic,
                              const Attributes::AttrPtr<Attributes::AttrDic>& dic);

  void Dispose() override;

 private:
  // Common path of the calls: onSuccess is the local change to make, or null if there is none, and
  // it runs only when a callback was given.
  Request Send(std::string_view procedure, const Attributes::AttrPtr<Attributes::AttrDic>& kwargs,
               FinishCallback callback, std::function<void()> onSuccess);
  // Serves adding and removing alike: the procedure decides what the server does and add what
  // happens to the local message, so the two must agree.
  Request ChangeProperties(std::string_view procedure, const std::vector<std::string>& properties,
                           const MessagePtr& msg, FinishCallback callback, bool add);

  std::shared_ptr<Connection::IConnectionManager> _connection;
  std::shared_ptr<SocialManager> _social;
  std::shared_ptr<AlliancesManager> _alliances;
  // Holds no null entries; new messages go to the end. Callers may share ownership of a message
  // and keep it after it leaves the list.
  std::vector<MessagePtr> _messages;
  // The transparent comparator allows lookup by other string types, such as string_view, without
  // building a key.
  std::map<std::string, std::shared_ptr<IMessageOriginFactory>, std::less<>> _originFactories;
  std::map<std::string, std::shared_ptr<IMessagePayloadFactory>, std::less<>> _payloadFactories;
  bool _isReady = false;
  Engyn::Event<> _onHistoricReceived;
  Engyn::Event<const MessagePtr&> _onNewMessage;
  // Stays unset when the manager was made without a connection.
  Engyn::Subscription _notificationSubscription;
  Engyn::Subscription _servicesSubscription;
  // Reply handlers of a manager that is gone are skipped.
  Liveness _life;
};

}  // namespace Lanternfold::Social
