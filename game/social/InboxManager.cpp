/*
 * Keeps three local tables of inbox messages in step with the back end. A timer or a caller starts
 * RequestAllMessages, whose answer goes through ParseMessages: it rebuilds the tables, drops what
 * the player has already claimed and raises InboxUpdated. Deleting works the other way, queueing a
 * command and recording the id as claimed, so that an answer still holding the message can't bring
 * it back. The claimed list lives in the player model and is edited in place.
 */
#include "game/social/InboxManager.hpp"

#include <algorithm>
#include <exception>
#include <span>
#include <unordered_set>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/base/Log.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/social/InboxAddMessageCommand.hpp"
#include "game/social/InboxDeleteMessageCommand.hpp"
#include "game/social/InboxGetAllMessagesRequest.hpp"
#include "game/social/InboxHistoryData.hpp"
#include "game/social/InboxMessageKinds.hpp"
#include "platform/engyn/scene/Engine.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;
using Lanternfold::Dependency::OptionalDependency;
using Lanternfold::Dependency::RequiredDependency;
using MessageType = BaseInboxMessage::MessageType;

bool InboxTable::Contains(const std::string& id) const {
  return Find(id) != nullptr;
}

// A linear search that returns the first match. The caller shares ownership, so the message
// outlives its removal from the table.
InboxTable::Entry InboxTable::Find(const std::string& id) const {
  for (const auto& msg : _values)
    if (msg->MessageId == id) return msg;
  return nullptr;
}

// Erases every entry with this id and tells whether there was one.
bool InboxTable::Remove(const std::string& id) {
  return std::erase_if(_values, [&id](const Entry& msg) { return msg->MessageId == id; }) > 0;
}

// Each service is optional, so code that uses one must check it for null first.
void InboxManager::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<InboxManager>& d) {
  d.Field(&InboxManager::_appEvents, OptionalDependency());
  d.Field(&InboxManager::_commandQueue, OptionalDependency());
  d.Field(&InboxManager::_gameModel, OptionalDependency());
  d.Field(&InboxManager::_playerModel, OptionalDependency());
  d.Field(&InboxManager::_httpClient, OptionalDependency());
  d.Field(&InboxManager::_loginEndpoint, OptionalDependency());
  d.Field(&InboxManager::_playerData, OptionalDependency());
  d.Field(&InboxManager::_scheduler, OptionalDependency());
  d.Initializer(&InboxManager::OnDependencyReady);
}

// The scheduler is given the forwarder rather than the manager, so its shared pointer doesn't keep
// the manager alive. The restart action is stored because the destructor has to remove the same
// one that was added.
InboxManager::InboxManager()
    : _forwarder(std::make_shared<Lanternfold::Utils::UpdateableForwarder>(this)),
      _restart(Engyn::Action<>::Bind(this, &InboxManager::OnGameWillRestart)) {}

InboxManager::InboxManager(Refresh refresh) : InboxManager() {
  _refresh = std::move(refresh);
}

InboxManager::~InboxManager() {
  // Revoked first: the request and frame callbacks hold a raw pointer to this object, and their
  // guard is what stops them once it is gone.
  _life.Revoke();
  DisableAutoUpdate();
  _forwarder->Detach();
  if (_appEvents) _appEvents->GameWillRestart().Remove(_restart);
}

void InboxManager::OnDependencyReady() {
  if (_appEvents) _appEvents->GameWillRestart().Add(0, _restart);
}

void InboxManager::OnGameWillRestart() {
  DisableAutoUpdate();
}

// Points into the player model's own history, so changes through it change what is saved. Null
// when there is no player model or no history; fetch it anew for each use instead of storing it.
std::vector<std::string>* InboxManager::Claimed() const {
  if (!_playerModel) return nullptr;
  const auto& history = _playerModel->Features.GetInboxHistoryData();
  return history ? &history->ClaimedInboxMessages : nullptr;
}

bool InboxManager::IsInboxActiveAndHasMessages() const {
  if (!_gameModel || !_gameModel->Config() || !_playerModel) return false;
  const auto& config = *_gameModel->Config();
  if (!config.GetGlobal("inbox_enabled")->AsValue()->ToBool()) return false;
  const int32_t minLevel = config.GetGlobal("inbox_min_level")->AsValue()->ToInt();
  // The limit itself is enough: with a minimum of 5, a best level of 5 passes and 4 does not.
  if (_playerModel->GetLanguagesProgressionData().MaxLevel() < minLevel) return false;
  return _messages.Count() > 0;
}

