#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/network/Redaction.hpp"
#include "platform/engyn/core/Text.hpp"

namespace {

using Lanternfold::Network::Redaction;

TEST(RedactionTest, SecretValuesAreMaskedWhereverTheyStand) {
  struct Case {
    const char* what;
    std::string text;
    std::string masked;
    std::vector<std::string> secrets;
  };
  const std::vector<Case> cases = {
      {"session id in the middle of a URL",
       "https://api.test/v3/1/2/packet?session_id=abc123&v=7",
       "https://api.test/v3/1/2/packet?session_id=***&v=7",
       {"abc123"}},
      {"session id at the end",
       "https://api.test/q?v=7&session_id=abc123",
       "https://api.test/q?v=7&session_id=***",
       {"abc123"}},
      {"a form body",
       "user_id=5&security_token=0f9e-77aa&device=x",
       "user_id=5&security_token=***&device=x",
       {"0f9e-77aa"}},
      {"a JSON text",
       "{\"fb_access_token\": \"EAAB\\\"x\", \"name\":\"Ann\", \"privilegedToken\":12345}",
       "{\"fb_access_token\": \"***\", \"name\":\"Ann\", \"privilegedToken\":***}",
       {"EAAB", "12345"}},
      {"percent escapes in the value",
       "a=1&privileged_session_token=%2Fx%26y%3D&b=2",
       "a=1&privileged_session_token=***&b=2",
       {"%2Fx", "y%3D"}},
      {"an escaped key", "session%5Fid=abc123", "session%5Fid=***", {"abc123"}},
      {"a bracketed key", "user[security_token]=abc123&x[]=1", "user[security_token]=***&x[]=1", {"abc123"}},
      {"letter case", "SESSION_ID=abc123", "SESSION_ID=***", {"abc123"}},
      {"JSON inside a string",
       "{\\\"session_id\\\":\\\"abc123\\\"}",
       "{\\\"session_id\\\":\\\"***\\\"}",
       {"abc123"}},
      {"a header line", "Accept: */*\nlogin_token: abc123\n", "Accept: */*\nlogin_token: ***\n", {"abc123"}},
      {"nothing secret",
       "https://api.test/q?token=1&session=2&tokens_x=3",
       "https://api.test/q?token=1&session=2&tokens_x=3",
       {}},
      {"a key without a value", "session_id", "session_id", {}},
      {"an unterminated value", "{\"session_id\":\"abc123", "{\"session_id\":\"***", {"abc123"}},
  };
  for (const auto& c : cases) {
    const std::string masked = Redaction::Redact(c.text);
    EXPECT_EQ(masked, c.masked) << c.what;
    for (const auto& secret : c.secrets) EXPECT_EQ(masked.find(secret), std::string::npos) << c.what;
  }
  EXPECT_EQ(Redaction::BodyText(0), "[0 bytes]");
  EXPECT_EQ(Redaction::BodyText(1234), "[1234 bytes]");
}

TEST(RedactionTest, RedactedThenCutForAMessage) {
  const std::string url = "https://api.test/" + std::string(80, 'p') + "?session_id=abc123";
  const std::string logged = Engyn::LoggedText(Redaction::Redact(url));
  EXPECT_EQ(logged.find("abc123"), std::string::npos);
  EXPECT_LT(logged.size(), url.size());
}

}  // namespace
