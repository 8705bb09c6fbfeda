#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/base/Format.hpp"

namespace Lanternfold::Utils {

// How Contains compares. Culture rules are the invariant ones here: ordinal code points,
// with invariant case mapping for the IgnoreCase kinds.
enum class StringComparison {
  CurrentCulture = 0,
  CurrentCultureIgnoreCase = 1,
  InvariantCulture = 2,
  InvariantCultureIgnoreCase = 3,
  Ordinal = 4,
  OrdinalIgnoreCase = 5,
};

// Texts are UTF-8; "code units" below are bytes, and glob patterns work on code points.
class StringUtils {
 public:
  static constexpr char QuerySeparator = '&';
  static constexpr char QueryAssign = '=';
  static constexpr char WildcardMultiChar = '*';
  static constexpr char WildcardOneChar = '?';
  static constexpr const char* WildcardDeep = "**";
  static constexpr const char* DefaultJoinSeparator = ", ";
  static constexpr char UriSeparator = '/';
  static constexpr char ServerSeparator = ':';
  static constexpr const char* UnixNewLine = "\n";
  static constexpr const char* WindowsNewLine = "\r\n";

  // Percent-encoding of URI data: every byte outside A-Z a-z 0-9 - . _ ~ becomes %XX.
  static std::string EscapeDataString(std::string_view text);
  // Decodes %XX sequences; malformed ones stay as they are, and '+' stays '+'.
  static std::string UnescapeDataString(std::string_view text);

  // "k=v&k2=v2" from pairs in order, keys and values percent-encoded.
  template <class Pairs>
  static std::string DictionaryToQuery(const Pairs& parms) {
    std::string out;
    bool first = true;
    for (const auto& [key, value] : parms) {
      if (!first) out += QuerySeparator;
      first = false;
      out += EscapeDataString(key);
      out += QueryAssign;
      out += EscapeDataString(value);
    }
    return out;
  }
  template <class Pairs>
  static std::string GetJoinedUrlParams(const Pairs& parms) {
    return DictionaryToQuery(parms);
  }
  static std::map<std::string, std::string> QueryToDictionary(std::string_view query);

  // "yyyyMMddTHHmmssZ" of a date-time in ticks (100 ns since 0001-01-01), taken as it is.
  static std::string GetIsoTimeStr(int64_t ticks);
  // The same at midnight of a "yyyyMMdd" date; FormatError when it is no such date.
  static std::string GetIsoTimeStr(std::string_view yyyyMMdd);

  // UTF-16 little-endian bytes of the text, and back (ArgumentError for an odd byte count).
  static std::vector<uint8_t> GetBytes(std::string_view str);
  static std::string GetString(const std::vector<uint8_t>& bytes);

  static bool IsWildcard(std::string_view path);
  // Case-insensitive glob: '?' one character, '*' any run within one path segment, and
  // "**" anywhere in the pattern lets '*' cross '/'.
  static bool GlobMatch(std::string_view pattern, std::string_view value);

  static std::string FixBaseUri(std::string_view uri);
  static std::string CombineUri(std::string_view baseUri, std::string_view relUri);

  // True when either text is a prefix (a suffix) of the other.
  static bool StartsWith(std::string_view a, std::string_view b);
  static bool EndsWith(std::string_view a, std::string_view b);

  // "host:port": `addr` the host, `port` 0 when missing or not a number.
  static void ParseServer(std::string_view input, std::string& addr, int& port);

  static bool Contains(std::string_view source, std::string_view toCheck, StringComparison comp);
  // Equal texts when ASCII letters are compared without case.
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

  // The number of format items ({0}, {1:N0}) of a pattern, escaped braces ("{{", "}}") left out;
  // repeated items count each time.
  static int32_t StringParameters(std::string_view pattern);

  // Line breaks to the platform's form ("\n" here).
  static std::string FixNewLines(std::string_view str);
  static std::string FixNewLines(std::string_view str, bool fromUnixToWin);

  // Each pair through `format` ("{0}='{1}' " when empty), concatenated.
  template <class Dictionary>
  static std::string DictToString(const Dictionary& items, std::string_view format = {}) {
    std::string_view f = format.empty() ? std::string_view("{0}='{1}' ") : format;
    std::string out;
    for (const auto& [key, value] : items) {
      const FormatArg args[] = {FormatArg(key), FormatArg(value)};
      FormatTo(out, f, args);
    }
    return out;
  }

  template <class Items>
  static std::string Join(const Items& objs, std::string_view sep = DefaultJoinSeparator) {
    std::string out;
    bool first = true;
    for (const auto& item : objs) {
      if (!first) out += sep;
      first = false;
      FormatArg(item).AppendTo(out, {}, NumberFormat::Invariant());
    }
    return out;
  }
};

}  // namespace Lanternfold::Utils