void InboxManager::RequestAllMessages() {
  // A refresh given at construction replaces the query completely; nothing is sent, and filling
  // the tables is left to it.
  if (_refresh) {
    _refresh();
    return;
  }
  if (!_httpClient || !_loginEndpoint || !_playerData) return;
  InboxGetAllMessagesRequest request(_playerData->Id(), *_loginEndpoint);
  // The answer may arrive after the manager's destruction, so the callback tests the guard before
  // it touches the captured pointer.
  LifeGuard guard = _life.Guard();
  _httpClient->Send(request.Request(),
                    [this, guard](const std::shared_ptr<Lanternfold::Network::HttpResponse>& response) {
                      if (guard) OnRequestAllMessagesResponse(response);
                    });
}

void InboxManager::OnRequestAllMessagesResponse(
    const std::shared_ptr<Lanternfold::Network::HttpResponse>& response) {
  // A failed request keeps the tables and the claimed list as they were, and InboxUpdated is not
  // raised.
  if (!response || response->HasError()) return;
  AttrPtr<Attr> root;
  if (const auto& body = response->Body()) {
    try {
      root = JsonAttrParser().Parse(std::span<const uint8_t>(body->data(), body->size()));
    } catch (const std::exception&) {
      root = nullptr;
    }
  }
  // An object counts as the list of its values, anything else as an empty list.
  auto list = MakeAttr<AttrList>();
  if (root && root->IsList()) {
    list = root->AsList();
  } else if (root && root->IsDic()) {
    for (const auto& [key, node] : *root->AsDic()) list->Add(node ? node->Clone() : AttrPtr<Attr>());
  }
  ParseMessages(*list);
}

// Rebuilds everything from one full list; a partial list would lose the rest. Example: the entries
// are a, b, a with valid types, and b and c are claimed. The first a is filed and the second
// logged as a duplicate; b is filed, then purged with a new delete command; c was not received, so
// its claim is forgotten. What remains is a in its table and b on the claimed list.
void InboxManager::ParseMessages(const AttrList& data) {
  _messages.Clear();
  _invites.Clear();
  _friendship.Clear();
  std::vector<std::string> received;
  received.reserve(static_cast<size_t>(std::max(0, data.Count())));
  std::unordered_set<std::string> filed;
  for (int32_t i = 0; i < data.Count(); ++i) {
    const AttrPtr<Attr> node = data.Get(i);
    if (!node || !node->IsDic()) {
      Log::e("The inbox entry at " + std::to_string(i) + " is not a message");
      continue;
    }
    const AttrPtr<AttrDic> entry = node->AsDic();
    std::string id = entry->GetValue(BaseInboxMessage::MessageIdKey)->ToString();
    // Noted before the duplicate and type checks: an entry that can't be filed is still on the
    // back end, so its claim must be kept.
    received.push_back(id);
    if (filed.contains(id)) {
      Log::e(DuplicatedIdText + id);
      continue;
    }
    const AttrPtr<Attr> payload = entry->Get(BaseInboxMessage::PayloadKey);
    const AttrPtr<AttrDic> payloadDic = payload ? payload->AsDic() : MakeAttr<AttrDic>();
    // TryParseMessage returns nothing, so a growing total shows that the entry was filed. An id
    // whose type was rejected stays free, and a later entry with the same id can still be filed.
    const size_t before = _messages.Count() + _invites.Count() + _friendship.Count();
    TryParseMessage(*entry, *payloadDic, id);
    if (_messages.Count() + _invites.Count() + _friendship.Count() > before) filed.insert(std::move(id));
  }
  PurgeClaimedMessages(_messages);
  PurgeClaimedMessages(_invites);
  PurgeClaimedMessages(_friendship);
  ForgetClaimsNotIn(received);
  // Raised last, so listeners see tables without claimed messages; an empty list raises it too.
  _inboxUpdated.Raise();
}

// Picks the table by the payload's type: invites and friendships have their own, the other kinds
// share Messages. A rejected type is logged and files nothing.
void InboxManager::TryParseMessage(const AttrDic& data, const AttrDic& payload, const std::string& msgId) {
  const std::string typeText = payload.GetValue(BaseInboxMessage::MessageTypeKey)->ToString();
  // An empty type text means an invite.
  int32_t type = static_cast<int32_t>(MessageType::INVITE);
  if (!typeText.empty()) type = BaseInboxMessage::ParseType(typeText).value_or(0);
  switch (static_cast<MessageType>(type)) {
    case MessageType::SURVEY:
      _messages.Add(std::make_shared<SurveyInboxMessage>(data, payload));
      return;
    case MessageType::INVITE:
      _invites.Add(std::make_shared<InviteInboxMessage>(data, payload));
      return;
    case MessageType::FRIENDSHIP:
      _friendship.Add(std::make_shared<FriendshipInboxMessage>(data, payload));
      return;
    case MessageType::TEST:
      _messages.Add(std::make_shared<TestInboxMessage>(data, payload));
      return;
    case MessageType::REWARD:
      _messages.Add(std::make_shared<RewardInboxMessage>(data, payload));
      return;
    default:
      Log::e("The message with ID[" + msgId + "] has an invalid type (" + typeText + ")");
  }
}

