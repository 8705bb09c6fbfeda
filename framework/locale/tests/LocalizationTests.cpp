/*
 * Checks the rules for looking up a text and the reader that fills a table from JSON. Tables are
 * built in memory and the reader is given strings, so no files are needed. The reader stores
 * entries as it goes and throws at the first bad one, which leaves the earlier entries in the
 * table. A caller that wants all or nothing therefore has to read into a table of its own first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/base/Error.hpp"
#include "framework/locale/Localization.hpp"
#include "framework/locale/LocalizationFileReader.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold::Locale;
using Lanternfold::Base::Error;

// Entries go in through Set in the given order, so a repeated key would keep its last text. The
// language shows only in the output with keys switched on.
Localization Table(std::initializer_list<std::pair<const char*, const char*>> entries,
                   const char* lang = "es") {
  Localization t;
  t.SetLanguage(lang);
  for (const auto& [k, v] : entries) t.Set(k, v);
  return t;
}

TEST(LocalizationTest, LookupDefaultsAndShowKeys) {
  Localization t = Table({{"play", "Jugar"}, {"empty", ""}});
  EXPECT_EQ(t.Get("play"), "Jugar");
  EXPECT_EQ(t.Get("play", "Play"), "Jugar");
  EXPECT_EQ(t.Get("empty", "x"), "");  // a present key wins even with an empty text
  EXPECT_EQ(t.Get("missing", "Default"), "Default");
  EXPECT_EQ(t.Get("missing"), "missing");
  EXPECT_EQ(t.Get("PLAY"), "PLAY");  // keys compare exactly
  // With keys shown, the table's texts and the caller's default are both passed over: the answer
  // is the language and then the key in angle brackets, found or not.
  t.SetShowKeys(true);
  EXPECT_EQ(t.Get("play"), "es<play>");
  EXPECT_EQ(t.Get("missing", "Default"), "es<missing>");
  EXPECT_EQ(t.ToString(), "Lanternfold.Locale.Localization (2 elements)");
}

// The order is the translation of ClientLocalize, then ClientMsg, then the caller's default.
// ClientMsg counts only when a key is set, and the error's own message "boom" is never shown.
TEST(LocalizationTest, ErrorTexts) {
  Localization t = Table({{"err.key", "Translated"}});
  Error withKey(5, "boom");
  withKey.ClientLocalize = "err.key";
  Error missingKey(5, "boom");
  missingKey.ClientLocalize = "err.other";
  missingKey.ClientMsg = "Client text";
  Error noKey(5, "boom");
  noKey.ClientMsg = "ignored without a key";
  // Its key has a translation, so the default expected below shows that the check for an empty
  // error comes before the lookup.
  Error empty;
  empty.ClientLocalize = "err.key";
  EXPECT_EQ(t.Get(&withKey, "dflt"), "Translated");
  EXPECT_EQ(t.Get(&missingKey, "dflt"), "Client text");
  missingKey.ClientMsg = "";
  EXPECT_EQ(t.Get(&missingKey, "dflt"), "dflt");
  EXPECT_EQ(t.Get(&noKey, "dflt"), "dflt");
  EXPECT_EQ(t.Get(&empty, "dflt"), "dflt");  // code 0 and no message is no error
  // The cast gives the null the type of an error pointer, so the call reaches the overload for
  // errors.
  EXPECT_EQ(t.Get(static_cast<const Error*>(nullptr), "dflt"), "dflt");
}

TEST(LocalizationTest, ParametersAndLocalizedParameters) {
  // Doubled braces stand for one literal brace, so "{{{0}}}" is an opening brace, argument 0 and a
  // closing brace: 7 gives "{7}".
  Localization t = Table({{"greet", "{0} x{1}"}, {"a", "Alpha"}, {"braces", "{{{0}}}"}, {"two", "{0}{1}"}});
  EXPECT_EQ(t.GetWithParams("greet", "n", 5), "n x5");
  EXPECT_EQ(t.GetWithParams("braces", 7), "{7}");
  EXPECT_THROW(t.GetWithParams("two", 1), Engyn::FormatError);  // past the arguments
  // Each argument is looked up as a key and stays as it is when there is none, so the empty text
  // adds nothing and "{0}{1}" gives "x".
  std::vector<std::string> args = {"", "x"};
  EXPECT_EQ(t.GetWithLocalizedParams("two", args), "x");
  args = {"a", "not a key"};
  EXPECT_EQ(t.GetWithLocalizedParams("greet", args), "Alpha xnot a key");
  // A caller that uses the vector again passes the translated texts, so "Alpha" would then be
  // looked up as a key.
  EXPECT_EQ(args, (std::vector<std::string>{"Alpha", "not a key"}));  // changed in place
}

TEST(LocalizationTest, AddCopiesOverAndRepeatedSetKeepsLast) {
  Localization a = Table({{"k1", "a1"}, {"k2", "a2"}});
  Localization b = Table({{"k2", "b2"}, {"k3", "b3"}});
  a.Add(b);
  EXPECT_EQ(a.Get("k1"), "a1");
  EXPECT_EQ(a.Get("k2"), "b2");
  EXPECT_EQ(a.Get("k3"), "b3");
  a.Set("k1", "again");
  EXPECT_EQ(a.Get("k1"), "again");
  // The two tables share k2, which makes three keys out of four entries, and setting k1 again
  // replaces its text without adding one.
  EXPECT_EQ(a.Strings().size(), 3u);
}

TEST(LocalizationFileReaderTest, FormatTable) {
  struct Case {
    const char* name;
    std::string json;
    const char* error;  // nullptr: reads
    std::vector<std::pair<std::string, std::string>> entries;
  };
  // Escapes are resolved twice, first by JSON and then in the text itself. A doubled backslash
  // before n becomes backslash-n in the first step and a line break in the second, just like a
  // plain JSON \n. An array may stay open after a complete element, but an element may not.
  const std::vector<Case> cases = {
      {"empty array", "[]", nullptr, {}},
      {"two entries", R"([{"a":"A"},{"b":"B"}])", nullptr, {{"a", "A"}, {"b", "B"}}},
      {"repeated key keeps the last", R"([{"a":"1"},{"a":"2"}])", nullptr, {{"a", "2"}}},
      {"byte-order mark and white space", "\xEF\xBB\xBF [ {\"a\" : \"A\"} ]\n", nullptr, {{"a", "A"}}},
      {"open array after an element", R"([{"a":"A"},{"b":"B"})", nullptr, {{"a", "A"}, {"b", "B"}}},
      {"nothing after the closing bracket is read", R"([{"a":"A"}] garbage)", nullptr, {{"a", "A"}}},
      {"escapes", R"([{"a":"x\\ny\nz\\tw"}])", nullptr, {{"a", "x\ny\nz\tw"}}},
      {"unicode escape", R"([{"a":"\u00e9"}])", nullptr, {{"a", "\xC3\xA9"}}},
      {"empty file", "", LocalizationFileReader::ExpectedArrayMessage, {}},
      {"object", R"({"a":"A"})", LocalizationFileReader::ExpectedArrayMessage, {}},
      {"an error page", "<html><body>502</body></html>", LocalizationFileReader::ExpectedArrayMessage, {}},
      {"two members", R"([{"a":"A","b":"B"}])", LocalizationFileReader::UnexpectedTokenMessage, {}},
      {"number value", R"([{"a":1}])", LocalizationFileReader::UnexpectedTokenMessage, {}},
      {"null value", R"([{"a":null}])", LocalizationFileReader::UnexpectedTokenMessage, {}},
      {"bare string element", R"(["a"])", LocalizationFileReader::UnexpectedTokenMessage, {}},
      {"truncated inside an element keeps what came before",
       R"([{"a":"A"},{"b":"B)",
       LocalizationFileReader::UnexpectedTokenMessage,
       {{"a", "A"}}},
      {"open element at the end",
       R"([{"a":"A"},{"b")",
       LocalizationFileReader::UnexpectedTokenMessage,
       {{"a", "A"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Localization t;
    if (c.error) {
      try {
        LocalizationFileReader::ReadText(c.json, t);
        // Without this a reader that accepts a bad text would pass, as the message is compared
        // only in the handler.
        ADD_FAILURE() << "no failure";
      } catch (const Engyn::FormatError& e) {
        EXPECT_STREQ(e.what(), c.error);
      }
    } else {
      EXPECT_NO_THROW(LocalizationFileReader::ReadText(c.json, t));
    }
    // Checked after a failure as well, so the entries kept from before the break are part of the
    // contract.
    EXPECT_EQ(t.Strings().size(), c.entries.size());
    // The default tells an absent key from a text that happens to equal its key.
    for (const auto& [k, v] : c.entries) EXPECT_EQ(t.Get(k, "<missing>"), v) << k;
  }
}

}  // namespace
