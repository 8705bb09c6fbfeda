/*
 * Declares the chat type codes and a message factory in two layers. The base does the creating,
 * parsing and serialising on IChatMessage, so that code is not repeated for each message class.
 * The template on top supplies the function that makes the concrete class, wraps typed hooks into
 * the untyped ones of the base, and casts results back on the way out. Rank manager, localization,
 * filter and hooks are read at the time of each call, so set them before the first parse.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/locale/Localization.hpp"
#include "framework/social-framework/ChatMessage.hpp"
#include "framework/social-framework/IRankManager.hpp"

namespace Lanternfold::Social {

// Message type codes of the chat topics.
namespace ChatCode {
// The codes are compared with the type of an incoming notification, so they cannot be renumbered
// on this side alone.
inline constexpr int32_t JoinRequest = 4;
inline constexpr int32_t LocalWarning = 99;
inline constexpr int32_t Text = 100;
inline constexpr int32_t PlayerAccepted = 101;
inline constexpr int32_t PlayerJoined = 102;
inline constexpr int32_t PlayerKicked = 103;
inline constexpr int32_t PlayerLeft = 104;
inline constexpr int32_t MemberPromoted = 106;
// ParseByCode knows this code and the next one but makes no message for them.
inline constexpr int32_t ChatBan = 307;
inline constexpr int32_t MembersUpdate = 308;
}  // namespace ChatCode

// Makes, reads and writes chat messages over IChatMessage; FactoryChatMessages types it. Server
// data never throws here: a payload that cannot be read gives no message and one log line.
class FactoryChatMessagesBase {
 public:
  using MessagePtr = std::shared_ptr<IChatMessage>;
  using MessageList = std::vector<MessagePtr>;

  // make is called for each unfiltered message and must return a new object every time, because
  // type and text are then set on it.
  explicit FactoryChatMessagesBase(std::function<MessagePtr()> make) : _make(std::move(make)) {}
  // Virtual so that a typed factory can be deleted through a pointer to the base.
  virtual ~FactoryChatMessagesBase() = default;

  // Needed just for member promotions; the other kinds are parsed without it.
  std::shared_ptr<IRankManager> RankManager;
  std::shared_ptr<Locale::Localization> Localization;

  // Gives the set itself, for editing in place. Inserting 102, for example, makes the next
  // player-joined notice come out as an empty list; messages already made are not touched.
  std::set<int32_t>& FilteredMessageTypes() { return _filtered; }
  const std::set<int32_t>& FilteredMessageTypes() const { return _filtered; }

  // Null when the type is filtered.
  MessagePtr CreateMessage(int32_t type, std::string text) const;
  MessagePtr CreateLocalizedMessage(int32_t type, std::string_view tid) const;
  MessagePtr CreateWarningMessage(int32_t type, std::string text) const;
  MessagePtr CreateLocalizedWarningMessage(int32_t type, std::string_view tid) const;

  // The hook's keys first; the text-message keys win over them.
  Attributes::AttrPtr<Attributes::AttrDic> SerializeMessage(IChatMessage& message) const;
  // An empty list can mean a filtered type, an ignored code or a refused payload; the caller
  // cannot tell which from the result.
  MessageList ParseMessage(int32_t type, const Attributes::AttrDic& payload) const;
  static bool Validate(const Attributes::AttrDic& dic, const std::vector<std::string_view>& requiredValues);

 protected:
  // An empty function means no hook, and the base tests for that before calling. The setters of
  // the template keep to this rule.
  std::function<MessageList(const Attributes::AttrDic&)> _parseUnknown;
  std::function<void(IChatMessage&, const Attributes::AttrDic&)> _parseExtra;
  std::function<void(IChatMessage&, Attributes::AttrDic&)> _serializeExtra;

 private:
  MessageList ParseByCode(int32_t type, const Attributes::AttrDic& payload) const;
  MessageList ParseChatMessage(int32_t type, const Attributes::AttrDic& payload) const;
  MessageList ParsePlayerAcceptedMessage(int32_t type, const Attributes::AttrDic& payload) const;
  MessageList ParsePlayerJoinedMessage(int32_t type, const Attributes::AttrDic& payload) const;
  MessageList ParsePlayerKickedMessage(int32_t type, const Attributes::AttrDic& payload) const;
  MessageList ParsePlayerLeftMessage(int32_t type, const Attributes::AttrDic& payload) const;
  MessageList ParseMemberPromotedMessage(int32_t type, const Attributes::AttrDic& payload) const;
  MessageList ParseJoinRequestMessage(int32_t type, const Attributes::AttrDic& payload) const;
  MessageList Warning(int32_t type, const Attributes::AttrDic& payload, std::string text) const;
  std::string Localized(std::string_view tid) const;
  template <class... Args>
  std::string LocalizedWithParams(std::string_view tid, const Args&... args) const;

  std::function<MessagePtr()> _make;
  std::set<int32_t> _filtered;
};

// MessageType must derive from IChatMessage and be constructible without arguments, since the
// maker calls make_shared with none.
template <class MessageType>
class FactoryChatMessages : public FactoryChatMessagesBase {
 public:
  using CustomPtr = std::shared_ptr<MessageType>;

  FactoryChatMessages() : FactoryChatMessagesBase([] { return std::make_shared<MessageType>(); }) {}

  void SetParseUnknownNotifications(std::function<std::vector<CustomPtr>(const Attributes::AttrDic&)> hook) {
    // An empty hook must clear the field and not be wrapped: the lambda around it would count as
    // set, pass the base's test and throw bad_function_call when run.
    if (!hook) {
      _parseUnknown = nullptr;
      return;
    }
    _parseUnknown = [hook = std::move(hook)](const Attributes::AttrDic& payload) {
      std::vector<CustomPtr> typed = hook(payload);
      // Vectors of different pointer types do not convert, so the list is rebuilt element by
      // element with each pointer upcast.
      return MessageList(typed.begin(), typed.end());
    };
  }
  void SetParseExtraInfo(std::function<void(MessageType&, const Attributes::AttrDic&)> hook) {
    if (!hook) {
      _parseExtra = nullptr;
      return;
    }
    _parseExtra = [hook = std::move(hook)](IChatMessage& m, const Attributes::AttrDic& dic) {
      // The cast holds because the base passes this hook messages from _make, which are
      // MessageType objects. A static_cast also means that IChatMessage cannot be a virtual base.
      hook(static_cast<MessageType&>(m), dic);
    };
  }
  void SetSerializeExtraInfo(std::function<void(MessageType&, Attributes::AttrDic&)> hook) {
    if (!hook) {
      _serializeExtra = nullptr;
      return;
    }
    _serializeExtra = [hook = std::move(hook)](IChatMessage& m, Attributes::AttrDic& dic) {
      // SerializeMessage accepts any IChatMessage, so once this hook is set callers must pass it
      // MessageType objects only.
      hook(static_cast<MessageType&>(m), dic);
    };
  }

  // Null for a filtered type, as in the base: casting a null pointer gives null.
  CustomPtr Create(int32_t type, std::string text) const {
    return Cast(CreateMessage(type, std::move(text)));
  }
  CustomPtr CreateLocalized(int32_t type, std::string_view tid) const {
    return Cast(CreateLocalizedMessage(type, tid));
  }
  CustomPtr CreateWarning(int32_t type, std::string text) const {
    return Cast(CreateWarningMessage(type, std::move(text)));
  }
  CustomPtr CreateLocalizedWarning(int32_t type, std::string_view tid) const {
    return Cast(CreateLocalizedWarningMessage(type, tid));
  }
  // Keeps the order of the base's list and leaves out what Cast turns to null, so the result can
  // be shorter: three messages with one of another class give two.
  std::vector<CustomPtr> Parse(int32_t type, const Attributes::AttrDic& payload) const {
    std::vector<CustomPtr> out;
    for (const auto& message : ParseMessage(type, payload))
      if (auto typed = Cast(message)) out.push_back(std::move(typed));
    return out;
  }

 private:
  // Messages of the hook that are of another class are dropped.
  static CustomPtr Cast(const MessagePtr& message) { return std::dynamic_pointer_cast<MessageType>(message); }
};

}  // namespace Lanternfold::Social
