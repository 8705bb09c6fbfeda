/*
 * Checks the string helpers against tables of inputs and expected results, from wildcard matching
 * and query strings to dates and case mapping. Wildcard matching is also compared with a slow
 * recursive reference on random short strings, and run on a pattern that would be hopeless with
 * backtracking. Most text beyond ASCII is spelled as UTF-8 byte escapes, so these tests depend on
 * bytes and not on the encoding of the source.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "framework/utils/StringBuilderExtension.hpp"
#include "framework/utils/StringUtils.hpp"
#include "framework/utils/TextCase.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using Lanternfold::Utils::StringComparison;
using Lanternfold::Utils::StringUtils;

// The matching rule written out as directly as it reads, exponential on '*'.
size_t SegmentCount(const std::string& s) {
  // One more than the number of slashes, so the empty string has one segment and "*" can match it.
  size_t n = 1;
  for (char c : s) n += c == '/';
  return n;
}
bool ReferenceGlob(std::string pattern, const std::string& value) {
  // A double star anywhere lifts the segment check for this call, and each pair shrinks to a
  // single star: "a**c" is matched as "a*c".
  if (pattern.find("**") != std::string::npos) {
    std::string reduced;
    for (size_t i = 0; i < pattern.size(); ++i) {
      reduced += pattern[i];
      if (pattern[i] == '*' && i + 1 < pattern.size() && pattern[i + 1] == '*') ++i;
    }
    pattern = reduced;
  } else if (SegmentCount(pattern) != SegmentCount(value)) {
    return false;
  }
  size_t pos = 0;
  for (; pos < pattern.size(); ++pos) {
    char c = pattern[pos];
    if (c == '*') {
      // Tries each length for the star, longest first: i starts at value.size(), where the rest is
      // empty, and ends at pos, where the star takes nothing. The recursive call compares segment
      // counts again on the rests, so "a*b**" does not match "ab/c": it shrinks to "a*b*", and the
      // rest "b*" has one segment against two in "b/c".
      for (size_t i = value.size() + 1; i-- > pos;)
        if (ReferenceGlob(pattern.substr(pos + 1), value.substr(i))) return true;
      return false;
    }
    if (pos >= value.size()) return false;
    // The casts matter because toupper is undefined for negative char values. Folding single bytes
    // is enough here, as the random alphabets are plain ASCII.
    if (c != '?' &&
        std::toupper(static_cast<unsigned char>(c)) != std::toupper(static_cast<unsigned char>(value[pos])))
      return false;
  }
  // The pattern is used up, so anything left of the value means no match, as for "" against "a".
  return pos == value.size();
}

TEST(GlobMatch, Table) {
  struct Case {
    const char* pattern;
    const char* value;
    bool match;
  };
  const std::vector<Case> cases = {
      {"*.json", "data.JSON", true},
      {"*.json", "dir/data.json", false},  // one segment against two
      {"dir/**", "dir/a/b.json", true},
      {"a?c", "ab", false},
      {"a?c", "aXc", true},
      {"??", "a", false},
      {"", "", true},
      {"", "a", false},
      {"*", "", true},
      {"a*", "a/b", false},
      {"a*/b", "ax/b", true},
      {"*/*", "a/b", true},
      {"**", "a/b/c", true},
      {"a**c", "a/b/c", true},
      {"?", "/", false},
      {"a*b*c", "aXbYc", true},
      {"a*b*c", "aXbY", false},
      {"game.*", "game.loaded", true},
      {"\xC3\xA9t\xC3\xA9*", "\xC3\x89T\xC3\x89S", true},  // case folds beyond ASCII
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringUtils::GlobMatch(c.pattern, c.value), c.match) << c.pattern << " ~ " << c.value;
  EXPECT_TRUE(StringUtils::IsWildcard("a?"));
  EXPECT_TRUE(StringUtils::IsWildcard("*"));
  EXPECT_FALSE(StringUtils::IsWildcard("abc"));
}

