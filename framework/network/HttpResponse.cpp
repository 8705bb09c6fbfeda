/*
 * Holds an HTTP answer's status, headers and body, and turns them into decoded bytes, a rewritten
 * date and log text. Every header access goes through one map whose comparer ignores case, so the
 * spelling a server chose does not matter. The received body is kept beside a decoded copy that
 * Body() fills when first asked, with _loaded telling whether that copy is valid. The text methods
 * pass headers and error through Redaction and never decode the body.
 */
#include "framework/network/HttpResponse.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "framework/network/HttpEncoding.hpp"
#include "framework/network/Redaction.hpp"
#include "framework/utils/DateTime.hpp"

namespace Lanternfold::Network {

namespace {
// Folds ASCII letters only and ignores the locale, so header order cannot shift with the user's
// language settings.
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// Accepts one to four digits and nothing else: "08" gives 8, while "8a" fails because parsing must
// reach the end. The length limit also rules out overflow.
bool ToInt(std::string_view s, int& out) {
  if (s.empty() || s.size() > 4) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The three forms of an HTTP date: "Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37
// GMT" and "Sun Nov  6 08:49:37 1994". The weekday is not checked.
std::optional<Utils::DateTime> ParseHttpDate(std::string_view text) {
  // Splitting at blanks, commas and hyphens lets one loop read all three forms: "Sunday, 06-Nov-94
  // 08:49:37 GMT" becomes Sunday, 06, Nov, 94, 08:49:37 and GMT.
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '-')) ++i;
    size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != ',' && text[i] != '-') ++i;
    if (i > start) tokens.push_back(text.substr(start, i - start));
  }
  // Hour starts at -1 so that a text without a time can be told from midnight.
  int month = 0, hour = -1, minute = 0, second = 0;
  std::vector<int> numbers;
  for (std::string_view t : tokens) {
    int n = 0;
    if (t.find(':') != std::string_view::npos) {
      if (t.size() != 8 || t[2] != ':' || t[5] != ':' || !ToInt(t.substr(0, 2), hour) ||
          !ToInt(t.substr(3, 2), minute) || !ToInt(t.substr(6, 2), second))
        return std::nullopt;
    } else if (ToInt(t, n)) {
      // The day precedes the year in all three forms, so position alone tells them apart: 6 and
      // 1994 in the asctime form.
      numbers.push_back(n);
    } else if (t.size() == 3 && month == 0) {
      for (size_t m = 0; m < kMonths.size(); ++m)
        if (SameLetters(t, kMonths[m].substr(0, 3))) month = static_cast<int>(m) + 1;
      // A three-letter word that is no month may still be a short weekday such as "Sun"; other
      // words end the parse.
      if (month == 0 && !std::any_of(kDays.begin(), kDays.end(),
                                     [t](std::string_view d) { return SameLetters(t, d.substr(0, 3)); }))
        return std::nullopt;
    } else if (!SameLetters(t, "GMT") && !SameLetters(t, "UTC") &&
               !std::any_of(kDays.begin(), kDays.end(),
                            [t](std::string_view d) { return SameLetters(t, d); })) {
      return std::nullopt;
    }
  }
  if (month == 0 || hour < 0 || numbers.size() != 2) return std::nullopt;
  const int day = numbers[0];
  int year = numbers[1];
  // 94 becomes 1994 and 49 becomes 2049.
  if (year < 100) year += year < 50 ? 2000 : 1900;  // RFC 850's two digits
  if (hour > 23 || minute > 59 || second > 60 || day < 1 || year < 1) return std::nullopt;
  try {
    Utils::DateTime date(year, month, day, Utils::DateTimeKind::Utc);
    // A leap second, 60, is accepted but counted as 59, so the time does not roll into the next
    // minute.
    return date.AddSeconds(hour * 3600.0 + minute * 60.0 + std::min(second, 59));
  } catch (const std::exception&) {
    return std::nullopt;  // a day the month does not have
  }
}

// Writes exactly two digits, so 7 becomes "07"; higher digits are dropped, which is why the year
// is written in two halves.
void AppendTwo(std::string& out, int v) {
  out += static_cast<char>('0' + v / 10 % 10);
  out += static_cast<char>('0' + v % 10);
}
}  // namespace

