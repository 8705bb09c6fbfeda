// The tournament answers over any bytes: the ranking answer's reader, the "tournaments" entry
// reader and the registration answer's reader never throw, number the entries 1..n, and take an
// entry only with an identifier.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "game/events/EventsRankingData.hpp"
#include "game/events/TournamentParser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold;
  QuietLog::Install();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)TournamentParser::ReadRegisteredAnswer(text);
  Attributes::AttrPtr<Attributes::Attr> answer;
  try {
    answer = Attributes::JsonAttrParser().ParseString(text);
  } catch (const std::exception&) {
    return 0;
  }
  if (auto entry = TournamentEntry::Read(answer.get())) FuzzCheck(!entry->Id.empty(), "an entry without id");
  if (!answer || !answer->IsDic()) return 0;
  // A parser without services: it reads the entry and has nothing to wait with.
  TournamentParser parser;
  auto ranking = EventsRankingData::Deserialize(answer->AsDic(), &parser);
  FuzzCheck(ranking.has_value(), "an answer read as none");
  int32_t position = 0;
  for (const auto& entry : ranking->GeneralRankingData) {
    FuzzCheck(entry.Position == ++position, "positions out of order");
  }
  const BaseRankingUserData* player = ranking->GetPlayerRankingUserData();
  FuzzCheck(!player || player->Position == ranking->PlayerPosition, "the player's entry at another position");
  return 0;
}
