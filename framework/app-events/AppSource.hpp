#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lanternfold::AppEvents {

// Where the app was opened from: one URI, or none for an ordinary start (the icon). The scheme is
// the kind of source, the query the launch parameters left after the kind's own keys are taken
// out. Immutable.
class AppSource {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  static constexpr std::string_view LocalNotificationScheme = "local";
  static constexpr std::string_view PushNotificationScheme = "push";
  static constexpr std::string_view WidgetScheme = "widget";
  static constexpr std::string_view FacebookScheme = "facebook";
  static constexpr std::string_view OthersScheme = "others";

  static constexpr std::string_view SourceValueLocalNotification = "local_notification";
  static constexpr std::string_view SourceValuePushNotification = "push_notification";
  static constexpr std::string_view SourceValueWidget = "widget";

  static constexpr std::string_view SourceKeyOrigin = "lf_origin";
  static constexpr std::string_view SourceKeyFacebookLink = "applink_data";
  static constexpr std::string_view SourceTitleKey = "title";
  static constexpr std::string_view SourceTextKey = "text";
  static constexpr char QuerySeparator = '?';

  // The launch text is outside input: a longer one counts as an ordinary start, and parameters
  // past the bound are dropped.
  static constexpr size_t MaxLaunchTextBytes = 8 * 1024;
  static constexpr size_t MaxParameters = 64;

  // The kinds of source, in order.
  static const std::vector<std::string_view>& CustomSchemes();
  // Origin value → kind.
  static const std::vector<std::pair<std::string_view, std::string_view>>& OriginMapping();
  // Kind → the keys taken out of its parameters, in order.
  static const std::vector<std::pair<std::string_view, std::vector<std::string_view>>>& SourceFilters();

  // An ordinary start.
  AppSource() = default;
  // From the platform's launch data: an absolute URI is kept as it is, anything else is read as
  // query text and built into a URI of its kind.
  explicit AppSource(std::string_view text);
  // Built from the pairs (in their order); the kind's filtered keys are removed from them.
  explicit AppSource(Pairs& parameters);

  const std::string& Scheme() const { return _uri ? _uri->scheme : Blank(); }
  const std::string& Host() const { return _uri ? _uri->host : Blank(); }
  // Unescaped.
  std::string Path() const;
  // Without its leading '?', still escaped.
  const std::string& Query() const { return _uri ? _uri->query : Blank(); }
  // A new dictionary read from Query: later duplicates replace, a pair without '=' has an empty
  // value, anything after a second '=' is dropped; at most MaxParameters keys.
  std::map<std::string, std::string> Parameters() const;
  bool Empty() const { return !_uri; }
  bool IsCustomScheme() const;
  bool IsOpenFromIcon() const { return !_uri; }
  // The URI's text form; empty for an ordinary start.
  const std::string& ToString() const { return _uri ? _uri->text : Blank(); }

  bool operator==(const AppSource& other) const { return ToString() == other.ToString(); }

  // The pairs of query text in first-seen order, percent-decoded, as Parameters reads them; stops
  // after `limit` keys (then sets `truncated`). A small reader of our own so the order is kept.
  static Pairs ReadQuery(std::string_view query, size_t limit, bool* truncated = nullptr);

 private:
  struct Uri {
    std::string text, scheme, host, path, query;
  };
  static const std::string& Blank();
  // The parts of an absolute URI; none when the text is not one.
  static std::optional<Uri> ParseAbsolute(std::string_view text);
  static std::optional<Uri> CreateUriFromSource(Pairs& parameters);

  std::optional<Uri> _uri;
};

}  // namespace Lanternfold::AppEvents
