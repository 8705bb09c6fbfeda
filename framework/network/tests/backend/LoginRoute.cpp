#include "framework/network/tests/backend/LoginRoute.hpp"

#include <chrono>
#include <random>

namespace Lanternfold::Network::Testing {

namespace {

std::filesystem::path TemporaryFolder() {
  std::random_device random;
  auto folder = std::filesystem::temp_directory_path() /
                ("local-backend-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(folder);
  return folder;
}

// A JSON string literal of `text`.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      static constexpr char Hex[] = "0123456789abcdef";
      out += "\\u00";
      out += Hex[c >> 4];
      out += Hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

BackendReply Json(int status, std::string body) {
  BackendReply reply;
  reply.status = status;
  reply.reason = status == 200 ? "OK" : "Error";
  reply.body = std::move(body);
  reply.headers = {{"Content-Type", "application/json"}};
  return reply;
}

}  // namespace

LoginRoute::LoginRoute(LocalBackend& backend, LoginRouteOptions options) : _options(std::move(options)) {
  if (_options.dataFolder.empty()) _options.dataFolder = TemporaryFolder();
  std::filesystem::create_directories(_options.dataFolder);
  _accounts = std::make_unique<AccountStore>(_options.dataFolder / AccountStore::FileName);
  backend.AddRoute(LocalBackend::LoginPath,
                   [this](const BackendRequest& request) { return Answer(request); });
  backend.AddRoute(PingPath, [this](const BackendRequest&) {
    return _down ? Json(503, R"({"error":{"code":503,"msg":"down"}})") : Json(200, "{}");
  });
}

BackendReply LoginRoute::Answer(const BackendRequest& request) {
  if (_down) return Json(503, R"({"error":{"code":503,"msg":"under maintenance"}})");
  const auto token = request.form.find("security_token");
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  if (request.userId.empty() || request.userId.find_first_not_of("0123456789") != std::string::npos ||
      request.userId == "0" || token == request.form.end() || token->second.empty())
    return Json(400, R"({"error":{"code":400,"msg":"a user id and a token are needed"}})");
  if (_accounts->Login(request.userId, token->second, now) == AccountStore::Outcome::WrongToken)
    return Json(480, R"({"error":{"code":480,"msg":"the token does not match the user"}})");
  const auto account = _accounts->Find(request.userId);
  const std::string session = "local-" + std::to_string(++_sessions) + "-" + std::to_string(now);
  std::string body = R"({"generic_data":{"ts":)" + std::to_string(now + _options.clockOffset) +
                     R"(,"social":{"websocket_endpoints":[)" + Quoted(_options.websocketEndpoint) + "]}}";
  body += R"(,"game_data":)" + _options.gameData;
  body += R"(,"login_data":{"user_id":)" + Quoted(request.userId) + R"(,"session_id":)" + Quoted(session) +
          R"(,"registration_date":)" + std::to_string(account ? account->registered : now);
  if (_loginDataFields)
    if (std::string more = _loginDataFields(request.userId); !more.empty()) body += "," + more;
  body += "}}";
  return Json(200, std::move(body));
}

}  // namespace Lanternfold::Network::Testing
