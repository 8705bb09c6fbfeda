#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class BaseInboxMessage;
class GameModel;
class PlayerModel;
namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::Base {
class IPlayerData;
}
namespace Lanternfold::Login {
class ILoginEndpoint;
}
namespace Lanternfold::Network {
class IHttpClient;
class HttpResponse;
}  // namespace Lanternfold::Network
namespace Lanternfold::ServerSync {
class ICommandQueue;
}
namespace Lanternfold::Utils {
class IUpdateScheduler;
class UpdateableForwarder;
}  // namespace Lanternfold::Utils

// The messages of one kind by id, in the order they were filed.
class InboxTable {
 public:
  using Entry = std::shared_ptr<BaseInboxMessage>;
  const std::vector<Entry>& Values() const { return _values; }
  size_t Count() const { return _values.size(); }
  bool Contains(const std::string& id) const;
  Entry Find(const std::string& id) const;
  bool Remove(const std::string& id);
  void Add(Entry msg) { _values.push_back(std::move(msg)); }
  void Clear() { _values.clear(); }

 private:
  std::vector<Entry> _values;
};

// The client's copy of the player's inbox: survey, test and reward messages in Messages, invites
// and friendships apart. Rebuilt from the login's messages and from the inbox query; claimed
// messages (the player's saved claimed list) are left out and removed on the back end again at
// every rebuild. Main thread only.
class InboxManager : public Engyn::Object, public Lanternfold::Utils::IUpdateable {
 public:
  using Refresh = std::function<void()>;

  static constexpr const char* DuplicatedIdText = "Error: Duplicated message id: ";

  InboxManager();
  // A refresh in place of the inbox query (screens' tests).
  explicit InboxManager(Refresh refresh);
  ~InboxManager() override;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<InboxManager>& d);
  void OnDependencyReady();

  const InboxTable& Messages() const { return _messages; }
  const InboxTable& Invites() const { return _invites; }
  const InboxTable& Friendship() const { return _friendship; }
  Engyn::Event<>& InboxUpdated() { return _inboxUpdated; }
  bool AutoUpdateEnabled() const { return _autoUpdateEnabled; }
  bool AutoUpdating() const { return _autoUpdateEnabled; }
  float AutoUpdateIntervalSeconds() const { return _autoUpdateIntervalSeconds; }

  // "inbox_enabled", the best level of any language at least "inbox_min_level", and a survey,
  // test or reward message.
  bool IsInboxActiveAndHasMessages() const;
  void RequestAllMessages();
  void OnRequestAllMessagesResponse(const std::shared_ptr<Lanternfold::Network::HttpResponse>& response);
  void ParseMessages(const Lanternfold::Attributes::AttrList& data);
  void DeleteMessage(const BaseInboxMessage& msg);
  void DeleteMessage(const std::string& msgId);
  // Out of every table and onto the claimed list; no InboxUpdated.
  void RemoveMessage(const std::string& msgId);
  void SendMessage(const BaseInboxMessage& msg, const std::string& receiverUserId,
                   const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& tags);
  // Replaces a running refresh.
  void EnableAutoUpdate(float intervalSeconds);
  void DisableAutoUpdate();
  void Update() override;

 private:
  void TryParseMessage(const Lanternfold::Attributes::AttrDic& data,
                       const Lanternfold::Attributes::AttrDic& payload, const std::string& msgId);
  void PurgeClaimedMessages(InboxTable& table);
  void ForgetClaimsNotIn(const std::vector<std::string>& ids);
  void OnGameWillRestart();
  void OnFrame();
  std::vector<std::string>* Claimed() const;

  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Lanternfold::ServerSync::ICommandQueue> _commandQueue;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<Lanternfold::Network::IHttpClient> _httpClient;
  std::shared_ptr<Lanternfold::Login::ILoginEndpoint> _loginEndpoint;
  std::shared_ptr<Lanternfold::Base::IPlayerData> _playerData;
  std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> _scheduler;

  InboxTable _messages;
  InboxTable _invites;
  InboxTable _friendship;
  Engyn::Event<> _inboxUpdated;
  bool _autoUpdateEnabled = false;
  float _autoUpdateIntervalSeconds = -1;
  Refresh _refresh;
  std::shared_ptr<Lanternfold::Utils::UpdateableForwarder> _forwarder;
  Engyn::Action<> _restart;
  // Without a scheduler (a screen's test) the engine's frames time the refresh.
  double _due = 0;
  Engyn::Subscription _frames;
  Liveness _life;
};
