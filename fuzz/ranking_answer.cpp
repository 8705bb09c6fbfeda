// The local leaderboard's answer over any bytes: nothing throws, and the entries are numbered
// 1..n in order.
#include <cstdint>
#include <exception>
#include <span>

#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "game/social/RankingDataParser.hpp"

// Parses the bytes as JSON, turns a dictionary into a ranking and checks the numbering of its
// rows. Bytes that do not parse, or give no dictionary, end the run early without a failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold;
  QuietLog::Install();
  Attributes::AttrPtr<Attributes::Attr> answer;
  // Only the JSON parser may throw; Deserialize stands outside the try, so an exception from it is
  // a failure.
  try {
    answer = Attributes::JsonAttrParser().Parse(std::span<const uint8_t>(data, size));
  } catch (const std::exception&) {
    return 0;
  }
  if (!answer || !answer->IsDic()) return 0;
  const RankingData ranking = RankingDataParser::Deserialize(*answer->AsDic());
  int32_t position = 0;
  for (const auto& cell : ranking.GeneralRankingData) {
    FuzzCheck(cell.RankingUserData != nullptr, "a row without entry");
    // The counter is raised before comparing, so rows must read 1, 2, 3; a start at 0 or a gap
    // fails.
    FuzzCheck(cell.RankingUserData->Position == ++position, "positions out of order");
  }
  return 0;
}
