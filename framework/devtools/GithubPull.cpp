#include "framework/devtools/GithubPull.hpp"

#include <algorithm>
#include <charconv>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::DevTools {

using namespace Attributes;

namespace {

std::optional<Utils::DateTime> Date(const AttrDic& data, std::string_view key) {
  const auto node = data.Get(key);
  if (Attr::IsNullOrEmpty(node)) return std::nullopt;
  const std::string text = node->ToString();
  if (text.empty()) return std::nullopt;
  return GithubPull::ParseDate(text);
}

int Digits(std::string_view text, size_t at, size_t count) {
  int value = 0;
  if (at + count > text.size()) throw Engyn::FormatError("not a date: " + std::string(text));
  const char* begin = text.data() + at;
  auto [end, ec] = std::from_chars(begin, begin + count, value);
  if (ec != std::errc() || end != begin + count) throw Engyn::FormatError("not a date: " + std::string(text));
  return value;
}

}  // namespace

GithubUser GithubUser::Parse(const AttrDic& data) {
  return {data.GetValue("login")->ToString(), data.GetValue("avatar_url")->ToString(),
          data.GetValue("html_url")->ToString()};
}

bool GithubPull::HasLabel(const std::string& name) const {
  return std::find(Labels.begin(), Labels.end(), name) != Labels.end();
}

Utils::DateTime GithubPull::ParseDate(std::string_view text) {
  const auto bad = [&] { return Engyn::FormatError("not a date: " + std::string(text)); };
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
      text[13] != ':' || text[16] != ':')
    throw bad();
  const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) throw bad();
  size_t at = 19;
  int millisecond = 0;
  if (at < text.size() && text[at] == '.') {
    size_t end = at + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == at + 1) throw bad();
    std::string fraction(text.substr(at + 1, std::min<size_t>(3, end - at - 1)));
    fraction.resize(3, '0');
    millisecond = Digits(fraction, 0, 3);
    at = end;
  }
  int64_t offsetMinutes = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    if (text.size() != at + 6 || text[at + 3] != ':') throw bad();
    offsetMinutes = Digits(text, at + 1, 2) * 60 + Digits(text, at + 4, 2);
    if (text[at] == '-') offsetMinutes = -offsetMinutes;
  } else if (!(at + 1 == text.size() && (text[at] == 'Z' || text[at] == 'z')) && at != text.size()) {
    throw bad();
  }
  Utils::DateTime local;
  try {
    local = Utils::DateTime(year, month, day, hour, minute, second, millisecond, Utils::DateTimeKind::Utc);
  } catch (const std::exception&) {
    throw bad();
  }
  return Utils::DateTime(local.Ticks() - offsetMinutes * Utils::TimeSpan::TicksPerMinute,
                         Utils::DateTimeKind::Utc);
}

GithubPull GithubPull::Parse(const AttrDic& data) {
  GithubPull pull;
  pull.Id = data.GetValue("id")->ToInt();
  pull.Number = data.GetValue("number")->ToInt();
  pull.Title = data.GetValue("title")->ToString();
  pull.User = GithubUser::Parse(*data.Get("user")->AsDic());
  pull.HtmlUrl = data.GetValue("html_url")->ToString();
  const std::string state = data.GetValue("state")->ToString();
  if (state == "open")
    pull.State = StateType::Open;
  else if (state == "closed")
    pull.State = StateType::Closed;
  else
    throw Engyn::ArgumentError("unknown pull request state \"" + state + "\"");
  pull.Body = data.GetValue("body")->ToString();
  const auto labels = data.Get("labels")->AsList();
  for (const auto& label : *labels) pull.Labels.push_back(label->AsDic()->GetValue("name")->ToString());
  pull.CreatedAt = Date(data, "created_at");
  pull.UpdatedAt = Date(data, "updated_at");
  pull.ClosedAt = Date(data, "closed_at");
  pull.MergedAt = Date(data, "merged_at");
  pull.MergeCommitSha = data.GetValue("merge_commit_sha")->ToString();
  return pull;
}

}  // namespace Lanternfold::DevTools
