#pragma once
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

// A back-end user id as invites carry it: decimal digits only, 1 to 2^63 - 1. Links and
// attribution data are outside input, so anything else is no id.
inline std::optional<int64_t> ParseInviteUserId(std::string_view text) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

// An id in its one written form (no leading zero), so ids compare as texts: what the invite
// manager takes from links, attribution data and messages.
inline bool IsInviteUserId(std::string_view text) {
  return ParseInviteUserId(text).has_value() && text.front() != '0';
}
