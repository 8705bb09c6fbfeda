/*
 * Keeps a local list of messages in step with the back end through commands on the queue. The
 * answer to UpdateMessages and the pushed command both end in ReadMessageList, which filters the
 * entries, stores the new ones, confirms them and raises the updated event. `_heldIds` mirrors the
 * ids in `_messages`, while `_deletedIds` and `_deletedOrder` hold the same ids for lookup and for
 * age, so each pair must change together. Callbacks that may outlive the center test a life guard
 * before they touch it.
 */
#include "framework/server-sync/MessageCenter.hpp"

#include <algorithm>
#include <utility>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/server-sync/Command.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/server-sync/ICommandReceiver.hpp"
#include "framework/server-sync/STCCommand.hpp"

namespace Lanternfold::ServerSync {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using Attributes::MakeAttr;
using Base::Log;

namespace {

constexpr const char* LogTag = "MessageCenter";

AttrPtr<AttrDic> IdsArgs(const std::vector<std::string>& ids) {
  auto list = MakeAttr<AttrList>();
  for (const auto& id : ids) list->Add(MakeAttr<Attributes::AttrString>(id));
  auto args = MakeAttr<AttrDic>();
  args->Set(MessageCenter::IdsArg, list);
  return args;
}

AttrPtr<AttrDic> IdsArgs(const std::vector<Message>& messages) {
  std::vector<std::string> ids;
  ids.reserve(messages.size());
  for (const auto& m : messages) ids.push_back(m.Id);
  return IdsArgs(ids);
}

// A command's callback that hands `cbk` the error only when there is one.
CommandResponseDelegate OnlyErrors(Base::ErrorDelegate cbk) {
  // An empty function stays empty: wrapped, it would throw std::bad_function_call at the first
  // error.
  if (!cbk) return nullptr;
  return [cbk = std::move(cbk)](const AttrPtr<Attr>&, const std::optional<Base::Error>& err) {
    if (!Base::Error::IsNullOrEmpty(err)) cbk(err);
  };
}

// An entry the reader keeps: an id, dictionary params (or none) and texts within the bound.
bool Acceptable(const AttrPtr<Attr>& item) {
  if (!item || !item->IsDic()) return false;
  auto dic = item->AsDic();
  AttrPtr<Attr> node;
  if (!dic->TryGet(Message::MessageIdKey, node) || !node || !node->IsValue()) return false;
  const std::string id = node->AsValue()->ToString();
  // Sizes count bytes, not characters: a text of 4096 bytes passes and one of 4097 is refused.
  if (id.empty() || id.size() > MessageCenter::MaxTextBytes) return false;
  if (dic->TryGet(Message::MessageParamsKey, node) && node && !node->IsDic()) return false;
  if (dic->GetValue(Message::MessageTypeKey)->ToString().size() > MessageCenter::MaxTextBytes) return false;
  // An origin of another kind does not refuse the entry, as Message then reads it as an empty
  // sender.
  if (dic->TryGet(Message::MessageOriginKey, node) && node && node->IsDic()) {
    auto origin = node->AsDic();
    for (const char* key : {Origin::TypeKey, Origin::IdKey, Origin::NameKey, Origin::IconKey})
      if (origin->GetValue(key)->ToString().size() > MessageCenter::MaxTextBytes) return false;
  }
  return true;
}

}  // namespace

MessageCenter::MessageCenter(std::shared_ptr<ICommandQueue> queue) : _queue(std::move(queue)) {}

MessageCenter::~MessageCenter() {
  Dispose();
}

void MessageCenter::SetCommandReceiver(std::shared_ptr<ICommandReceiver> receiver) {
  // The old receiver may live on with other owners, so the handler is taken off it before the
  // pointer changes. Passing null just ends the registration.
  if (_receiver) _receiver->UnregisterCommand(PendingMessagesCommandName);
  _receiver = std::move(receiver);
  if (!_receiver) return;
  // The receiver can keep the handler longer than this object lives, so the guard is captured by
  // value beside `this`.
  LifeGuard alive = _life.Guard();
  _receiver->RegisterCommand(PendingMessagesCommandName, CommandCallback([this, alive](STCCommand& cmd) {
                               if (alive.Alive()) ReadMessageList(cmd.Args());
                             }));
}

void MessageCenter::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents) {
  Unhook();
  _appEvents = std::move(appEvents);
  Hook();
}

void MessageCenter::Hook() {
  _restartHook = AppEvents::AppEventsHook(_appEvents, &AppEvents::IAppEvents::GameWillRestart, 0,
                                          _life.Guard(), [this] { Reset(); });
}

void MessageCenter::Unhook() {
  _restartHook.Reset();
}

