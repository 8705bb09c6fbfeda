// The legal agreement over any answer: the first byte picks the status (200..399 or not), the
// rest is the body, also read as login data. Nothing throws; the agreement is accepted exactly
// when the status is a success and the body a JSON dictionary, and only then stops being shown.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/login/EmptyLoginService.hpp"
#include "framework/login/LocalUser.hpp"
#include "framework/login/UserAgreementService.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeUserService.hpp"
#include "fuzz/FuzzCheck.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold;
  if (size == 0) return 0;
  const int status = 150 + data[0] * 2;  // 150..660
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  bool isDictionary = false;
  Attributes::AttrPtr<Attributes::Attr> parsed;
  try {
    parsed = Attributes::JsonAttrParser().ParseString(body);
    isDictionary = !body.empty() && parsed && parsed->IsDic();
  } catch (const std::exception&) {
    parsed = nullptr;
  }
  auto users = std::make_shared<Login::FakeUserService>(7);
  users->Local = std::make_shared<Login::LocalUser>();
  auto http = std::make_shared<Network::FakeHttpClient>();
  http->On("https://moss.test/", status, body);
  auto endpoint = std::make_shared<Login::EmptyLoginService>(std::string("https://moss.test/api/v3"));
  Login::UserAgreementService service(endpoint, users, nullptr, http, nullptr);
  service.LoadUserData(parsed);
  service.LoadUserData(Attributes::JsonAttrParser().ParseString(R"({"legal_agreement":{"display":true}})"));
  int answers = 0;
  bool accepted = false;
  service.AcceptUserAgreement(18, [&](bool ok) {
    ++answers;
    accepted = ok;
  });
  FuzzCheck(answers == 1, "the accept was not answered once");
  const bool expected = status >= 200 && status <= 399 && isDictionary;
  FuzzCheck(accepted == expected, "the answer was taken wrongly");
  FuzzCheck(service.ShouldDisplayPopup() == !accepted, "the agreement's state does not follow the answer");
  return 0;
}
