/*
 * Checks how login services report their outcome to the game. The local login hands a stream
 * reader to the handlers on NewGameDataStream and turns their answer into success or into an
 * ErrorType with a Base::Error; a failure goes to ErrorEvent and then to the callback. The
 * scripted login keeps that order, whether it answers inside Login or later. The remaining checks
 * cover how a request's address is built from the base address, and linking that answers with an
 * error.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/login/EmptyLinkingService.hpp"
#include "framework/login/FakeLoginService.hpp"
#include "framework/login/LoginErrorsManager.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Login;

TEST(EmptyLoginServiceTest, LocalLoginHandsAnEmptyStreamAndSucceeds) {
  EmptyLoginService login;
  int handled = 0;
  // The address of a local variable is the registration key; Remove below must be given the same
  // address to take this handler off.
  login.NewGameDataStream().Add(&handled, [&](Attributes::IStreamReader& reader) {
    ++handled;
    EXPECT_FALSE(reader.Read());
    return GameDataParseResult::Success;
  });
  bool called = false;
  login.Login([&](const std::optional<Base::Error>& err) {
    called = true;
    EXPECT_FALSE(err.has_value());
  });
  // Checked straight after Login, so the local login has to run its callback before it returns.
  EXPECT_TRUE(called);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(login.Data(), nullptr);
  login.NewGameDataStream().Remove(&handled);
  // A null callback is accepted, and the count staying at 1 proves that the removed handler is no
  // longer called.
  login.Login(nullptr);
  EXPECT_EQ(handled, 1);
}

// The game's answer to the local login: the last handler decides; a failure reaches ErrorEvent
// first, then the callback, with the same type and text.
TEST(EmptyLoginServiceTest, LocalLoginAnswersOfTheGameBecomeLoginErrors) {
  struct Case {
    GameDataParseResult result;
    std::optional<ErrorType> type;  // none: the login succeeds
    const char* text;
  };
  // The cast 7 matches none of the three named results: it keeps the parse error's type but gets
  // its own text. The rollback is the row that turns into LoginRequired.
  const Case cases[] = {
      {GameDataParseResult::Success, std::nullopt, ""},
      {GameDataParseResult::ParseError, ErrorType::GameDataParse, "Could not load Game Data"},
      {GameDataParseResult::GameConfigRollback, ErrorType::LoginRequired, "GameConfig rollback detected"},
      {static_cast<GameDataParseResult>(7), ErrorType::GameDataParse, "Unknown GameData error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EmptyLoginService login;
    // Two variables give two distinct keys, so the second Add registers beside the first one.
    int owner = 0, first = 0;
    // An earlier handler's failure is overruled by the last one.
    login.NewGameDataStream().Add(&first,
                                  [](Attributes::IStreamReader&) { return GameDataParseResult::ParseError; });
    login.NewGameDataStream().Add(&owner, [&](Attributes::IStreamReader&) { return c.result; });
    std::vector<std::string> order;
    login.ErrorEvent() +=
        [&](ErrorType type, const Base::Error& err, const Attributes::AttrPtr<Attributes::Attr>& data) {
          order.push_back("event");
          // In the success row type is empty, so this stops the handler before the dereference
          // below; the "event" entry already pushed then fails the order check as well.
          ASSERT_TRUE(c.type.has_value());
          EXPECT_EQ(type, *c.type);
          EXPECT_EQ(err.Msg, c.text);
          EXPECT_EQ(data, nullptr);
        };
    login.Login([&](const std::optional<Base::Error>& err) {
      order.push_back("callback");
      EXPECT_EQ(err.has_value(), c.type.has_value());
      if (err) {
        EXPECT_EQ(err->Msg, c.text);
      }
    });
    EXPECT_EQ(order, c.type ? std::vector<std::string>({"event", "callback"})
                            : std::vector<std::string>({"callback"}));
  }
}

TEST(EmptyLoginServiceTest, BaseUrlAndRequestSetup) {
  EmptyLoginService login;
  EXPECT_FALSE(login.BaseUrl().has_value());
  Network::HttpRequest req;
  login.SetupHttpRequest(req, "packet");
  EXPECT_EQ(req.Url(), "");  // no back end: a client answers 400
  login.SetBaseUrl("https://api.test/v3");
  // The missing final slash is added to the base. The leading slashes of "//user/link" are dropped
  // when joining, so one slash remains between the two parts.
  EXPECT_EQ(login.BaseUrl().value_or(""), "https://api.test/v3/");
  login.SetupHttpRequest(req, "//user/link");
  EXPECT_EQ(req.Url(), "https://api.test/v3/user/link");
  EXPECT_EQ(req.Method(), Network::HttpRequest::MethodType::GET);  // left as it was
}

TEST(FakeLoginServiceTest, ErrorEventComesBeforeTheCallback) {
  FakeLoginService login;
  auto data = Attributes::MakeAttr<Attributes::AttrDic>();
  data->SetValue("signature", "14-475:FF");
  // The failure is used up by one login: the first Login below fails, the second succeeds.
  login.FailNext(ErrorType::Connection, Base::Error(475, "offline"), data);
  std::vector<std::string> order;
  login.ErrorEvent().Add([&](ErrorType type, const Base::Error& err,
                             const Attributes::AttrPtr<Attributes::Attr>& d) {
    order.push_back("event " + ToString(type) + " " + LoginErrorsManager::GetSignature(d) + " " + err.Msg);
  });
  auto cbk = [&](const std::optional<Base::Error>& err) { order.push_back(err ? "failed" : "ok"); };
  // Login now holds its answer until Answer() is called, which is why order is still empty after
  // it.
  login.AnswerAtOnce = false;
  login.Login(cbk);
  EXPECT_TRUE(order.empty());
  login.Answer();
  login.AnswerAtOnce = true;
  login.Login(cbk);
  EXPECT_EQ(order, (std::vector<std::string>{"event Connection 14-475:FF offline", "failed", "ok"}));
  EXPECT_EQ(login.LoginCalls, 2);
  // Null data yields an empty signature, so an error without data can be passed here too.
  EXPECT_EQ(LoginErrorsManager::GetSignature(nullptr), "");
}

TEST(EmptyLinkingServiceTest, LinksAreNotSupported) {
  EmptyLinkingService linking;
  std::optional<Base::Error> got;
  linking.LoginLinks([&](const std::optional<Base::Error>& err) { got = err; });
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->Msg, "Linking not supported");
  EXPECT_NO_THROW(linking.LoginLinks(nullptr));
  // The numeric value is pinned, so renumbering the enum fails here.
  EXPECT_EQ(static_cast<int>(ErrorType::LoginRequired), 24);
  EXPECT_EQ(ToString(ErrorType::InvalidSecurityToken), "InvalidSecurityToken");
}

}  // namespace
