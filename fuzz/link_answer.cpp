// The answers of "user/link" and "user/link/confirm" through the whole linking service: the first
// byte picks the link answer's status, the second the player's decision and the confirm answer's
// status, the rest is both bodies. Nothing throws; a raised confirmation carries a bounded token
// and never the provider's access token; the player changes only with a restart.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app-events/FakeRestarter.hpp"
#include "framework/login/FakeLink.hpp"
#include "framework/login/LinkingService.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "fuzz/FuzzCheck.hpp"

// Feeds one body to the static readers by themselves, then to a whole link attempt. The login,
// linking and error objects share one user store, and one fake client answers the requests, so a
// single handler supplies the answers while the two event handlers check what is raised. All of it
// must be wired before Connect, because the checks after that call have no waiting step and see
// only what has happened by its return.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold;
  using namespace Lanternfold::Login;
  if (size < 2) return 0;
  // The back end's answer may hold any text; only the provider's own token must not leak.
  static const std::string secret = "secret-access";
  static const int statuses[] = {200, 264, 265, 266, 267, 400, 408, 475, 483, 484, 503};
  // The 11 is the table's length and stands again in confirmStatus, so a new status means changing
  // both. A first byte of 13 gives index 2, status 265.
  const int linkStatus = statuses[data[0] % 11];
  const auto decision = static_cast<LinkConfirmDecision>(data[1] % 3);
  // One byte carries three choices: its remainder by 3, then one bit, then a table index. For 23
  // the decision is 2, 23 / 3 % 2 is 1, so the table is used, and 23 / 6 % 11 is 3, status 266.
  const int confirmStatus = data[1] / 3 % 2 == 0 ? 200 : statuses[data[1] / 6 % 11];
  const std::string body(reinterpret_cast<const char*>(data + 2), size - 2);
  // A body that happens to spell the secret would trip the leak checks without a leak, so they are
  // waived for it.
  const bool bodyHasSecret = body.find(secret) != std::string::npos;

  // The static readers first.
  std::string token;
  Attributes::AttrPtr<Attributes::Attr> answer;
  const std::optional<std::vector<uint8_t>> bytes(std::vector<uint8_t>(body.begin(), body.end()));
  // The token's bounds are checked only when the reader returns false. The call stands outside a
  // try block, so an exception here ends the run, unlike the one below.
  if (!LinkingService::ReadConfirmAnswer(bytes, token, answer))
    FuzzCheck(!token.empty() && token.size() <= LinkingService::MaxConfirmTokenLength, "an unbounded token");
  try {
    Attributes::AttrPtr<Attributes::Attr> value;
    (void)LinkingService::ReadConfirmedUserId(bytes, value);
  } catch (const std::exception&) {
  }

  auto client = std::make_shared<Network::FakeHttpClient>();
  auto users = std::make_shared<UserService>(nullptr);
  auto local = std::make_shared<LocalUser>();
  local->Id = users->UserId();
  users->SetUser(local);
  auto login = std::make_shared<LoginService>(LoginService::LoginConfig{std::string("https://api.example/")});
  login->HttpClient = client;
  login->Users = users;
  auto errors = std::make_shared<LoginErrorsManager>(nullptr, nullptr, users);
  login->SetErrorsManager(errors);
  auto restarter = std::make_shared<AppEvents::FakeRestarter>();
  auto linking = std::make_shared<LinkingService>();
  linking->HttpClient = client;
  linking->SessionWatcher = std::make_shared<Connectivity::FakeSessionWatcher>();
  linking->Users = users;
  linking->Restarter = restarter;
  linking->SetLoginService(login);
  linking->SetErrorsManager(errors);
  const uint64_t before = users->UserId();
  client->On("https://api.example/", [&](const Network::HttpRequest& request) {
    // "user/link" also begins both longer routes, so those are picked out first and whatever
    // remains gets linkStatus.
    const bool confirm = request.Url().find("user/link/confirm") != std::string::npos;
    const bool mapping = request.Url().find("user/link/mapping") != std::string::npos;
    return Network::FakeHttpClient::MakeResponse(confirm ? confirmStatus : mapping ? 200 : linkStatus, body);
  });
  linking->ConfirmLink() +=
      [&](const std::shared_ptr<ILink>&, LinkConfirmType type, const Attributes::AttrPtr<Attributes::Attr>& d,
          const ConfirmBackLinkDelegate& cbk) {
        FuzzCheck(type != LinkConfirmType::None, "a confirmation without a type");
        FuzzCheck(bodyHasSecret || !d || d->ToString().find(secret) == std::string::npos,
                  "the access token was raised");
        cbk(decision);
      };
  errors->LinkingError() +=
      [&](ErrorType, const Base::Error&, const Attributes::AttrPtr<Attributes::Attr>& d) {
        FuzzCheck(bodyHasSecret || !d || d->ToString().find(secret) == std::string::npos,
                  "the access token was reported");
      };
  auto link = std::make_shared<FakeLink>("fuzz-id", secret);
  link->FriendIds = {"f1", "f2"};
  linking->AddLink(link);
  link->Connect();
  FuzzCheck(restarter->Restarts <= 1, "restarted twice");
  if (restarter->Restarts == 0) FuzzCheck(users->UserId() == before, "the player changed without a restart");
  linking->Dispose();
  client->Dispose();
  return 0;
}
