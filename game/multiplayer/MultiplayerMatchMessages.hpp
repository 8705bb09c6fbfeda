#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "framework/attributes/AttrDic.hpp"

// The server's notifications inside a running duel, read from their parameters. A missing key
// or one of the wrong kind makes the message unreadable (none): it is logged and ignored.
namespace MultiplayerMatchMessages {

inline constexpr int32_t kWordResolved = 510;
inline constexpr int32_t kMatchFinished = 511;

struct WordResolved {
  std::string Word;
  // Never negative: a negative count is read as none.
  int32_t ExtraPoints = 0;
  int64_t ResolverUserId = 0;
};
struct MatchFinished {
  int64_t WinnerUserId = 0;
  bool OpponentLeft = false;
};

// "word" (text), "extra_points" (integer), "resolver_user_id" (integer).
std::optional<WordResolved> ReadWordResolved(const Lanternfold::Attributes::AttrDic* params);
// "winner_user_id" (integer), and "opponent_left" (boolean) when there.
std::optional<MatchFinished> ReadMatchFinished(const Lanternfold::Attributes::AttrDic* params);

}  // namespace MultiplayerMatchMessages
