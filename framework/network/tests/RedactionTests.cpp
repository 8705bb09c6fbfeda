/*
 * Checks that secrets are masked in any text on its way to a log, while the text around them stays
 * as it was. A table of exact before and after pairs fixes the format of the masking. A randomized
 * test then plants one known secret in noise, through the helpers shared with the fuzz target, and
 * asks only that it be gone. The last test joins redaction to the shortening of long messages.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "framework/network/Redaction.hpp"
#include "framework/network/tests/RedactionProperty.hpp"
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
  // Where a value ends depends on how its key was written. After a plain key, the %26 in AB%26CD
  // belongs to the value and is masked with it; after a key joined to its value by %3D, a %26 ends
  // the value and is kept. Quotes work the same way: a value opened by a quote with one backslash
  // runs past a quote with three and stops at the next one with one.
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
      {"a URL percent-encoded inside another parameter",
       "https://a.test/r?next=https%3A%2F%2Fapi.test%2Fq%3Fsession_id%3DSECRET%26v%3D7&x=1",
       "https://a.test/r?next=https%3A%2F%2Fapi.test%2Fq%3Fsession_id%3D***%26v%3D7&x=1",
       {"SECRET"}},
      {"a URL encoded twice",
       "next=a%253Fsecurity_token%253DSECRET%2526b",
       "next=a%253Fsecurity_token%253D***%2526b",
       {"SECRET"}},
      {"lower-case escapes", "next=q%3fsession_id%3dSECRET", "next=q%3fsession_id%3d***", {"SECRET"}},
      {"JSON escaped twice",
       "{\"log\":\"{\\\\\\\"session_id\\\\\\\":\\\\\\\"SECRET\\\\\\\"}\"}",
       "{\"log\":\"{\\\\\\\"session_id\\\\\\\":\\\\\\\"***\\\\\\\"}\"}",
       {"SECRET"}},
      {"an escaped quote inside an escaped value",
       "{\\\"session_id\\\":\\\"SEC\\\\\\\"RET\\\",\\\"n\\\":1}",
       "{\\\"session_id\\\":\\\"***\\\",\\\"n\\\":1}",
       {"SEC", "RET"}},
      {"JSON percent-encoded in a query",
       "q=%7B%22session_id%22%3A%22SECRET%22%7D",
       "q=%7B%22session_id%22%3A%22***%22%7D",
       {"SECRET"}},
      {"escaped JSON percent-encoded",
       "q=%5C%22session_id%5C%22%3A%5C%22SECRET%5C%22",
       "q=%5C%22session_id%5C%22%3A%5C%22***%5C%22",
       {"SECRET"}},
      {"a secret key inside another secret's value",
       "session_id=\"x session_id=SECRET",
       "session_id=\"***",
       {"SECRET"}},
      {"a value's own percent escapes do not end it",
       "a=1&session_id=AB%26CD&b=2",
       "a=1&session_id=***&b=2",
       {"AB", "CD"}},
      {"an authorization header line",
       "PUT /x Authorization: Bearer eyJh.eyJz.c2ln done",
       "PUT /x Authorization: Bearer *** done",
       {"eyJh.eyJz.c2ln"}},
      {"another scheme, in JSON",
       "{\"authorization\":\"token gh_SECRET\",\"n\":1}",
       "{\"authorization\":\"token ***\",\"n\":1}",
       {"gh_SECRET"}},
      {"an authorization value without a scheme",
       "Authorization=SECRET&b=2",
       "Authorization=***&b=2",
       {"SECRET"}},
      {"a bearer credential on its own",
       "sent with bearer a.b.SECRET, then",
       "sent with bearer ***, then",
       {"SECRET"}},
  };
  for (const auto& c : cases) {
    const std::string masked = Redaction::Redact(c.text);
    EXPECT_EQ(masked, c.masked) << c.what;
    // Checked apart from the exact text, so a row whose expected text itself still held a secret
    // would fail too. Rows that must stay unchanged list no secrets.
    for (const auto& secret : c.secrets) EXPECT_EQ(masked.find(secret), std::string::npos) << c.what;
  }
  // Only the size goes in, so a body described this way cannot leak its content.
  EXPECT_EQ(Redaction::BodyText(0), "[0 bytes]");
  EXPECT_EQ(Redaction::BodyText(1234), "[1234 bytes]");
}

// A secret planted anywhere in random text, in every form, never survives (the fuzz target
// "redaction" keeps the same property over any input).
TEST(RedactionTest, APlantedSecretNeverSurvives) {
  // The seed is fixed and the standard defines this generator's output, so a failing round comes
  // back on the next run.
  std::mt19937 random(20261230);
  // Mostly the characters the rule reads, so the sides try to confuse it.
  const std::string alphabet = "\"\\%&=:{}[]', ?;#\nab_xyz2F5C3D7B";
  for (int round = 0; round < 20000; ++round) {
    auto side = [&] {
      // Between 0 and 23 characters, so the pair also gets tested with nothing before or after it
      // but the separator.
      std::string s(random() % 24, ' ');
      // The alphabet has no capital Z, with which the planted secret begins, so a side can never
      // spell the secret, and Survives never returns early on that account.
      for (char& c : s) c = alphabet[random() % alphabet.size()];
      return s;
    };
    const std::string before = side(), after = side();
    // Whole random bytes will do, because the helpers reduce each one by modulo to a valid choice.
    const auto form = static_cast<uint8_t>(random()), key = static_cast<uint8_t>(random()),
               separator = static_cast<uint8_t>(random());
    ASSERT_FALSE(RedactionProperty::Survives(before, after, form, key, separator))
        << RedactionProperty::Text(before, after, form, key, separator);
  }
  // Eighteen covers each combination once: six ways to write the pair times zero, one or two
  // rounds of percent-encoding. Form 17, for example, is 17 % 6 = 5, JSON escaped three times, and
  // 17 / 6 = 2, encoded twice. Here the pair is the whole text, with no separators around it.
  for (int form = 0; form < 18; ++form)
    EXPECT_EQ(Redaction::Redact(RedactionProperty::Planted(static_cast<uint8_t>(form), 0))
                  .find(RedactionProperty::Secret),
              std::string::npos)
        << RedactionProperty::Planted(static_cast<uint8_t>(form), 0);
}

TEST(RedactionTest, RedactedThenCutForAMessage) {
  const std::string url = "https://api.test/" + std::string(80, 'p') + "?session_id=abc123";
  // Redaction comes first because it needs the whole key and value to recognize a secret; a cut
  // made earlier could split the pair. The 80 filler characters make the URL 115 long.
  const std::string logged = Engyn::LoggedText(Redaction::Redact(url));
  EXPECT_EQ(logged.find("abc123"), std::string::npos);
  EXPECT_LT(logged.size(), url.size());
}

}  // namespace
