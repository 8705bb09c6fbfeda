#pragma once
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "framework/network/tests/backend/AccountStore.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"

namespace Lanternfold::Network::Testing {

struct LoginRouteOptions {
  // Where the accounts are kept; a new temporary folder when empty.
  std::filesystem::path dataFolder{};
  // The "game_data" value (JSON text) of every answer.
  std::string gameData = "{}";
  // The realtime endpoints listed in "generic_data"."social".
  std::string websocketEndpoint = "ws://127.0.0.1:1/ws";
  // Seconds added to the back end's clock in "ts", so a test sees the game take the server's time.
  int64_t clockOffset = 0;
  // More members of every answer's "generic_data" (JSON text without braces, "" for none).
  std::string genericDataFields{};
};

// The back end's "user/login": an unknown id (a decimal 64-bit number) registers with the token it
// brings, a known id with another token is answered 480. Each login gets a new login id of 128
// random bits, kept with the player in the accounts file; the back end's session check takes
// only those, for their own player. Statuses, delays and drops are scripted on the back end
// (LocalBackend::Script) and come before this route.
class LoginRoute {
 public:
  // POST "offline/ping": 200 while the back end is up, 503 while a test holds it down.
  static constexpr const char* PingPath = "offline/ping";

  // Opens (or creates) the accounts; a damaged database throws, naming its file.
  LoginRoute(LocalBackend& backend, LoginRouteOptions options);

  AccountStore& Accounts() { return *_accounts; }
  const std::filesystem::path& DataFolder() const { return _options.dataFolder; }

  BackendReply Answer(const BackendRequest& request);
  // While down, the login and the ping answer 503 (the maintenance answer).
  void SetDown(bool down) { _down = down; }
  // More members of every answer's "login_data" (JSON text without braces, "" for none), asked
  // with the user id; set before the first request.
  void SetLoginDataFields(std::function<std::string(const std::string& userId)> fields) {
    _loginDataFields = std::move(fields);
  }

 private:
  LoginRouteOptions _options;
  std::shared_ptr<AccountStore> _accounts;
  std::atomic<bool> _down{false};
  std::function<std::string(const std::string&)> _loginDataFields;
};

}  // namespace Lanternfold::Network::Testing