TEST(GlobMatch, AgreesWithTheReferenceOnRandomSmallInputs) {
  // The fixed seed makes a failing pair repeatable with the same standard library; the
  // distributions may map the generator's numbers differently in another one.
  std::mt19937 gen(20240611);
  // Few letters, shared by both alphabets, make matches likely. The A here and the B among the
  // values exercise case folding.
  const std::string patternChars = "ab*?/A";
  const std::string valueChars = "abB/";
  auto draw = [&](const std::string& alphabet, int maxLength) {
    // Both ends of the distribution are inclusive, so empty strings are drawn too.
    std::string s(std::uniform_int_distribution<int>(0, maxLength)(gen), ' ');
    for (char& c : s) c = alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(gen)];
    return s;
  };
  int matches = 0;
  for (int i = 0; i < 30000; ++i) {
    std::string pattern = draw(patternChars, 8), value = draw(valueChars, 8);
    bool expected = ReferenceGlob(pattern, value);
    matches += expected;
    // Asserts rather than expects, so the first mismatch ends the loop instead of filling the
    // output.
    ASSERT_EQ(StringUtils::GlobMatch(pattern, value), expected) << "'" << pattern << "' ~ '" << value << "'";
  }
  EXPECT_GT(matches, 500);  // the draw must exercise both outcomes
}

TEST(GlobMatch, ManyStarsDoNotBacktrack) {
  std::string pattern;
  // Forty stars over 3000 equal letters can be placed in so many ways that trying them all, as the
  // reference does, would not finish. The missing b forces the matcher to establish that none of
  // them works.
  for (int i = 0; i < 40; ++i) pattern += "*a";
  pattern += "*b";
  EXPECT_FALSE(StringUtils::GlobMatch(pattern, std::string(3000, 'a')));
  EXPECT_TRUE(StringUtils::GlobMatch(pattern, std::string(3000, 'a') + "b"));
  EXPECT_TRUE(StringUtils::GlobMatch("****x***", "abcx"));
}

TEST(StringUtils, QueryStrings) {
  std::vector<std::pair<std::string, std::string>> pairs = {{"a b", "c&d"}, {"\xC3\xA9", "x=y~"}};
  // Keys and values are escaped byte by byte, so é becomes %C3%A9; the unreserved ~ stays as it
  // is.
  EXPECT_EQ(StringUtils::DictionaryToQuery(pairs), "a%20b=c%26d&%C3%A9=x%3Dy~");
  EXPECT_EQ(StringUtils::GetJoinedUrlParams(std::vector<std::pair<std::string, std::string>>{}), "");

  std::map<std::string, std::string> expected = {{"a", "4"}, {"b", ""}, {"c", "2"}};
  // The later a wins, b without an equals sign gets an empty value, the empty piece between the
  // two ampersands is dropped, and of "2=3" only the part before the second equals sign is kept.
  EXPECT_EQ(StringUtils::QueryToDictionary("a=1&b&c=2=3&&a=4"), expected);
  expected = {{"k y", "1+1"}, {"bad", "%4"}, {"\xC3\xA9", "%zz"}};
  // A plus sign is not turned into a space, and escapes that are cut short or not hexadecimal stay
  // as text.
  EXPECT_EQ(StringUtils::QueryToDictionary("k%20y=1+1&bad=%4&%C3%A9=%zz"), expected);
  EXPECT_TRUE(StringUtils::QueryToDictionary("").empty());
}