// Takes claimed messages out of one table and queues a delete command for each. The claims
// themselves stay, so a message still present in the next answer is caught again.
void InboxManager::PurgeClaimedMessages(InboxTable& table) {
  const std::vector<std::string>* claimed = Claimed();
  if (!claimed || claimed->empty()) return;
  // Ids are collected first because Remove changes the vector this loop walks over.
  std::vector<std::string> ids;
  for (const auto& msg : table.Values())
    if (std::find(claimed->begin(), claimed->end(), msg->MessageId) != claimed->end())
      ids.push_back(msg->MessageId);
  for (const auto& id : ids) {
    table.Remove(id);
    if (_commandQueue) _commandQueue->Add(std::make_shared<InboxDeleteMessageCommand>(id), nullptr);
  }
}

// A full answer that no longer holds a claimed id means the back end has removed it: keeping the
// id would only grow the save.
void InboxManager::ForgetClaimsNotIn(const std::vector<std::string>& ids) {
  std::vector<std::string>* claimed = Claimed();
  if (!claimed) return;
  const std::unordered_set<std::string> held(ids.begin(), ids.end());
  std::erase_if(*claimed, [&held](const std::string& id) { return !held.contains(id); });
}

void InboxManager::DeleteMessage(const BaseInboxMessage& msg) {
  DeleteMessage(msg.MessageId);
}

// Without a command queue the message still disappears locally; its claim makes a later rebuild
// that has a queue send the deletion.
void InboxManager::DeleteMessage(const std::string& msgId) {
  if (_commandQueue) _commandQueue->Add(std::make_shared<InboxDeleteMessageCommand>(msgId), nullptr);
  RemoveMessage(msgId);
}

void InboxManager::RemoveMessage(const std::string& msgId) {
  _messages.Remove(msgId);
  _invites.Remove(msgId);
  _friendship.Remove(msgId);
  // The id is recorded whether or not a table held it.
  if (std::vector<std::string>* claimed = Claimed()) claimed->push_back(msgId);
}

// Goes only to the receiver's inbox; the local tables don't change.
void InboxManager::SendMessage(const BaseInboxMessage& msg, const std::string& receiverUserId,
                               const AttrPtr<AttrList>& tags) {
  if (_commandQueue)
    _commandQueue->Add(std::make_shared<InboxAddMessageCommand>(receiverUserId, msg, tags), nullptr);
}

// Uses the scheduler if there is one, otherwise the engine's frames. With neither, it returns
// before the flag is set and auto update stays off.
void InboxManager::EnableAutoUpdate(float intervalSeconds) {
  // Stops the earlier registration first, or two timers would run side by side.
  if (_autoUpdateEnabled) DisableAutoUpdate();
  if (_scheduler) {
    _scheduler->Add(std::static_pointer_cast<Lanternfold::Utils::IUpdateable>(_forwarder),
                    Lanternfold::Utils::UpdateableTimeMode::GameTimeUnscaled, intervalSeconds);
  } else if (Engyn::Engine* engine = Engyn::Engine::CurrentOrNull()) {
    // Unscaled time, so slowing or pausing the game's clock doesn't delay the refresh. The first
    // one comes a full interval from now.
    _due = engine->GetTime().unscaledTimeAsDouble() + intervalSeconds;
    LifeGuard guard = _life.Guard();
    _frames = engine->Hook(Engyn::FrameHook::Routines).Subscribe([this, guard] {
      if (guard) OnFrame();
    });
  } else {
    return;
  }
  _autoUpdateIntervalSeconds = intervalSeconds;
  _autoUpdateEnabled = true;
}

// Undoes either kind of timer and may be called repeatedly; an interval of -1 marks it as off.
void InboxManager::DisableAutoUpdate() {
  if (!_autoUpdateEnabled) return;
  if (_scheduler) _scheduler->Remove(_forwarder.get());
  _frames.Reset();
  _autoUpdateIntervalSeconds = -1;
  _autoUpdateEnabled = false;
}

void InboxManager::Update() {
  RequestAllMessages();
}

// The timer used without a scheduler. The next refresh is counted from the current frame, not from
// the missed time: with an interval of 30 and a refresh due at 100, a frame at 170 refreshes once
// and sets the next for 200.
void InboxManager::OnFrame() {
  Engyn::Engine* engine = Engyn::Engine::CurrentOrNull();
  if (!engine || !_autoUpdateEnabled) return;
  const double now = engine->GetTime().unscaledTimeAsDouble();
  if (now < _due) return;
  // One refresh however long the frame was.
  _due = now + std::max(0.0f, _autoUpdateIntervalSeconds);
  Update();
}
