/*
 * Converts UTF-8 text to and from other forms (percent-encoding, queries, ISO times, UTF-16 bytes,
 * newlines) and matches it against globs. The methods keep no state; the helpers in the unnamed
 * namespace do the shared work, with Split feeding the query and server parsers and CivilFromDays
 * the tick-based time. GlobMatch upper-cases both texts into code points, cuts the pattern into
 * levels at its stars and fills match tables from the last level back to the first. Bad dates and
 * odd byte counts throw, while a bad port becomes 0 and a malformed escape stays as text.
 */
#include "framework/utils/StringUtils.hpp"

#include <charconv>
#include <climits>
#include <memory>

#include "framework/utils/TextCase.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Utils {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// The -1 for a non-hex character is what lets UnescapeDataString leave a malformed escape alone.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  // Holds at least one part on return, so callers may read parts[0] unchecked: empty text gives
  // one empty part, and "a&&b" split at '&' gives "a", "", "b". The parts are views and must not
  // outlive the text.
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  // Moves the origin to 0000-03-01, so that a leap day falls at the end of a year. Day 0
  // (1970-01-01) becomes 719468: era 4, doe 135080, yoe 369, doy 306, mp 10, which gives day 1,
  // month 1 and, after the last step, year 1970.
  z += 719468;
  // Integer division truncates toward zero, so a negative z is lowered first to get the floor; doe
  // then stays within 0 to 146096.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  // The years above start in March, so January and February (mp 10 and 11) belong to the next
  // calendar year.
  if (m <= 2) ++y;
}

bool IsLeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// int.TryParse of a port: optional blanks and sign around the digits; 0 on any failure.
int ParsePort(std::string_view s) {
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  // from_chars takes a '-' but rejects a '+', so " +80 " needs this step to give 80.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int value = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  // A leftover character or an overflow is a failure: "80x" and "99999999999" both give 0.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return 0;
  return value;
}

// Glob matching over the chain of patterns the recursive definition walks: each level is the
// rest of the previous level's (possibly "**"-reduced) pattern after its first '*'. A level's
// answers for every text position are computed once, so the cost is O(pattern x text).
struct GlobLevel {
  bool deep = false;    // the level's pattern held "**": no segment-count check
  size_t segments = 0;  // '/'-separated parts of the level's pattern
  std::u32string_view walk;
  size_t literal = 0;  // characters before the first '*' (all of them when there is none)
  bool hasStar = false;
};

std::u32string ReplaceDeep(std::u32string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // Each pair of stars becomes one, from left to right: "a**b" gives "a*b" and "***" gives "**".
    out += s[i];
    if (s[i] == U'*' && i + 1 < s.size() && s[i + 1] == U'*') ++i;
  }
  return out;
}

// Whether `level` matches the value from position k; childOr[x] tells whether the next level
// matches at some position >= x.
bool MatchAt(const GlobLevel& level, std::u32string_view value, const std::vector<uint32_t>& segmentsFrom,
             size_t k, const char* childOr) {
  if (!level.deep && level.segments != segmentsFrom[k]) return false;
  // k may be the very end of the value. This check also keeps the childOr index below inside the
  // table.
  if (k + level.literal > value.size()) return false;
  for (size_t i = 0; i < level.literal; ++i) {
    char32_t p = level.walk[i];
    if (p != U'?' && p != value[k + i]) return false;
  }
  if (!level.hasStar) return k + level.literal == value.size();
  return childOr[k + level.literal] != 0;
}

