/*
 * Serves the login of a test back end and hands out the session ids its other routes are checked
 * against. Constructing a LoginRoute opens the account store, ties the back end's session check to
 * it and adds the login and ping routes. A login is validated, registered or matched in the store,
 * given a new session id and answered with JSON text joined piece by piece. Later requests carry
 * that id, and the check looks up its owner in the same store. Both routes capture `this`, so the
 * object must stay alive until the back end has stopped.
 */
#include "framework/network/tests/backend/LoginRoute.hpp"

#include <sys/random.h>

#include <charconv>
#include <chrono>
#include <exception>
#include <random>
#include <stdexcept>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

namespace Lanternfold::Network::Testing {

namespace {

std::filesystem::path TemporaryFolder() {
  // Two random numbers in the name keep runs at the same time from sharing an accounts file.
  std::random_device random;
  auto folder = std::filesystem::temp_directory_path() /
                ("local-backend-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(folder);
  return folder;
}

// The game data with the player's saved state ("sync" under "data") as its "user", when one
// was stored: what a later login of the same player resumes from.
std::string WithSavedPlayer(const std::string& gameData, const std::optional<std::string>& saved) {
  if (!saved) return gameData;
  try {
    auto data = Attributes::JsonAttrParser().ParseString(gameData)->AsDic();
    // Only "user" is replaced: {"a":1,"user":{}} with {"gold":5} saved gives
    // {"a":1,"user":{"gold":5}}.
    data->Set("user", Attributes::JsonAttrParser().ParseString(*saved));
    return Attributes::JsonAttrSerializer().SerializeString(data);
  } catch (const std::exception&) {
    // Text that does not parse leaves the login with the plain game data rather than failing it.
    return gameData;
  }
}

// An unpredictable login id: 128 bits from the system's random source.
std::string NewSessionId() {
  unsigned char bytes[16];
  size_t got = 0;
  while (got < sizeof bytes) {
    // getrandom may give fewer bytes than asked, so the next call goes on at the first unfilled
    // byte.
    const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) throw std::runtime_error("no random bytes for a login id");
    got += static_cast<size_t>(n);
  }
  static constexpr char Hex[] = "0123456789abcdef";
  std::string id = "local-";
  for (unsigned char b : bytes) {
    // High half first, so 0xa7 becomes "a7" and the id has 6 + 32 = 38 characters.
    id += Hex[b >> 4];
    id += Hex[b & 15];
  }
  return id;
}

// A player id as the game sends it: a decimal 64-bit number above 0, without leading zeros.
bool IsPlayerId(const std::string& text) {
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first non-digit and reports overflow in `ec`: the end test refuses
  // "12x", the round trip refuses "007".
  return ec == std::errc() && end == text.data() + text.size() && value != 0 && std::to_string(value) == text;
}

}  // namespace

LoginRoute::LoginRoute(LocalBackend& backend, LoginRouteOptions options) : _options(std::move(options)) {
  if (_options.dataFolder.empty()) _options.dataFolder = TemporaryFolder();
  std::filesystem::create_directories(_options.dataFolder);
  _accounts = std::make_shared<AccountStore>(_options.dataFolder / AccountStore::FileName);
  // Every route that needs a session takes only a login id issued to the path's player.
  backend.SetSessionCheck([accounts = _accounts](const std::string& session, const std::string& userId) {
    const std::optional<std::string> owner = accounts->SessionUser(session);
    return owner && *owner == userId;
  });
  backend.AddRoute(LocalBackend::LoginPath,
                   [this](const BackendRequest& request) { return Answer(request); });
  backend.AddRoute(PingPath, [this](const BackendRequest&) {
    return _down ? LocalBackend::JsonReply(503, R"({"error":{"code":503,"msg":"down"}})")
                 : LocalBackend::JsonReply(200, "{}");
  });
}

BackendReply LoginRoute::Answer(const BackendRequest& request) {
  if (_down) return LocalBackend::JsonReply(503, R"({"error":{"code":503,"msg":"under maintenance"}})");
  const auto token = request.form.find("security_token");
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // Tested before Login, which would register an unknown id with whatever token came.
  if (!IsPlayerId(request.userId) || token == request.form.end() || token->second.empty())
    return LocalBackend::JsonReply(400, R"({"error":{"code":400,"msg":"a user id and a token are needed"}})");
  if (_accounts->Login(request.userId, token->second, now) == AccountStore::Outcome::WrongToken)
    return LocalBackend::JsonReply(480,
                                   R"({"error":{"code":480,"msg":"the token does not match the user"}})");
  const auto account = _accounts->Find(request.userId);
  const std::string session = NewSessionId();
  _accounts->AddSession(session, request.userId, now);
  // `clockOffset` moves "ts" only: at 1000 with an offset of 3600 it reads 4600, while the session
  // is added with 1000.
  std::string body = R"({"generic_data":{"ts":)" + std::to_string(now + _options.clockOffset) +
                     R"(,"social":{"websocket_endpoints":[)" +
                     LocalBackend::JsonQuoted(_options.websocketEndpoint) + "]}";
  if (!_options.genericDataFields.empty()) body += "," + _options.genericDataFields;
  body += "}";
  body +=
      R"(,"game_data":)" + WithSavedPlayer(_options.gameData, _accounts->StoredValue(request.userId, "data"));
  body += R"(,"login_data":{"user_id":)" + LocalBackend::JsonQuoted(request.userId) + R"(,"session_id":)" +
          LocalBackend::JsonQuoted(session) + R"(,"registration_date":)" +
          std::to_string(account ? account->registered : now);
  if (_loginDataFields)
    if (std::string more = _loginDataFields(request.userId); !more.empty()) body += "," + more;
  // Closes "login_data" and then the whole answer; "generic_data" was closed before "game_data".
  body += "}}";
  return LocalBackend::JsonReply(200, std::move(body));
}

}  // namespace Lanternfold::Network::Testing
