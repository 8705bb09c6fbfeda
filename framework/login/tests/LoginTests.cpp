#include <gtest/gtest.h>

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
  EXPECT_TRUE(called);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(login.Data(), nullptr);
  login.NewGameDataStream().Remove(&handled);
  login.Login(nullptr);
  EXPECT_EQ(handled, 1);
}

TEST(EmptyLoginServiceTest, BaseUrlAndRequestSetup) {
  EmptyLoginService login;
  EXPECT_FALSE(login.BaseUrl().has_value());
  Network::HttpRequest req;
  login.SetupHttpRequest(req, "packet");
  EXPECT_EQ(req.Url(), "");  // no back end: a client answers 400
  login.SetBaseUrl("https://api.test/v3");
  EXPECT_EQ(login.BaseUrl().value_or(""), "https://api.test/v3/");
  login.SetupHttpRequest(req, "//user/link");
  EXPECT_EQ(req.Url(), "https://api.test/v3/user/link");
  EXPECT_EQ(req.Method(), Network::HttpRequest::MethodType::GET);  // left as it was
}

TEST(FakeLoginServiceTest, ErrorEventComesBeforeTheCallback) {
  FakeLoginService login;
  auto data = Attributes::MakeAttr<Attributes::AttrDic>();
  data->SetValue("signature", "14-475:FF");
  login.FailNext(ErrorType::Connection, Base::Error(475, "offline"), data);
  std::vector<std::string> order;
  login.ErrorEvent().Add([&](ErrorType type, const Base::Error& err,
                             const Attributes::AttrPtr<Attributes::Attr>& d) {
    order.push_back("event " + ToString(type) + " " + LoginErrorsManager::GetSignature(d) + " " + err.Msg);
  });
  auto cbk = [&](const std::optional<Base::Error>& err) { order.push_back(err ? "failed" : "ok"); };
  login.AnswerAtOnce = false;
  login.Login(cbk);
  EXPECT_TRUE(order.empty());
  login.Answer();
  login.AnswerAtOnce = true;
  login.Login(cbk);
  EXPECT_EQ(order, (std::vector<std::string>{"event Connection 14-475:FF offline", "failed", "ok"}));
  EXPECT_EQ(login.LoginCalls, 2);
  EXPECT_EQ(LoginErrorsManager::GetSignature(nullptr), "");
}

TEST(EmptyLinkingServiceTest, LinksAreNotSupported) {
  EmptyLinkingService linking;
  std::optional<Base::Error> got;
  linking.LoginLinks([&](const std::optional<Base::Error>& err) { got = err; });
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->Msg, "Linking not supported");
  EXPECT_NO_THROW(linking.LoginLinks(nullptr));
  EXPECT_EQ(static_cast<int>(ErrorType::LoginRequired), 24);
  EXPECT_EQ(ToString(ErrorType::InvalidSecurityToken), "InvalidSecurityToken");
}

}  // namespace