bool GlobMatchCodePoints(std::u32string_view pattern, std::u32string_view value) {
  // Held by pointer because a growing vector would move the characters of short strings and break
  // those views.
  std::vector<std::unique_ptr<std::u32string>> reduced;  // kept alive for the levels' views
  std::vector<GlobLevel> levels;
  std::u32string_view rest = pattern;
  while (true) {
    GlobLevel level;
    level.deep = rest.find(U"**") != std::u32string_view::npos;
    if (level.deep) {
      reduced.push_back(std::make_unique<std::u32string>(ReplaceDeep(rest)));
      rest = *reduced.back();
    } else {
      level.segments = 1;
      for (char32_t c : rest) level.segments += c == U'/';
    }
    size_t star = rest.find(U'*');
    level.walk = rest;
    level.hasStar = star != std::u32string_view::npos;
    level.literal = level.hasStar ? star : rest.size();
    levels.push_back(level);
    if (!level.hasStar) break;
    rest = rest.substr(star + 1);
  }

  const size_t n = value.size();
  // Entry k counts the segments from position k to the end: "a/b" gives 2, 2, 1, 1.
  std::vector<uint32_t> segmentsFrom(n + 1, 1);
  for (size_t k = n; k-- > 0;) segmentsFrom[k] = segmentsFrom[k + 1] + (value[k] == U'/' ? 1 : 0);
  // A lone level has no star, so MatchAt never reads the null table.
  if (levels.size() == 1) return MatchAt(levels[0], value, segmentsFrom, 0, nullptr);

  // From the last level up, each level's suffix-or table built from its child's.
  std::vector<char> tables(2 * (n + 2), 0);
  char* childOr = tables.data();
  char* levelOr = childOr + n + 2;
  for (size_t li = levels.size() - 1; li > 0; --li) {
    // A sentinel past the end, so that the entry at n also has a right-hand neighbour.
    levelOr[n + 1] = 0;
    // Runs backward because each entry is its own match or the entry after it. For "*.txt" on
    // "a.txt" the last level matches at 1, so entries 0 and 1 are set, and the first level
    // succeeds by reading entry 0.
    for (size_t k = n + 1; k-- > 0;)
      levelOr[k] = MatchAt(levels[li], value, segmentsFrom, k, childOr) || levelOr[k + 1];
    // The table just filled becomes the child's and the older one is overwritten next, so two
    // tables serve a pattern with many stars.
    std::swap(childOr, levelOr);
  }
  return MatchAt(levels[0], value, segmentsFrom, 0, childOr);
}

std::u32string UpperCodePoints(std::string_view text) {
  std::u32string out = Engyn::Utf8::ToCodePoints(text);
  // One code point maps to one, so '?' still stands for a single character of the original text.
  for (char32_t& c : out) c = TextCase::ToUpper(c);
  return out;
}

}  // namespace

std::string StringUtils::EscapeDataString(std::string_view text) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Unsigned, so that a byte from 0x80 up still gives a valid index after the shift: 0xC3
    // becomes "%C3".
    auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += Hex[c >> 4];
      out += Hex[c & 0xF];
    }
  }
  return out;
}

std::string StringUtils::UnescapeDataString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      // The loop's own step passes the third character. Decoded bytes are not scanned again:
      // "%2541" gives "%41".
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::map<std::string, std::string> StringUtils::QueryToDictionary(std::string_view query) {
  std::map<std::string, std::string> result;
  if (query.empty()) return result;
  // Splitting comes before decoding, so an encoded "%26" or "%3D" stays inside its key or value.
  // "a=1&&b&a=2" gives a as "2" and b as "": empty pieces are skipped and a later duplicate
  // replaces the earlier one.
  for (std::string_view piece : Split(query, QuerySeparator)) {
    if (piece.empty()) continue;
    std::vector<std::string_view> parts = Split(piece, QueryAssign);
    if (parts.size() >= 2) {
      result[UnescapeDataString(parts[0])] = UnescapeDataString(parts[1]);
    } else if (!parts[0].empty()) {
      result[UnescapeDataString(parts[0])] = "";
    }
  }
  return result;
}

std::string StringUtils::GetIsoTimeStr(int64_t ticks) {
  constexpr int64_t TicksPerSecond = 10'000'000;
  constexpr int64_t DaysTo1970 = 719'162;
  // Fractions of a second are cut off, not rounded. Ticks 0 give "00010101T000000Z".
  int64_t seconds = ticks / TicksPerSecond;
  int64_t days = seconds / 86400;
  int64_t secondOfDay = seconds % 86400;
  int64_t year;
  unsigned month, day;
  CivilFromDays(days - DaysTo1970, year, month, day);
  return Format("{0:0000}{1:00}{2:00}T{3:00}{4:00}{5:00}Z", year, month, day, secondOfDay / 3600,
                secondOfDay / 60 % 60, secondOfDay % 60);
}

