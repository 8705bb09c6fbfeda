#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Lanternfold::Social {

// What a join carries: where in the game it started and when (server time, whole seconds).
class JoinExtraData {
 public:
  JoinExtraData();
  explicit JoinExtraData(std::string origin);

  // None unless given.
  std::optional<std::string> Origin;
  std::string Message;
  int64_t Timestamp = 0;
};

// The sender of an alliance chat message.
struct MessageData {
  std::string PlayerId;
  std::string PlayerName;
  std::string AllianceName;
  std::string AllianceId;
  int32_t RankInAlliance = 0;
  int32_t PlayerLevel = 0;
  int32_t AllianceAvatarId = 0;
  bool HasAlliance() const { return !AllianceId.empty(); }
};

struct MemberPromotionData {
  std::string PlayerName;
  int32_t OldRank = 0;
  int32_t NewRank = 0;
};

struct RequestJoinData {
  std::string PlayerId;
};

}  // namespace Lanternfold::Social
