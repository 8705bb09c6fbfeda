#include "framework/game-data/SerializedConfig.hpp"

#include <utility>

#include "framework/game-data/BaseConfig.hpp"
#include "framework/utils/DateTime.hpp"

namespace Lanternfold::GameData {

namespace {

// A reference is the object {"instanceID": n}, with an optional line break and spaces after its
// opening brace and before its closing one, and spaces after the colon. A member holding one is
// `"name": ` before it, with an optional comma, an optional line break and spaces in front, and an
// optional comma after; a member holding an array of them has `[`, one or more references each
// with spaces, an optional line break and spaces before it and an optional comma after it, then
// spaces, an optional line break, spaces and `]`. ("Spaces" are space characters only.)
//
// Each pass copies the text into `out` and, whenever a closing `}` (or `]`) lands, parses the end
// of `out` backwards. A match is removed at once, so text joined around a removal is matched
// later exactly as a fresh search from the start would. Every character is parsed backwards at
// most once by a check that fails (a check stops at the first closer it meets, and the quote
// search of a name stops at the previous quote) and at most once by a check that succeeds (its
// text is then removed), so a pass is linear.

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kInstanceId = "\"instanceID\"";

// Positions count from the start of `s`; `i` is one past the character to look at next.
size_t SpacesBack(std::string_view s, size_t i) {
  while (i > 0 && s[i - 1] == ' ') --i;
  return i;
}
size_t LineBreakBack(std::string_view s, size_t i) {
  return i > 0 && s[i - 1] == '\n' ? i - 1 : i;
}
// Spaces, an optional line break, spaces.
size_t GapBack(std::string_view s, size_t i) {
  return SpacesBack(s, LineBreakBack(s, SpacesBack(s, i)));
}

// The start of the reference object that ends just before `end`, or kNone.
size_t ReferenceStart(std::string_view s, size_t end) {
  if (end == 0 || s[end - 1] != '}') return kNone;
  size_t i = LineBreakBack(s, SpacesBack(s, end - 1));
  const size_t digitsEnd = i;
  while (i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9') --i;
  if (i == digitsEnd) return kNone;
  if (i > 0 && s[i - 1] == '-') --i;
  i = SpacesBack(s, i);
  if (i == 0 || s[i - 1] != ':') return kNone;
  --i;
  if (i < kInstanceId.size() || s.substr(i - kInstanceId.size(), kInstanceId.size()) != kInstanceId)
    return kNone;
  i = LineBreakBack(s, SpacesBack(s, i - kInstanceId.size()));
  if (i == 0 || s[i - 1] != '{') return kNone;
  return i - 1;
}

// The member head `,? \n? spaces "name": spaces` before the value starting at `value`: where the
// match starts (as far left as it reaches) and whether it took a comma.
bool MemberStart(std::string_view s, size_t value, size_t& start, bool& comma) {
  size_t i = SpacesBack(s, value);
  if (i == 0 || s[i - 1] != ':') return false;
  --i;
  if (i < 2 || s[i - 1] != '"') return false;
  const size_t open = s.rfind('"', i - 2);  // a name holds no quote
  if (open == kNone) return false;
  i = LineBreakBack(s, SpacesBack(s, open));
  comma = i > 0 && s[i - 1] == ',';
  start = comma ? i - 1 : i;
  return true;
}

// `out` ends with '}': a member holding a reference ends there.
bool MemberMatch(std::string_view out, size_t& start, bool& comma) {
  const size_t ref = ReferenceStart(out, out.size());
  return ref != kNone && MemberStart(out, ref, start, comma);
}

// `out` ends with ']': a member holding a non-empty array of references ends there.
bool ArrayMatch(std::string_view out, size_t& start, bool& comma) {
  size_t i = GapBack(out, out.size() - 1);
  bool any = false;
  for (;;) {
    if (i == 0) return false;
    if (out[i - 1] == '[') break;
    if (out[i - 1] == ',') --i;
    const size_t ref = ReferenceStart(out, i);
    if (ref == kNone) return false;
    any = true;
    i = GapBack(out, ref);
  }
  return any && MemberStart(out, i - 1, start, comma);
}

std::string StripPass(std::string_view text, char closer, bool (*match)(std::string_view, size_t&, bool&)) {
  std::string out;
  out.reserve(text.size());
  for (size_t k = 0; k < text.size(); ++k) {
    out.push_back(text[k]);
    if (text[k] != closer) continue;
    size_t start;
    bool leading;
    if (!match(out, start, leading)) continue;
    const bool trailing = k + 1 < text.size() && text[k + 1] == ',';
    if (trailing) ++k;
    out.resize(start);
    if (leading && trailing) out.push_back(',');
  }
  return out;
}

void AppendTwoDigits(std::string& out, int value) {
  out += static_cast<char>('0' + value / 10 % 10);
  out += static_cast<char>('0' + value % 10);
}

}  // namespace

SerializedConfig::SerializedConfig(std::string uuid, std::string identifier, int64_t dateModified,
                                   std::string_view data)
    : Bsid(std::move(uuid)),
      Identifier(std::move(identifier)),
      DateModified(dateModified),
      HumanReadableDateModified(FormatDate(dateModified)),
      Data(RemoveEngynReferences(data)) {}

bool SerializedConfig::IsNewerThan(const BaseConfig& config) const {
  return DateModified > config.DateModified();
}

const SerializedConfig& SerializedConfig::GetNewer(const SerializedConfig& a, const SerializedConfig& b) {
  return a.DateModified > b.DateModified ? a : b;
}

std::string SerializedConfig::RemoveEngynReferences(std::string_view data) {
  const std::string members = StripPass(data, '}', &MemberMatch);
  return StripPass(members, ']', &ArrayMatch);
}

std::string SerializedConfig::FormatDate(int64_t ticks) {
  // Dates come from configuration text, which may hold anything.
  if (ticks < 0 || ticks > Utils::DateTime::MaxTicks) return {};
  const Utils::DateTime date(ticks);
  std::string out;
  out.reserve(HumanReadableDateFormat.size());
  AppendTwoDigits(out, date.Day());
  out += '-';
  AppendTwoDigits(out, date.Month());
  out += '-';
  AppendTwoDigits(out, date.Year() % 100);
  out += ' ';
  AppendTwoDigits(out, date.Hour());
  out += ':';
  AppendTwoDigits(out, date.Minute());
  out += ':';
  AppendTwoDigits(out, date.Second());
  return out;
}

}  // namespace Lanternfold::GameData