std::string StringUtils::GetIsoTimeStr(std::string_view yyyyMMdd) {
  static constexpr const char* NotADate = "String was not recognized as a valid DateTime.";
  // Length and digits are checked before anything is parsed, so number() below can index freely
  // and cannot overflow.
  if (yyyyMMdd.size() != 8) throw Engyn::FormatError(NotADate);
  for (char c : yyyyMMdd)
    if (c < '0' || c > '9') throw Engyn::FormatError(NotADate);
  auto number = [&](size_t from, size_t count) {
    int v = 0;
    for (size_t i = from; i < from + count; ++i) v = v * 10 + (yyyyMMdd[i] - '0');
    return v;
  };
  int year = number(0, 4), month = number(4, 2), day = number(6, 2);
  static constexpr int DaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || month < 1 || month > 12 || day < 1) throw Engyn::FormatError(NotADate);
  // The month is known to be 1 to 12 by now, so the index is valid. "19000229" is refused and
  // "20000229" passes.
  int maxDay = DaysInMonth[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
  if (day > maxDay) throw Engyn::FormatError(NotADate);
  std::string out(yyyyMMdd);
  out += "T000000Z";
  return out;
}

std::vector<uint8_t> StringUtils::GetBytes(std::string_view str) {
  std::vector<uint8_t> bytes;
  bytes.reserve(str.size() * 2);
  auto unit = [&](uint32_t u) {
    bytes.push_back(static_cast<uint8_t>(u & 0xFF));
    bytes.push_back(static_cast<uint8_t>(u >> 8));
  };
  size_t pos = 0;
  char32_t cp;
  while (Engyn::Utf8::Next(str, pos, cp)) {
    // Code points above 0xFFFF take a surrogate pair: U+1F600 leaves v = 0xF600, so the units are
    // D83D and DE00, written as 3D D8 00 DE.
    if (cp >= 0x10000) {
      uint32_t v = cp - 0x10000;
      unit(0xD800 + (v >> 10));
      unit(0xDC00 + (v & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return bytes;
}

std::string StringUtils::GetString(const std::vector<uint8_t>& bytes) {
  if (bytes.size() % 2 != 0) throw Engyn::ArgumentError("The byte count must be even.");
  std::string out;
  out.reserve(bytes.size() / 2);
  const size_t units = bytes.size() / 2;
  auto unit = [&](size_t i) { return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
  for (size_t i = 0; i < units; ++i) {
    char32_t u = unit(i);
    // A high surrogate joins the low one after it and uses up both units. In the other branches
    // one unit is used, so whatever follows a lone surrogate is still decoded by itself.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      Engyn::Utf8::Append(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      Engyn::Utf8::Append(out, Engyn::Utf8::Replacement);  // an unpaired surrogate
    } else {
      Engyn::Utf8::Append(out, u);
    }
  }
  return out;
}

bool StringUtils::IsWildcard(std::string_view path) {
  return path.find(WildcardOneChar) != std::string_view::npos ||
         path.find(WildcardMultiChar) != std::string_view::npos;
}

bool StringUtils::GlobMatch(std::string_view pattern, std::string_view value) {
  // The upper-cased temporaries live until the call returns, which the levels' views into the
  // pattern rely on.
  return GlobMatchCodePoints(UpperCodePoints(pattern), UpperCodePoints(value));
}

std::string StringUtils::FixBaseUri(std::string_view uri) {
  std::string out(uri);
  // An empty base stays empty, because EndsWith is true when either text is empty.
  if (!EndsWith(uri, "/")) out += UriSeparator;
  return out;
}

std::string StringUtils::CombineUri(std::string_view baseUri, std::string_view relUri) {
  // All leading slashes of the relative part are dropped: "a" and "//b" give "a/b". A part made of
  // slashes alone adds nothing to the base.
  size_t skip = relUri.find_first_not_of(UriSeparator);
  return FixBaseUri(baseUri) +
         std::string(skip == std::string_view::npos ? std::string_view() : relUri.substr(skip));
}

bool StringUtils::StartsWith(std::string_view a, std::string_view b) {
  // Comparing over the shorter length makes "ab" and "abc" match in either argument order, and an
  // empty text match everything.
  size_t shorter = std::min(a.size(), b.size());
  return a.substr(0, shorter) == b.substr(0, shorter);
}

bool StringUtils::EndsWith(std::string_view a, std::string_view b) {
  size_t shorter = std::min(a.size(), b.size());
  return a.substr(a.size() - shorter) == b.substr(b.size() - shorter);
}

void StringUtils::ParseServer(std::string_view input, std::string& addr, int& port) {
  // Both outputs are reset first, so empty input leaves an empty address and port 0 instead of the
  // caller's old values.
  addr.clear();
  port = 0;
  if (input.empty()) return;
  std::vector<std::string_view> parts = Split(input, ServerSeparator);
  addr = std::string(parts[0]);
  if (parts.size() > 1) port = ParsePort(parts[1]);
}

bool StringUtils::Contains(std::string_view source, std::string_view toCheck, StringComparison comp) {
  switch (comp) {
    case StringComparison::CurrentCultureIgnoreCase:
    case StringComparison::InvariantCultureIgnoreCase:
    case StringComparison::OrdinalIgnoreCase:
      return TextCase::ToUpper(source).find(TextCase::ToUpper(toCheck)) != std::string::npos;
    // The case-sensitive kinds, and any value outside the enum, compare the bytes as they are.
    default:
      return source.find(toCheck) != std::string_view::npos;
  }
}

std::string StringUtils::FixNewLines(std::string_view str) {
  return FixNewLines(str, false);
}

std::string StringUtils::FixNewLines(std::string_view str, bool fromUnixToWin) {
  std::string out;
  out.reserve(str.size() + (fromUnixToWin ? 8 : 0));
  for (size_t i = 0; i < str.size(); ++i) {
    char c = str[i];
    if (fromUnixToWin) {
      // Adds '\r' only where none precedes, so existing pairs are not doubled: "a\nb\r\nc" gives
      // "a\r\nb\r\nc".
      if (c == '\n' && (i == 0 || str[i - 1] != '\r')) out += '\r';
      out += c;
    } else if (c == '\r' && i + 1 < str.size() && str[i + 1] == '\n') {
      // dropped: the '\n' that follows stays
    } else {
      // A '\r' with no '\n' after it also comes through here and is kept.
      out += c;
    }
  }
  return out;
}

bool StringUtils::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // ASCII folding keeps the length, so texts of different sizes cannot be equal. Bytes of
  // non-ASCII letters must match exactly.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

int32_t StringUtils::StringParameters(std::string_view pattern) {
  // Escaped braces go first, as a left-to-right replacement of "{{" and "}}" would take them.
  std::string text;
  text.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    // Taking pairs from the left turns "{{0}}" into "0" and "{{{0}}}" into "{0}", so the second
    // pass counts 0 and 1 items.
    if ((pattern[i] == '{' || pattern[i] == '}') && i + 1 < pattern.size() && pattern[i + 1] == pattern[i]) {
      ++i;
      continue;
    }
    text += pattern[i];
  }
  // Then every "{digits" followed by anything up to the next "}".
  int32_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    size_t j = i + 1;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    // A brace with no digits after it, as in "{name}", is not an item.
    if (j == i + 1) continue;
    size_t close = text.find('}', j);
    if (close == std::string::npos) continue;
    // The format part may not hold another "}" (it cannot: the search stops at the first one).
    ++count;
    // Resumes after the closing brace, so a '{' inside an item does not start another one.
    i = close;
  }
  return count;
}

}  // namespace Lanternfold::Utils