TEST(StringUtils, UrisPrefixesAndSuffixes) {
  // Exactly one slash ends up at the joint, however many the two parts bring.
  EXPECT_EQ(StringUtils::CombineUri("http://h/api", "//v1/x"), "http://h/api/v1/x");
  EXPECT_EQ(StringUtils::CombineUri("http://h/", "x"), "http://h/x");
  EXPECT_EQ(StringUtils::FixBaseUri("a"), "a/");
  EXPECT_EQ(StringUtils::FixBaseUri("a/"), "a/");
  EXPECT_EQ(StringUtils::FixBaseUri(""), "");  // "" is a suffix of "/"
  struct Case {
    const char* a;
    const char* b;
    bool starts, ends;
  };
  // The order of the arguments does not matter: the answer is true when either string is a prefix,
  // or suffix, of the other.
  const std::vector<Case> cases = {
      {"ab", "abc", true, false}, {"abc", "ab", true, false}, {"abd", "abc", false, false},
      {"bc", "abc", false, true}, {"abc", "c", false, true},  {"", "/", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringUtils::StartsWith(c.a, c.b), c.starts) << c.a << " / " << c.b;
    EXPECT_EQ(StringUtils::EndsWith(c.a, c.b), c.ends) << c.a << " / " << c.b;
  }
}

TEST(StringUtils, ParseServer) {
  struct Case {
    const char* input;
    const char* addr;
    int port;
  };
  const std::vector<Case> cases = {{"example.org:8080", "example.org", 8080},
                                   {"host:abc", "host", 0},
                                   {"host", "host", 0},
                                   {"host: 80 ", "host", 80},
                                   {"host:99999999999", "host", 0},
                                   {"", "", 0}};
  for (const Case& c : cases) {
    // Starting values that no case expects, so an output that is left unwritten shows up, even for
    // empty input.
    std::string addr = "stale";
    int port = -1;
    StringUtils::ParseServer(c.input, addr, port);
    EXPECT_EQ(addr, c.addr) << c.input;
    EXPECT_EQ(port, c.port) << c.input;
  }
}

TEST(StringUtils, NewLinesBytesAndDates) {
  // With true the existing \r\n is not doubled and only the lone \n gains a \r.
  EXPECT_EQ(StringUtils::FixNewLines("a\r\nb\nc", true), "a\r\nb\r\nc");
  EXPECT_EQ(StringUtils::FixNewLines("a\r\nb\nc", false), "a\nb\nc");
  // Without the flag \n stays as it is, as with false, and a \r that follows it is left alone.
  EXPECT_EQ(StringUtils::FixNewLines("\n\r"), "\n\r");

  std::string text = "A\xC3\xA9\xF0\x9F\x98\x80";  // A, e-acute, an emoji outside the BMP
  // UTF-16 with the low byte first. The emoji U+1F600 needs the surrogate pair D83D DE00, hence
  // its four bytes.
  std::vector<uint8_t> bytes = {0x41, 0x00, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE};
  EXPECT_EQ(StringUtils::GetBytes(text), bytes);
  EXPECT_EQ(StringUtils::GetString(bytes), text);
  // One byte is half a UTF-16 unit and cannot be decoded.
  EXPECT_THROW(StringUtils::GetString({0x41}), Engyn::ArgumentError);

  // The extra 1234 ticks are less than a second and are dropped from the text.
  int64_t ticks = Engyn::Clock::UnixEpochTicks + 1709622489LL * Engyn::Clock::TicksPerSecond + 1234;
  EXPECT_EQ(StringUtils::GetIsoTimeStr(ticks), "20240305T070809Z");
  EXPECT_EQ(
      StringUtils::GetIsoTimeStr(Engyn::Clock::UnixEpochTicks + 946684799LL * Engyn::Clock::TicksPerSecond),
      "19991231T235959Z");
  EXPECT_EQ(StringUtils::GetIsoTimeStr("20240229"), "20240229T000000Z");
  // In turn: 29 February in a year that is not a leap year, a digit too few, a letter among the
  // digits, and month 13.
  for (const char* bad : {"20230229", "2024011", "2024x101", "20241301"})
    EXPECT_THROW(StringUtils::GetIsoTimeStr(std::string_view(bad)), Engyn::FormatError) << bad;
}

