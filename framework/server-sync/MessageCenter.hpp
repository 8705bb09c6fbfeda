#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/attributes/Attr.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/server-sync/IMessageCenter.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {
class IAppEvents;
}

namespace Lanternfold::ServerSync {

class ICommandQueue;
class ICommandReceiver;

// The inbox over the command queue: lists come as the answer of "messages.get" and as the push
// "messages.new"; what a list adds is confirmed with "messages.received". Ids deleted here are
// remembered until the game restarts, so a later list that still holds them does not bring them
// back. Main thread only.
class MessageCenter : public Engyn::Object, public IMessageCenter {
 public:
  static constexpr const char* GetMessagesCommandName = "messages.get";
  static constexpr const char* SendMessagesCommandName = "messages.send";
  static constexpr const char* ReadMessagesCommandName = "messages.read";
  static constexpr const char* ReceivedMessagesCommandName = "messages.received";
  static constexpr const char* DeleteMessagesCommandName = "messages.delete";
  static constexpr const char* PendingMessagesCommandName = "messages.new";
  static constexpr const char* IdsArg = "ids";
  static constexpr const char* MessagesArg = "msgs";
  static constexpr int32_t MsgDontExistError = 1;

  // Bounds of what the back end's lists can make this keep.
  static constexpr size_t MaxDeletedIds = 10000;
  static constexpr size_t MaxTextBytes = 4096;

  explicit MessageCenter(std::shared_ptr<ICommandQueue> queue);
  ~MessageCenter() override;
  MessageCenter(const MessageCenter&) = delete;
  MessageCenter& operator=(const MessageCenter&) = delete;

  // Moves the "messages.new" handler from the old receiver to the new one.
  void SetCommandReceiver(std::shared_ptr<ICommandReceiver> receiver);
  // Moves the restart hook to the new events.
  void SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents);

  std::vector<Message> Messages() const override { return _messages; }
  MessageCenterUpdatedEvent& UpdatedEvent() override { return _updated; }
  void UpdateMessages(Base::ErrorDelegate cbk) override;
  void SendMessage(const Message& message, Base::ErrorDelegate cbk) override;
  void ReadMessages(const std::vector<Message>& messages, Base::ErrorDelegate cbk) override;
  void DeleteMessages(const std::vector<Message>& messages, Base::ErrorDelegate cbk) override;
  void Dispose() override;

  // Forgets the messages, the deleted ids and the received ids (the game restarts).
  void Reset();
  // Reads a list {"msgs": [...]} of the back end (an answer or a push's arguments).
  void ReadMessageList(const Attributes::AttrPtr<Attributes::Attr>& data);
  const std::vector<std::string>& ReceivedIds() const { return _receivedIds; }
  size_t DeletedIdCount() const { return _deletedIds.size(); }

 private:
  bool Holds(const std::string& id) const { return _heldIds.count(id) > 0; }
  void RememberDeleted(const std::string& id);
  void Hook();
  void Unhook();

  std::shared_ptr<ICommandQueue> _queue;
  std::shared_ptr<ICommandReceiver> _receiver;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  AppEvents::AppEventsHook _restartHook;
  MessageCenterUpdatedEvent _updated;
  std::vector<Message> _messages;
  std::unordered_set<std::string> _heldIds;
  std::deque<std::string> _deletedOrder;
  std::unordered_set<std::string> _deletedIds;
  std::vector<std::string> _receivedIds;
  Liveness _life;
};

}  // namespace Lanternfold::ServerSync
