/*
 * Reads duel messages from attribute dictionaries into typed structs. A message counts only as a
 * whole: a null dictionary, a missing required key or a value of the wrong type gives nullopt, so
 * a caller doesn't get a half-filled one.
 */
#include "game/multiplayer/MultiplayerMatchMessages.hpp"

#include <algorithm>
#include <limits>

#include "framework/attributes/AttrValue.hpp"

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrValueType;

namespace MultiplayerMatchMessages {

namespace {

std::optional<int64_t> Integer(const AttrDic& params, std::string_view key) {
  const auto node = params.Get(key);
  if (!node || !node->IsValue()) return std::nullopt;
  const auto value = node->AsValue();
  const AttrValueType type = value->AttrValueType();
  // Only the two integer types pass: the text "5" or a float is refused rather than converted.
  if (type != AttrValueType::INT && type != AttrValueType::LONG) return std::nullopt;
  return value->ToLong();
}

}  // namespace

std::optional<WordResolved> ReadWordResolved(const AttrDic* params) {
  if (!params) return std::nullopt;
  const auto word = params->Get("word");
  if (!word || !word->IsValue() || word->AsValue()->AttrValueType() != AttrValueType::STRING)
    return std::nullopt;
  const auto extra = Integer(*params, "extra_points");
  const auto resolver = Integer(*params, "resolver_user_id");
  if (!extra || !resolver) return std::nullopt;
  WordResolved message;
  message.Word = word->AsValue()->ToString();
  // Fits the points into a non-negative int32_t: -5 becomes 0 and 3000000000 becomes 2147483647.
  message.ExtraPoints =
      static_cast<int32_t>(std::clamp<int64_t>(*extra, 0, std::numeric_limits<int32_t>::max()));
  message.ResolverUserId = *resolver;
  return message;
}

std::optional<MatchFinished> ReadMatchFinished(const AttrDic* params) {
  if (!params) return std::nullopt;
  const auto winner = Integer(*params, "winner_user_id");
  if (!winner) return std::nullopt;
  MatchFinished message;
  message.WinnerUserId = *winner;
  // An optional key: when absent, the struct's default stands; when present with another type, the
  // whole message is refused.
  if (params->ContainsKey("opponent_left")) {
    const auto left = params->Get("opponent_left");
    if (!left->IsValue() || left->AsValue()->AttrValueType() != AttrValueType::BOOL) return std::nullopt;
    message.OpponentLeft = left->AsValue()->ToBool();
  }
  return message;
}

}  // namespace MultiplayerMatchMessages