TEST(StringUtils, ContainsJoinAndDictToString) {
  EXPECT_TRUE(StringUtils::Contains("Hello World", "o W", StringComparison::Ordinal));
  EXPECT_FALSE(StringUtils::Contains("Hello World", "WORLD", StringComparison::Ordinal));
  EXPECT_TRUE(StringUtils::Contains("Hello World", "WORLD", StringComparison::OrdinalIgnoreCase));
  EXPECT_TRUE(StringUtils::Contains("\xD0\xBC\xD0\xB8\xD1\x80", "\xD0\x9C\xD0\x98",
                                    StringComparison::CurrentCultureIgnoreCase));

  EXPECT_EQ(StringUtils::Join(std::vector<int>{1, 2, 3}), "1, 2, 3");
  EXPECT_EQ(StringUtils::Join(std::vector<std::string>{"a", "b"}, ""), "ab");
  EXPECT_EQ(StringUtils::Join(std::vector<double>{}), "");
  std::map<std::string, int> items = {{"a", 1}, {"b", 2}};
  // The default format ends each entry with a space, so the last one has it too.
  EXPECT_EQ(StringUtils::DictToString(items), "a='1' b='2' ");
  EXPECT_EQ(StringUtils::DictToString(items, "{0}:{1};"), "a:1;b:2;");
}

TEST(StringBuilderExtension, Operations) {
  using Lanternfold::Utils::StringBuilderExtension;
  std::string sb = "ab";
  std::vector<std::string> parts = {"cd", "", "ab"};
  StringBuilderExtension::Append(sb, parts);
  EXPECT_EQ(sb, "abcdab");
  // The search starts at 1, past the match at 0, and finds the second "ab" at 4.
  EXPECT_EQ(StringBuilderExtension::IndexOf(sb, "ab", 1), 4);
  EXPECT_EQ(StringBuilderExtension::IndexOf(sb, "x", 0), -1);
  EXPECT_EQ(StringBuilderExtension::Substring(sb, 2, 3), "cda");
  EXPECT_TRUE(StringBuilderExtension::IsNullOrEmpty(std::string()));
  EXPECT_THROW(StringBuilderExtension::IndexOf(sb, "", 0), Engyn::ArgumentError);
  // 4 + 3 goes past the length of 6; the range is refused, not shortened.
  EXPECT_THROW(StringBuilderExtension::Substring(sb, 4, 3), Engyn::OutOfRangeError);
}

TEST(TextCase, MapsTheGameScripts) {
  using Lanternfold::Utils::TextCase;
  // ÿ maps to a letter outside Latin-1, the dotless ı to a plain I, and the final sigma to the
  // ordinary capital sigma.
  EXPECT_EQ(TextCase::ToUpper("abc \xC3\xA9\xC3\xBF \xC4\x9F\xC4\xB1 \xCE\xB1\xCF\x82 \xD0\xB6\xD1\x91"),
            "ABC \xC3\x89\xC5\xB8 \xC4\x9EI \xCE\x91\xCE\xA3 \xD0\x96\xD0\x81");
  EXPECT_EQ(TextCase::ToLower("ABC \xC3\x89 \xC4\xB0 \xD0\x96"), "abc \xC3\xA9 i \xD0\xB6");
  // The letters of the word-value alphabets outside a to z.
  EXPECT_EQ(TextCase::ToLower("ÄÖÜÑÇЁЯ"), "äöüñçёя");
  // The plain Latin mapping applies, not the Turkish one, which would give a dotless ı.
  EXPECT_EQ(TextCase::ToLower("I"), "i");
  EXPECT_EQ(TextCase::ToUpper("\xC3\x9F\xFF"),
            "\xC3\x9F\xFF");  // no single-letter upper case; bad bytes kept
  // Upper-casing a second time must change nothing, checked for each code point below 0x2000.
  for (char32_t c = 0; c < 0x2000; ++c) {
    char32_t up = TextCase::ToUpper(c);
    if (up != c) {
      EXPECT_EQ(TextCase::ToUpper(up), up) << std::hex << static_cast<uint32_t>(c);
    }
  }
}

}  // namespace