bool HeaderNameLess::operator()(std::string_view a, std::string_view b) const {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    char x = Lower(a[i]), y = Lower(b[i]);
    // Bytes compare as unsigned, so those above 127 sort after ASCII whether or not char is
    // signed.
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  // With an equal beginning the shorter name comes first; names differing only in case are
  // equivalent and share one map entry.
  return a.size() < b.size();
}

void HttpResponse::SetHeader(std::string_view name, std::string value) {
  auto it = _headers.find(name);
  if (it != _headers.end()) {
    // Only the value changes: after "etag", setting "ETag" keeps the key spelled "etag".
    it->second = std::move(value);
  } else {
    _headers.emplace(std::string(name), std::move(value));
  }
}

bool HttpResponse::HasHeader(std::string_view name) const {
  return _headers.find(name) != _headers.end();
}

std::optional<std::string> HttpResponse::GetHeader(std::string_view name) const {
  auto it = _headers.find(name);
  if (it == _headers.end()) return std::nullopt;
  return it->second;
}

void HttpResponse::RemoveHeader(std::string_view name) {
  auto it = _headers.find(name);
  if (it != _headers.end()) _headers.erase(it);
}

void HttpResponse::SetOriginalBody(std::optional<std::vector<uint8_t>> body) {
  _originalBody = std::move(body);
  // The decoded copy belongs to the old bytes, so it is dropped and the next Body() starts from
  // the new ones.
  _body.reset();
  _loaded = false;
}

const std::optional<std::vector<uint8_t>>& HttpResponse::Body() {
  if (_loaded) return _body;
  auto encoding = _headers.find(ContentEncodingHeader);
  if (_originalBody && encoding != _headers.end()) {
    _body = HttpEncoding::Decode(*_originalBody, encoding->second);
  } else {
    _body = _originalBody;
  }
  // Set only after decoding succeeded; a throw above leaves it false. Once true, a changed
  // "Content-Encoding" has no effect until SetOriginalBody is called.
  _loaded = true;
  return _body;
}

// Replaces what Body() returns without touching the received bytes; a later SetOriginalBody
// discards it.
void HttpResponse::SetBody(std::optional<std::vector<uint8_t>> body) {
  _body = std::move(body);
  _loaded = true;
}

bool HttpResponse::HasConnectionError() const {
  return _statusCode == 408 || _statusCode == 475 || _statusCode == 477;
}

bool HttpResponse::HasRecoverableError() const {
  // The range ends at 599, so codes for unmapped transport failures, from 600 up, do not count as
  // recoverable.
  return HasConnectionError() || (_statusCode >= MinServerRecoverableErrorStatusCode && _statusCode < 600);
}

std::optional<std::string> HttpResponse::LastModified() const {
  auto header = _headers.find(LastModifiedHeader);
  if (header == _headers.end()) return std::nullopt;
  const auto date = ParseHttpDate(header->second);
  if (!date) return std::nullopt;
  // dddd, dd MMMM yyyy HH:mm:ss tt
  std::string text(kDays[static_cast<size_t>(date->DayOfWeek())]);
  text += ", ";
  AppendTwo(text, date->Day());
  text += ' ';
  text += kMonths[static_cast<size_t>(date->Month() - 1)];
  text += ' ';
  const int year = date->Year();
  AppendTwo(text, year / 100);
  AppendTwo(text, year % 100);
  text += ' ';
  AppendTwo(text, date->Hour());
  text += ':';
  AppendTwo(text, date->Minute());
  text += ':';
  AppendTwo(text, date->Second());
  // The hour stays on the 24-hour clock next to the marker, so one in the afternoon reads
  // "13:00:00 PM".
  text += date->Hour() < 12 ? " AM" : " PM";
  return text;
}

std::string HttpResponse::ToStringHeaders() const {
  std::string text;
  for (const auto& [name, value] : _headers) text.append(name).append(": ").append(value).append("\n");
  return Redaction::Redact(text);
}

std::string HttpResponse::ToString() const {
  std::string text = std::to_string(_statusCode);
  text += '\n';
  if (!_headers.empty()) text.append(ToStringHeaders()).append("\n");
  // Before the first Body() call the size logged is that of the received, possibly compressed,
  // bytes; logging therefore cannot fail on a bad encoding.
  const auto& body = _loaded ? _body : _originalBody;
  if (body && !body->empty()) text.append(Redaction::BodyText(body->size())).append("\n");
  text += '\n';
  if (_error.HasError()) text.append(Redaction::Redact(_error.ToString())).append("\n");
  return text;
}

}  // namespace Lanternfold::Network