void MessageCenter::UpdateMessages(Base::ErrorDelegate cbk) {
  LifeGuard alive = _life.Guard();
  auto cmd = std::make_shared<Command>(GetMessagesCommandName, nullptr, false, true);
  _queue->Add(cmd, [this, alive, cbk = std::move(cbk)](const AttrPtr<Attr>& response,
                                                       const std::optional<Base::Error>& err) {
    // The error is reported even when the center is gone, since that needs nothing of this object.
    // On success `cbk` stays silent, and new messages show through the updated event.
    if (!Base::Error::IsNullOrEmpty(err)) {
      if (cbk) cbk(err);
      return;
    }
    if (alive.Alive()) ReadMessageList(response);
  });
}

void MessageCenter::SendMessage(const Message& message, Base::ErrorDelegate cbk) {
  _queue->Add(std::make_shared<Command>(SendMessagesCommandName, message.ToAttr(), false, false),
              OnlyErrors(std::move(cbk)));
}

void MessageCenter::ReadMessages(const std::vector<Message>& messages, Base::ErrorDelegate cbk) {
  _queue->Add(std::make_shared<Command>(ReadMessagesCommandName, IdsArgs(messages), false, false),
              OnlyErrors(std::move(cbk)));
}

void MessageCenter::DeleteMessages(const std::vector<Message>& messages, Base::ErrorDelegate cbk) {
  // All ids are checked before anything is removed, so one unknown id leaves the list whole. With
  // a and b held, deleting a and x reports x with code 1 and keeps a.
  for (const auto& m : messages) {
    if (Holds(m.Id)) continue;
    if (cbk) cbk(Base::Error(MsgDontExistError, "message " + m.Id + " doesn't exist"));
    return;
  }
  for (const auto& m : messages)
    if (_heldIds.erase(m.Id)) RememberDeleted(m.Id);
  // Works from `_heldIds`, so the ids must have left that set first.
  std::erase_if(_messages, [this](const Message& held) { return !Holds(held.Id); });
  // Listeners see the shortened list before the back end has answered, and a later error does not
  // put the messages back.
  _updated.Raise(*this);
  CommandResponseDelegate callback;
  // Unlike the callbacks of SendMessage and ReadMessages, this one hears of success too, as
  // nullopt.
  if (cbk)
    callback = [cbk = std::move(cbk)](const AttrPtr<Attr>&, const std::optional<Base::Error>& err) {
      cbk(Base::Error::IsNullOrEmpty(err) ? std::nullopt : err);
    };
  _queue->Add(std::make_shared<Command>(DeleteMessagesCommandName, IdsArgs(messages), false, false),
              std::move(callback));
}

void MessageCenter::RememberDeleted(const std::string& id) {
  // An id that is already remembered keeps its old place in the order.
  if (!_deletedIds.insert(id).second) return;
  _deletedOrder.push_back(id);
  // The 10001st id pushes out the oldest one, which a later list can then bring back.
  if (_deletedOrder.size() <= MaxDeletedIds) return;
  _deletedIds.erase(_deletedOrder.front());
  _deletedOrder.pop_front();
}

void MessageCenter::ReadMessageList(const AttrPtr<Attr>& data) {
  // Cleared before the checks, so ReceivedIds tells of the latest list only and is empty after an
  // unusable one.
  _receivedIds.clear();
  if (!data || !data->IsDic()) return;
  AttrPtr<Attr> node;
  if (!data->AsDic()->TryGet(MessagesArg, node) || !node || !node->IsList()) return;
  size_t skipped = 0;
  for (const auto& item : *node->AsList()) {
    if (!Acceptable(item)) {
      ++skipped;
      continue;
    }
    Message message(item->AsDic());
    // `_heldIds` grows inside the loop, so repeats within one list are caught as well. With a held
    // and b deleted, the list a, b, c, c adds c once.
    if (Holds(message.Id) || _deletedIds.count(message.Id)) continue;
    _heldIds.insert(message.Id);
    _receivedIds.push_back(message.Id);
    _messages.push_back(std::move(message));
  }
  if (skipped > 0)
    Log::w(LogTag, Utils::Format("Skipped {0} message entries without an id, with bad params or too long",
                                 static_cast<int64_t>(skipped)));
  // A list with nothing new is neither confirmed nor announced.
  if (_receivedIds.empty()) return;
  // Queued before the event, so a listener that deletes a new message at once adds its command
  // after this confirmation.
  _queue->Add(std::make_shared<Command>(ReceivedMessagesCommandName, IdsArgs(_receivedIds), false, false),
              nullptr);
  _updated.Raise(*this);
}

// Raises no event. The held ids must go with the messages, or a later list would skip messages
// that are no longer here.
void MessageCenter::Reset() {
  _messages.clear();
  _heldIds.clear();
  _deletedIds.clear();
  _deletedOrder.clear();
  _receivedIds.clear();
}

void MessageCenter::Dispose() {
  // The destructor calls Dispose again; with the receiver already reset, the command is not
  // unregistered twice.
  if (_receiver) {
    _receiver->UnregisterCommand(PendingMessagesCommandName);
    _receiver.reset();
  }
  Unhook();
  _appEvents.reset();
}

}  // namespace Lanternfold::ServerSync
