/*
 * Turns launch data into one URI, or none for an ordinary start. Text goes first to ParseAbsolute;
 * what is not an absolute URI is read by ReadQuery into ordered pairs, from which
 * CreateUriFromSource picks a kind, strips that kind's keys and builds the URI. The pair
 * constructor enters at that last step. Parameters later runs ReadQuery over the stored query, so
 * both readings follow the same rules.
 */
#include "framework/app-events/AppSource.hpp"

#include <algorithm>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/StringUtils.hpp"

namespace Lanternfold::AppEvents {

namespace {
constexpr std::string_view kLocalhost = "localhost";

bool IsAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// Characters no URI holds unescaped.
bool IsForbidden(char c) {
  // Bytes from 0x7f up count too, so one raw non-ASCII character makes ParseAbsolute turn down the
  // whole text.
  const auto u = static_cast<unsigned char>(c);
  return u <= 0x20 || u >= 0x7f || std::string_view("<>\"{}|\\^`").find(c) != std::string_view::npos;
}

std::string_view KindOf(std::string_view origin) {
  for (const auto& [value, kind] : AppSource::OriginMapping())
    if (value == origin) return kind;
  // No source of this system sends another origin; its parameters are kept under "others".
  return AppSource::OthersScheme;
}

const std::string* Find(const AppSource::Pairs& pairs, std::string_view key) {
  for (const auto& [k, v] : pairs)
    if (k == key) return &v;
  return nullptr;
}
}  // namespace

const std::vector<std::string_view>& AppSource::CustomSchemes() {
  static const std::vector<std::string_view> schemes{LocalNotificationScheme, PushNotificationScheme,
                                                     WidgetScheme, FacebookScheme, OthersScheme};
  return schemes;
}

const std::vector<std::pair<std::string_view, std::string_view>>& AppSource::OriginMapping() {
  static const std::vector<std::pair<std::string_view, std::string_view>> mapping{
      {SourceValueLocalNotification, LocalNotificationScheme},
      {SourceValuePushNotification, PushNotificationScheme},
      {SourceValueWidget, WidgetScheme},
  };
  return mapping;
}

const std::vector<std::pair<std::string_view, std::vector<std::string_view>>>& AppSource::SourceFilters() {
  static const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> filters{
      {LocalNotificationScheme,
       {SourceKeyOrigin, SourceTitleKey, SourceTextKey, "alarmId", "android.intent.extra.ALARM_COUNT"}},
      {PushNotificationScheme, {SourceKeyOrigin, SourceTitleKey, SourceTextKey}},
      {WidgetScheme, {SourceKeyOrigin}},
      {FacebookScheme, {}},
      {OthersScheme, {"profile"}},
  };
  return filters;
}

// Scheme, Host, Query and ToString return references, so an ordinary start needs an empty string
// that outlives the call.
const std::string& AppSource::Blank() {
  static const std::string blank;
  return blank;
}

AppSource::AppSource(std::string_view text) {
  if (text.size() > MaxLaunchTextBytes) {
    // The text itself is not logged: it is outside input of any size.
    Base::Log::w(Utils::Format(
        "A launch text of {0} bytes is over the bound of {1}; the app counts as opened from its icon.",
        text.size(), MaxLaunchTextBytes));
    return;
  }
  // "title=10:30" has a colon, but the '=' before it is no scheme character, so the text falls
  // through to the query reading.
  _uri = ParseAbsolute(text);
  if (_uri) return;
  bool truncated = false;
  Pairs pairs = ReadQuery(text, MaxParameters, &truncated);
  if (truncated)
    Base::Log::w(
        Utils::Format("A launch text holds more than {0} parameters; the rest are dropped.", MaxParameters));
  _uri = CreateUriFromSource(pairs);
}

AppSource::AppSource(Pairs& parameters) : _uri(CreateUriFromSource(parameters)) {}

AppSource::Pairs AppSource::ReadQuery(std::string_view query, size_t limit, bool* truncated) {
  Pairs pairs;
  if (truncated) *truncated = false;
  size_t start = 0;
  while (start <= query.size()) {
    size_t end = query.find(Utils::StringUtils::QuerySeparator, start);
    if (end == std::string_view::npos) end = query.size();
    const std::string_view piece = query.substr(start, end - start);
    // Moved on before the empty-piece check, or its continue would loop forever; after the last
    // piece this is size + 1, which ends the loop.
    start = end + 1;
    if (piece.empty()) continue;
    const size_t assign = piece.find(Utils::StringUtils::QueryAssign);
    std::string key, value;
    if (assign == std::string_view::npos) {
      key = Utils::StringUtils::UnescapeDataString(piece);
    } else {
      key = Utils::StringUtils::UnescapeDataString(piece.substr(0, assign));
      std::string_view rest = piece.substr(assign + 1);
      rest = rest.substr(0, rest.find(Utils::StringUtils::QueryAssign));  // past a second '=' is dropped
      value = Utils::StringUtils::UnescapeDataString(rest);
    }
    // Keys are compared decoded. A repeat overwrites in place and keeps the first position, even
    // at the limit: with a limit of 1, the pairs a=1, b=2, a=3 give a=3 and set truncated.
    auto it = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == key; });
    if (it != pairs.end()) {
      it->second = std::move(value);
    } else if (pairs.size() < limit) {
      pairs.emplace_back(std::move(key), std::move(value));
    } else if (truncated) {
      *truncated = true;
    }
  }
  return pairs;
}

