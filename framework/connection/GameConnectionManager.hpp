#pragma once
#include <memory>
#include <optional>

#include "framework/connection/IConnectionManager.hpp"
#include "framework/connection/WebSocketCallRequest.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "platform/engyn/core/Object.hpp"

// The game's way to the realtime session: connects on demand, logs connection and call errors,
// and turns a WebSocketCallRequest into a call or a publication. Main thread only.
class GameConnectionManager : public Engyn::Object {
 public:
  static constexpr const char* ConnectionErrorPrefix = "[Connection error] ";
  static constexpr const char* RPCErrorPrefix = "[Connection RPC error] ";
  // Logged once the session is joined again after connection errors.
  static constexpr const char* ReconnectedText = "[Connection] joined again after {0} failed attempts";

  // Without a session watcher the one of the services root is asked on each Connect.
  explicit GameConnectionManager(
      std::shared_ptr<Lanternfold::Connection::IConnectionManager> connection,
      std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> sessionWatcher = nullptr);
  ~GameConnectionManager() override;
  GameConnectionManager(const GameConnectionManager&) = delete;
  GameConnectionManager& operator=(const GameConnectionManager&) = delete;

  const std::shared_ptr<Lanternfold::Connection::IConnectionManager>& Connection() const {
    return _connection;
  }

  // Connects when the session is not joined and the game is online; otherwise does nothing.
  void Connect();
  std::shared_ptr<Lanternfold::WAMP::Caller::CallRequest> Call(const WebSocketCallRequest& callRequest);
  std::shared_ptr<Lanternfold::WAMP::Publisher::PublishRequest> Publish(
      const WebSocketCallRequest& callRequest);

 private:
  void OnIgnored() {}
  void OnIgnoredServices(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>&) {}
  void OnIgnoredNotification(int32_t, const std::string&,
                             const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>&) {}
  void OnError(const Lanternfold::Base::Error& err);
  void OnJoined();
  void OnRPCError(const Lanternfold::Base::Error& err);
  template <class F>
  void EachListener(F&& f);

  std::shared_ptr<Lanternfold::Connection::IConnectionManager> _connection;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
  // The connection error last logged, while the session stays lost: the reconnection retries
  // every second, and the log tells each change of state once, not each try.
  std::optional<Lanternfold::Base::Error> _lostWith;
  int _failedAttempts = 0;
};
