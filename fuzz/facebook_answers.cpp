// The Facebook service's readers of the provider's answers over any bytes: the profile, the
// friends page, a Graph query's answer and an app request's result, and the desktop client's
// profile file. The first byte picks the reader; the rest is the text. Every call answers once,
// a failed profile read keeps the user as it was, and friends never repeat an id.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "framework/sign-in/facebook/EngynFacebook.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "platform/sign-in/DevFacebookClient.hpp"
#include "platform/sign-in/FakeFacebookClient.hpp"

using namespace Lanternfold;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  QuietLog::Install();
  const uint8_t mode = data[0] % 5;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  if (mode == 4) {
    std::string error;
    const auto profile = Engyn::SignIn::DevFacebookClient::ParseProfile(text, error);
    FuzzCheck(profile.has_value() || !error.empty(), "a refused profile says why");
    if (profile) FuzzCheck(!profile->user.id.empty() && !profile->token.empty(), "a profile has an account");
    return 0;
  }
  if (mode == 3) {
    Facebook::FacebookAppRequest request;
    if (request.SetResultUrl(text)) {
      std::set<std::string> seen;
      for (const auto& id : request.To) {
        FuzzCheck(!id.empty(), "an empty recipient");
        FuzzCheck(seen.insert(id).second, "a recipient twice");
      }
    }
    return 0;
  }

  auto client = std::make_shared<Engyn::SignIn::FakeFacebookClient>();
  client->User = {"42", "Fern", true, false, "", nullptr};
  auto fb = std::make_shared<Facebook::EngynFacebook>(client);
  int answers = 0;
  auto count = [&answers](const Facebook::OptionalError&) { ++answers; };
  if (mode == 0) {
    client->AnswerNext("me", text.empty() ? " " : text);
    fb->Login(count, true);
    FuzzCheck(answers == 1, "a login answers once");
    FuzzCheck(!fb->IsConnecting(), "a login ended still connecting");
    // Only a readable user replaces the none there was.
    if (fb->User())
      FuzzCheck(answers == 1 && fb->User()->AccessToken == client->Token.Text, "a user without its token");
  } else if (mode == 1) {
    fb->Login({}, true);
    client->AnswerNext("friends", text.empty() ? " " : text);
    fb->RefreshFriends(count);
    FuzzCheck(answers == 1, "a refresh answers once");
    std::set<std::string> ids;
    for (const auto& f : fb->Friends()) FuzzCheck(ids.insert(f.UserId).second, "a friend twice");
  } else {
    client->AnswerNext("graph", text.empty() ? " " : text);
    auto query = std::make_shared<Facebook::FacebookGraphQuery>(
        "me/scores", Facebook::FacebookGraphQuery::MethodType::GET);
    fb->QueryGraph(query, [&answers](Facebook::FacebookGraphQuery& q, const Facebook::OptionalError&) {
      ++answers;
      FuzzCheck(q.Response != nullptr, "a query without a response");
    });
    FuzzCheck(answers == 1, "a query answers once");
  }
  return 0;
}