std::optional<AppSource::Uri> AppSource::ParseAbsolute(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 >= text.size() || !IsAlpha(text[0]))
    return {};
  for (size_t i = 1; i < colon; ++i) {
    const char c = text[i];
    if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return {};
  }
  if (std::any_of(text.begin(), text.end(), IsForbidden)) return {};
  Uri uri;
  uri.text = std::string(text);
  uri.scheme = std::string(text.substr(0, colon));
  std::transform(uri.scheme.begin(), uri.scheme.end(), uri.scheme.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  std::string_view rest = text.substr(colon + 1);
  // The fragment goes first, so a '/' or '?' inside it is not taken for the path or query.
  const size_t hash = rest.find('#');
  if (hash != std::string_view::npos) rest = rest.substr(0, hash);
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    // With neither character present the search gives npos; min turns that into the length, since
    // remove_prefix must not go past the end.
    const size_t end = std::min(rest.find_first_of("/?"), rest.size());
    std::string_view authority = rest.substr(0, end);
    rest.remove_prefix(end);
    const size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    // A bracketed address has colons of its own: cutting at the last one would turn "[::1]" into
    // "[:".
    if (!authority.starts_with('[')) {
      const size_t port = authority.rfind(':');
      if (port != std::string_view::npos) authority = authority.substr(0, port);
    }
    uri.host = std::string(authority);
  }
  const size_t question = rest.find(QuerySeparator);
  uri.path = std::string(rest.substr(0, question));
  if (question != std::string_view::npos) {
    std::string_view query = rest.substr(question);
    while (query.starts_with(QuerySeparator)) query.remove_prefix(1);
    uri.query = std::string(query);
  }
  return uri;
}

// The origin key wins over the Facebook link key. The pair lf_origin=widget gives the kind widget
// and is then filtered out, yet a widget URI on localhost is still built.
std::optional<AppSource::Uri> AppSource::CreateUriFromSource(Pairs& parameters) {
  std::string_view kind = OthersScheme;
  if (const std::string* origin = Find(parameters, SourceKeyOrigin))
    kind = KindOf(*origin);
  else if (Find(parameters, SourceKeyFacebookLink))
    kind = FacebookScheme;
  for (const auto& [filtered, keys] : SourceFilters()) {
    if (filtered != kind) continue;
    // Erases from the caller's pairs, repeats included. The kind is a view of a constant, not of
    // the erased origin value, so it stays valid.
    for (std::string_view key : keys)
      std::erase_if(parameters, [&](const auto& p) { return p.first == key; });
  }
  // Only the others kind can end as an ordinary start. An unknown origin does not, because its
  // lf_origin pair is not filtered out.
  if (kind == OthersScheme && parameters.empty()) return {};
  Uri uri{std::string(), std::string(kind), std::string(kLocalhost), std::string(1, '/'),
          Utils::StringUtils::DictionaryToQuery(parameters)};
  uri.text.append(uri.scheme).append("://").append(uri.host).append(uri.path);
  if (!uri.query.empty()) uri.text.append(1, QuerySeparator).append(uri.query);
  return uri;
}

std::string AppSource::Path() const {
  return _uri ? Utils::StringUtils::UnescapeDataString(_uri->path) : std::string();
}

std::map<std::string, std::string> AppSource::Parameters() const {
  std::map<std::string, std::string> out;
  if (!_uri) return out;
  for (auto& [key, value] : ReadQuery(_uri->query, MaxParameters)) out[std::move(key)] = std::move(value);
  return out;
}

// ParseAbsolute lowers the scheme, so an exact compare is enough.
bool AppSource::IsCustomScheme() const {
  if (!_uri) return false;
  const auto& schemes = CustomSchemes();
  return std::find(schemes.begin(), schemes.end(), _uri->scheme) != schemes.end();
}

}  // namespace Lanternfold::AppEvents
