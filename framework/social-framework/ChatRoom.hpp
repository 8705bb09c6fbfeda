/*
 * Declares a chat room in two layers. ChatRoomBase holds the id, name, members, events and the
 * sending logic, and reaches the messages only through four protected hooks. ChatRoom is the
 * template that owns the typed factory and list and implements those hooks, so the shared logic is
 * compiled once whatever the message class. Callers use the typed methods of ChatRoom or the
 * general ones of IChatRoom, and both end in the same list.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/base/Error.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/social-framework/FactoryChatMessages.hpp"
#include "framework/social-framework/IChatRoom.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Social {

// What a room does whatever its message class: members, initial information and sending.
class ChatRoomBase : public IChatRoom {
 public:
  using MessagePtr = FactoryChatMessagesBase::MessagePtr;

  explicit ChatRoomBase(std::string type) : _type(std::move(type)) {}

  Engyn::Event<int32_t>& OnMembersCountChanged() { return _onMembersCountChanged; }
  Engyn::Event<const std::string&>& OnMemberConnected() { return _onMemberConnected; }
  Engyn::Event<const std::string&>& OnMemberDisconnected() { return _onMemberDisconnected; }
  // A publication the server refused or that could not be sent: the message's index and the error.
  // The message still ends as sent.
  Engyn::Event<int32_t, const Base::Error&>& OnMessageSendFailed() { return _onMessageSendFailed; }

  const std::string& Id() const { return _id; }
  const std::string& Name() const { return _name; }
  const std::string& Type() const override { return _type; }
  int32_t MemberCount() const override { return _memberCount; }
  void SetMemberCount(int32_t count);
  const std::vector<std::string>& Members() const override { return _members; }
  bool Subscribed() const override;
  // Null once the manager is gone or when none was set, so check the result.
  std::shared_ptr<ChatManager> GetChatManager() const { return _chatManager.lock(); }
  void SetChatManager(const std::shared_ptr<ChatManager>& manager) override { _chatManager = manager; }
  // Passed straight to the factory, which builds the localized messages. Set it before
  // ParseInitialInfo, because that call already asks the factory for a localized warning.
  void SetLocalization(std::shared_ptr<Locale::Localization> localization) override {
    Factory().Localization = std::move(localization);
  }
  void SetRankManager(std::shared_ptr<IRankManager> ranks) { Factory().RankManager = std::move(ranks); }
  // The factory's own set by reference: changing it changes the factory's filter directly.
  std::set<int32_t>& FilteredMessageTypes() override { return Factory().FilteredMessageTypes(); }

  void ParseInitialInfo(const Attributes::AttrDic& info) override;
  void AddNotificationMessage(int32_t type, const Attributes::AttrDic& payload) override;
  void SendDebugMessage(const std::string& text) override;
  // Replaces the whole list with the parsed entries, followed by the local warning.
  void SetHistory(const Attributes::AttrList& history);
  // Takes the full list of members, not a change to it: an id left out counts as disconnected.
  void CheckMemberConnected(const Attributes::AttrList& members);
  void MemberConnected(const std::string& id) { _onMemberConnected.Raise(id); }
  void MemberDisonnected(const std::string& id) { _onMemberDisconnected.Raise(id); }

 protected:
  // The four hooks are pure virtual and served by members of ChatRoom, so neither the constructor
  // nor the destructor of this class may call them.
  virtual FactoryChatMessagesBase& Factory() = 0;
  // Returns the index of the added message, which sending keeps for the reply.
  virtual int32_t AddToList(const MessagePtr& message) = 0;
  virtual void ReplaceHistory(const std::vector<MessagePtr>& messages) = 0;
  virtual void EditInList(int32_t index, const std::function<void(IChatMessage&)>& edit) = 0;
  void SendBaseMessage(const MessagePtr& message);

 private:
  // Weak, so a room does not keep its manager alive.
  std::weak_ptr<ChatManager> _chatManager;
  Engyn::Event<int32_t> _onMembersCountChanged;
  Engyn::Event<const std::string&> _onMemberConnected;
  Engyn::Event<const std::string&> _onMemberDisconnected;
  Engyn::Event<int32_t, const Base::Error&> _onMessageSendFailed;
  std::string _id;
  std::string _name;
  std::string _type;
  int32_t _memberCount = 0;
  // The ids from the last CheckMemberConnected, against which the next list is compared.
  std::vector<std::string> _members;
  // Reply handlers of an object that is gone are skipped.
  Liveness _life;
};

// MessageType must suit both FactoryChatMessages and ChatMessageList, as one instance of each is
// held for it.
template <class MessageType>
class ChatRoom : public ChatRoomBase {
 public:
  using CustomPtr = std::shared_ptr<MessageType>;

  explicit ChatRoom(std::string type) : ChatRoomBase(std::move(type)) {}

  IMessageList& Messages() override { return _messages; }
  ChatMessageList<MessageType>& CustomMessages() { return _messages; }
  FactoryChatMessages<MessageType>& MessageFactory() { return _factory; }

  void SetParseUnknownNotifications(std::function<std::vector<CustomPtr>(const Attributes::AttrDic&)> hook) {
    _factory.SetParseUnknownNotifications(std::move(hook));
  }
  void SetParseExtraInfo(std::function<void(MessageType&, const Attributes::AttrDic&)> hook) {
    _factory.SetParseExtraInfo(std::move(hook));
  }
  void SetSerializeExtraInfo(std::function<void(MessageType&, Attributes::AttrDic&)> hook) {
    _factory.SetSerializeExtraInfo(std::move(hook));
  }

  // Stamps the message with a new id, the sender and now, adds it while sending and publishes it.
  void SendMessage(const CustomPtr& message) {
    // A null message is ignored without a log line.
    if (message) SendBaseMessage(message);
  }

 protected:
  FactoryChatMessagesBase& Factory() override { return _factory; }
  // The list casts the message to MessageType and throws if it is of another class, so the factory
  // must produce that class.
  int32_t AddToList(const MessagePtr& message) override { return _messages.Add(message); }
  // A history with a message of another class is refused as a whole and the old list stays.
  void ReplaceHistory(const std::vector<MessagePtr>& messages) override { _messages.SetHistory(messages); }
  void EditInList(int32_t index, const std::function<void(IChatMessage&)>& edit) override {
    _messages.Edit(index, edit);
  }

 private:
  FactoryChatMessages<MessageType> _factory;
  ChatMessageList<MessageType> _messages;
};

}  // namespace Lanternfold::Social
