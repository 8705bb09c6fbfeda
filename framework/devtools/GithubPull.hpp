#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/utils/DateTime.hpp"

namespace Lanternfold::DevTools {

struct GithubUser {
  std::string Login, AvatarUrl, HtmlUrl;

  static GithubUser Parse(const Attributes::AttrDic& data);
};

// One pull request of the service's list.
struct GithubPull {
  enum class StateType : int32_t { Open = 0, Closed = 1 };

  int32_t Id = 0;
  int32_t Number = 0;
  std::string Title;
  GithubUser User;
  std::string HtmlUrl;
  StateType State = StateType::Open;
  std::string Body;
  std::vector<std::string> Labels;
  std::optional<Utils::DateTime> CreatedAt, UpdatedAt, ClosedAt, MergedAt;
  std::string MergeCommitSha;

  bool HasLabel(const std::string& name) const;

  // A "state" other than "open" or "closed" is an ArgumentError, a date that does not read a
  // FormatError.
  static GithubPull Parse(const Attributes::AttrDic& data);
  static const char* StateText(StateType state) { return state == StateType::Open ? "open" : "closed"; }
  // "2026-12-31T23:59:58Z", with optional fractions and a "+hh:mm" offset, as UTC.
  static Utils::DateTime ParseDate(std::string_view text);
};

}  // namespace Lanternfold::DevTools
