/*
 * Checks keys that carry parameters, resolved through a manager, and the decoding of backslash
 * escapes in texts. A key is put together by chained calls and stores no translated text; Localize
 * looks everything up in the current table, so the same key follows a change of language. The
 * escape tests need neither a manager nor files.
 */
#include <gtest/gtest.h>

#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/locale/TextUnescape.hpp"
#include "framework/locale/tests/LocaleFixture.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace LocaleTest {
namespace {

using Locale::LocalizeTextKey;
using Locale::TextUnescape;

class TextKeyTest : public LocaleFixture {
 protected:
  void SetUp() override {
    LocaleFixture::SetUp();
    Ship("en",
         R"([{"pair":"{0} x{1}"},{"a":"Alpha"},{"one":"got {0}"},{"nested":"[{0}]"},{"plain":"Plain"}])");
    Ship("de", R"([{"one":"bekam {0}"}])");
    // Made last, because making the manager loads the English table shipped just above.
    manager = MakeManager();
  }
  std::shared_ptr<LocalizationManager> manager;
};

// A parameter added as a key is looked up, one added as a text or value is not: with "one",
// AddParamKey("a") gives "got Alpha" and AddParamText("a") gives "got a".
TEST_F(TextKeyTest, KeysLiteralsAndFormats) {
  struct Case {
    const char* name;
    LocalizeTextKey key;
    std::string expected;
  };
  // Parameters are resolved from the inside out: a gives "Alpha", nested makes it "[Alpha]" and
  // one makes it "got [Alpha]". A parameter's own format is applied before it is inserted, so 1500
  // with "+{0}" arrives as "+1500". A missing key serves as the format itself.
  const std::vector<Case> cases = {
      {"key and literal parameters", LocalizeTextKey("pair").AddParamKey("a").AddParamValue(5), "Alpha x5"},
      {"literal with a format", LocalizeTextKey("one").AddParamValue(1500, "+{0}"), "got +1500"},
      {"literal without a format", LocalizeTextKey("one").AddParamValue(1500), "got 1500"},
      {"negative integer", LocalizeTextKey("one").AddParamValue(-42), "got -42"},
      {"text value", LocalizeTextKey("one").AddParamValue(std::string("bob")), "got bob"},
      {"a parameter that is no key", LocalizeTextKey("one").AddParamKey("nokey"), "got nokey"},
      {"literal text parameter", LocalizeTextKey("one").AddParamText("a"), "got a"},
      {"nested parameters", LocalizeTextKey("one").AddParam(LocalizeTextKey("nested").AddParamKey("a")),
       "got [Alpha]"},
      {"missing key shows itself", LocalizeTextKey("missing"), "missing"},
      {"missing key with parameters", LocalizeTextKey("missing {0}").AddParamValue(3), "missing 3"},
      {"empty key", LocalizeTextKey(""), ""},
      {"bare literal", LocalizeTextKey("as is", false), "as is"},
      {"bare literal with format", LocalizeTextKey("7", false, "<{0}>"), "<7>"},
      {"parameters cleared", LocalizeTextKey("plain").AddParamValue(1).ClearParams(), "Plain"},
  };
  for (auto c : cases) EXPECT_EQ(c.key.Localize(manager), c.expected) << c.name;
}

TEST_F(TextKeyTest, FollowsTheLoadedLanguageAndFailsOnMissingArguments) {
  LocalizeTextKey key("one");
  key.AddParamValue(2);
  EXPECT_EQ(key.Localize(manager), "got 2");
  // The English text wants two arguments and gets one; that throws and does not leave {1} in the
  // result.
  EXPECT_THROW(LocalizeTextKey("pair").AddParamValue(1).Localize(manager), Engyn::FormatError);
  manager->SetCurrentLanguage("de");
  EXPECT_EQ(key.Localize(manager), "bekam 2");
  EXPECT_EQ(LocalizeTextKey("pair").Localize(nullptr), "pair");  // no manager: the key unchanged
}

// Malformed escapes do not stop the work: they are copied as they stand, the flag is set, and
// valid escapes in the same text are still resolved.
TEST(TextUnescapeTest, EscapeTable) {
  struct Case {
    std::string in;
    std::string out;
    bool malformed;
  };
  // An octal escape takes at most three digits: \0603 is octal 060, the character 0, followed by a
  // plain 3. \cA to \cz count letters from 1 to 26 in either case. A surrogate pair joins into one
  // character of four UTF-8 bytes.
  const std::vector<Case> cases = {
      {"plain text", "plain text", false},
      {"a\\nb\\tc\\rd", "a\nb\tc\rd", false},
      {"\\f\\v\\a\\e\\b", "\f\v\a\x1B\b", false},
      {"\\x41\\u00e9", "A\xC3\xA9", false},
      {"\\u20AC", "\xE2\x82\xAC", false},
      {"\\uD83D\\uDE00", "\xF0\x9F\x98\x80", false},
      {"\\101\\7\\0603", "A\a03", false},  // one to three octal digits
      {"\\cA\\cz", "\x01\x1A", false},
      {"\\\\ \\. \\{ \\\"", "\\ . { \"", false},
      // Copied through as they stand.
      {"C:\\Users\\joe", "C:\\Users\\joe", true},
      {"tr\\_ailing\\", "tr\\_ailing\\", true},
      {"\\x4 and \\u12", "\\x4 and \\u12", true},
      {"\\9 \\c1", "\\9 \\c1", true},
      {"ok\\n then \\q", "ok\n then \\q", true},
      {"\\\xC3\xA9", "\\\xC3\xA9", true},  // a backslash before a non-ASCII letter
  };
  for (const auto& c : cases) {
    // Set back for each row, so a true here comes from this call and not from an earlier one.
    bool malformed = false;
    EXPECT_EQ(TextUnescape::Unescape(c.in, &malformed), c.out) << c.in;
    EXPECT_EQ(malformed, c.malformed) << c.in;
  }
}

}  // namespace
}  // namespace LocaleTest
