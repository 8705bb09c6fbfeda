// The saved "invited_players" over any JSON: nothing throws, each invited player is held once,
// and what is written reads back to the same text.
#include <cstdint>
#include <string>
#include <unordered_set>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/social/InviteHistoryModelParser.hpp"

// Reads the input into an invite history, checks that iteration, lookup and count agree with each
// other, then writes the history and reads it back. Input that gives no JSON tree is skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto section = ParseFuzzJson(data, size);
  if (!section) return 0;
  auto history = InviteHistoryModelParser::Deserialize(section);
  std::unordered_set<std::string> ids;
  for (const auto& [playerId, message] : *history) {
    FuzzCheck(message != nullptr, "an entry without its message");
    // The set also supplies the expected count after the loop, so it must see each entry.
    FuzzCheck(ids.insert(playerId).second, "a player held twice");
    FuzzCheck(history->HasInvitedPlayer(playerId), "a held player not found");
  }
  FuzzCheck(history->InvitedPlayersCount() == static_cast<int32_t>(ids.size()),
            "the count is not the entries");
  const Lanternfold::Attributes::JsonAttrSerializer json;
  const std::string written = json.SerializeString(InviteHistoryModelParser::Serialize(*history));
  auto again = InviteHistoryModelParser::Deserialize(
      ParseFuzzJson(reinterpret_cast<const uint8_t*>(written.data()), written.size()));
  // Compared with the first written text and not with the input, whose spacing may differ without
  // any loss.
  FuzzCheck(json.SerializeString(InviteHistoryModelParser::Serialize(*again)) == written,
            "the history does not read back");
  return 0;
}
