/*
 * Keeps a room's chat messages in one vector and tells listeners about changes through four
 * events. IMessageList is the view that knows messages only as IChatMessage, while ChatMessageList
 * stores one concrete class and offers each operation in that type too. Calls through the
 * interface are cast and passed on or read the same vector, so both views share one state. Changes
 * alter the vector first and raise their event afterwards, so a listener reads the new state.
 * Indexes are positions in the vector, valid until trimming or a new history moves the messages.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Log.hpp"
#include "framework/social-framework/ChatMessage.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Social {

inline constexpr std::string_view LogTag = "SocialFramework";
inline constexpr const char* IncompatibleMessageTypeText = "Incompatible message type";

// A room's messages, oldest first, as the views see them.
class IMessageList {
 public:
  using MessagePtr = std::shared_ptr<IChatMessage>;

  virtual ~IMessageList() = default;
  virtual Engyn::Event<>& OnMessagesCleared() = 0;
  virtual Engyn::Event<>& OnHistoryAdded() = 0;
  virtual Engyn::Event<int32_t>& OnMessageAdded() = 0;
  virtual Engyn::Event<int32_t>& OnMessageEdited() = 0;
  // Snapshots of the list: a C++ sequence cannot outlive a change safely.
  virtual std::vector<MessagePtr> GetMessages() const = 0;
  // The range must lie inside the list; what lies outside is left out.
  virtual std::vector<MessagePtr> GetMessagesInRange(int32_t start, int32_t count) const = 0;
  virtual int32_t Count() const = 0;
  // Throws on a message of another class than the list's.
  virtual int32_t Add(const MessagePtr& message) = 0;
  // Null, with a log line, outside the list.
  virtual MessagePtr GetMessage(int32_t index) const = 0;
  virtual void Edit(int32_t index, const std::function<void(IChatMessage&)>& edit) = 0;
  // Refused, with a log line, when any message is of another class.
  virtual void SetHistory(const std::vector<MessagePtr>& messages) = 0;
  virtual void ProcessMessages(const std::function<void(int32_t, IChatMessage&)>& process) const = 0;
  virtual void Clear() = 0;
};

// MessageType must derive from IChatMessage, because stored pointers are handed out as
// IChatMessage pointers and incoming ones are cast down with dynamic_pointer_cast.
template <class MessageType>
class ChatMessageList : public IMessageList {
 public:
  using CustomPtr = std::shared_ptr<MessageType>;

  Engyn::Event<>& OnMessagesCleared() override { return _onCleared; }
  Engyn::Event<>& OnHistoryAdded() override { return _onHistoryAdded; }
  Engyn::Event<int32_t>& OnMessageAdded() override { return _onAdded; }
  Engyn::Event<int32_t>& OnMessageEdited() override { return _onEdited; }

  bool HasMessages() const { return !_messages.empty(); }
  // 0 keeps every message; otherwise the oldest go first, so the indexes of the rest shift.
  int32_t MaxMessages() const { return _maxMessages; }
  // Does not trim by itself: a lower limit takes effect at the next Add or SetHistory.
  void SetMaxMessages(int32_t max) { _maxMessages = max; }
  int32_t Count() const override { return static_cast<int32_t>(_messages.size()); }

  const std::vector<CustomPtr>& GetCustomMessages() const { return _messages; }
  std::vector<CustomPtr> GetCustomMessagesInRange(int32_t start, int32_t count) const {
    std::vector<CustomPtr> out;
    // With five messages, start 3 and count 4 visit 3 to 6 and return 3 and 4; start -1 and count
    // 3 return 0 and 1.
    for (int32_t i = start; i < start + count; ++i)
      if (i >= 0 && i < Count()) out.push_back(_messages[static_cast<size_t>(i)]);
    return out;
  }
  std::vector<MessagePtr> GetMessages() const override { return {_messages.begin(), _messages.end()}; }
  std::vector<MessagePtr> GetMessagesInRange(int32_t start, int32_t count) const override {
    std::vector<CustomPtr> typed = GetCustomMessagesInRange(start, count);
    return {typed.begin(), typed.end()};
  }

  // The message must not be null, since Edit and ProcessMessages dereference what is stored.
  int32_t Add(CustomPtr message) {
    _messages.push_back(std::move(message));
    Trim();
    // Taken after trimming, so it is the message's final place: with a limit of 3 and a full list,
    // the push makes 4, the oldest goes and the index is 2.
    const int32_t index = Count() - 1;
    _onAdded.Raise(index);
    return index;
  }
  int32_t Add(const MessagePtr& message) override {
    // The cast also yields null for a null message, which therefore throws as well.
    auto typed = std::dynamic_pointer_cast<MessageType>(message);
    if (!typed) throw Engyn::Exception(IncompatibleMessageTypeText);
    return Add(std::move(typed));
  }

  CustomPtr GetCustomMessage(int32_t index) const {
    if (index < 0 || index >= Count()) {
      Base::Log::e(LogTag, InvalidIndexText(index, "accessing"));
      return nullptr;
    }
    return _messages[static_cast<size_t>(index)];
  }
  MessagePtr GetMessage(int32_t index) const override { return GetCustomMessage(index); }

  void Edit(int32_t index, const std::function<void(MessageType&)>& edit) {
    if (index < 0 || index >= Count()) return Base::Log::e(LogTag, InvalidIndexText(index, "editing"));
    // An empty function changes nothing, but the edited event is still raised.
    if (edit) edit(*_messages[static_cast<size_t>(index)]);
    _onEdited.Raise(index);
  }
  void Edit(int32_t index, const std::function<void(IChatMessage&)>& edit) override {
    // Wrapped as a function of MessageType so that the call reaches the typed overload, with its
    // range check and event. Capturing by reference is enough because the wrapper runs before this
    // call returns.
    Edit(index, std::function<void(MessageType&)>([&edit](MessageType& m) {
           if (edit) edit(m);
         }));
  }

  void SetHistory(std::vector<CustomPtr> messages) {
    // Listeners get the cleared event while the list is empty, then the history event once the new
    // messages are in.
    Clear();
    _messages = std::move(messages);
    Trim();
    _onHistoryAdded.Raise();
  }
  void SetHistory(const std::vector<MessagePtr>& messages) override {
    std::vector<CustomPtr> typed;
    typed.reserve(messages.size());
    for (const auto& message : messages) {
      auto cast = std::dynamic_pointer_cast<MessageType>(message);
      // Checked before anything is replaced, so one wrong or null message leaves the old list
      // whole and raises no event.
      if (!cast) return Base::Log::e(LogTag, IncompatibleMessageTypeText);
      typed.push_back(std::move(cast));
    }
    SetHistory(std::move(typed));
  }

  void ProcessMessages(const std::function<void(int32_t, MessageType&)>& process) const {
    // Hands out messages that can be changed, but raises no edited event; use Edit when views must
    // hear of it.
    for (int32_t i = 0; i < Count(); ++i) process(i, *_messages[static_cast<size_t>(i)]);
  }
  void ProcessMessages(const std::function<void(int32_t, IChatMessage&)>& process) const override {
    for (int32_t i = 0; i < Count(); ++i) process(i, *_messages[static_cast<size_t>(i)]);
  }

  void Clear() override {
    _messages.clear();
    _onCleared.Raise();
  }

 private:
  void Trim() {
    if (_maxMessages <= 0 || Count() <= _maxMessages) return;
    // Keeps the last _maxMessages entries: 103 messages with a limit of 100 lose the first 3.
    _messages.erase(_messages.begin(), _messages.end() - _maxMessages);
  }
  std::string InvalidIndexText(int32_t index, const char* action) const {
    return "Invalid index " + std::to_string(index) + " of " + std::to_string(Count()) + " while " + action +
           " a " + Engyn::TypeOf<MessageType>().Name();
  }

  std::vector<CustomPtr> _messages;
  int32_t _maxMessages = 0;
  Engyn::Event<> _onCleared;
  Engyn::Event<> _onHistoryAdded;
  Engyn::Event<int32_t> _onAdded;
  Engyn::Event<int32_t> _onEdited;
};

}  // namespace Lanternfold::Social
