/*
 * Runs one tournament whose ranking mixes scores sent by real players with the players of a
 * fixture. TournamentFixture::Parse checks the fixture and fixes its times once. After that, score
 * commands come in through the PacketRoute and are handed back as values to store, while ranking
 * queries read them from the AccountStore and merge them with the fixture. Both sides must use the
 * same ScoreKey and the same decimal text. The request handlers do not change the fixture, so they
 * take no lock.
 */
#include "framework/network/tests/backend/TournamentService.hpp"

#include <algorithm>
#include <charconv>
#include <exception>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

namespace Lanternfold::Network::Testing {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::AttrValueType;
using Attributes::MakeAttr;

namespace {

// Malformed text becomes a null node, so callers test one thing and choose their own reaction:
// Parse throws, WithEntry returns its input, UpdateScore answers an error.
AttrPtr<Attr> ParseJson(const std::string& text) {
  try {
    return Attributes::JsonAttrParser().ParseString(text);
  } catch (const std::exception&) {
    return {};
  }
}

// Only the parser's INT and LONG count, so a number in quotes or one with a fraction is refused
// instead of being converted.
bool IsInteger(const AttrPtr<Attr>& node) {
  if (!node || !node->IsValue()) return false;
  const AttrValueType type = node->AsValue()->AttrValueType();
  return type == AttrValueType::INT || type == AttrValueType::LONG;
}

// A text member, or `fallback` when absent; a member of another type does not read.
std::string TextOf(const AttrDic& dic, const char* key, const char* fallback) {
  AttrPtr<Attr> node;
  if (!dic.TryGet(key, node) || !node) return fallback;
  if (!node->IsValue() || node->AsValue()->AttrValueType() != AttrValueType::STRING)
    throw std::invalid_argument(std::string("the tournament's \"") + key + "\" is not a text");
  return node->AsValue()->ToString();
}

// A missing or null member takes the fallback, but one of the wrong type throws, so a typing
// mistake in a fixture does not pass as a default. Parse also reads the players' points with it.
int64_t SecondsOf(const AttrDic& dic, const char* key, int64_t fallback) {
  AttrPtr<Attr> node;
  if (!dic.TryGet(key, node) || !node) return fallback;
  if (!IsInteger(node))
    throw std::invalid_argument(std::string("the tournament's \"") + key + "\" is not a number");
  return node->AsValue()->ToLong();
}

// The same text serves as a command's response and as the body of a failed query.
// CommandError(404, "unknown tournament") gives {"error":{"code":404,"message":"unknown
// tournament"}}.
std::string CommandError(int code, const std::string& message) {
  return R"({"error":{"code":)" + std::to_string(code) + R"(,"message":)" +
         LocalBackend::JsonQuoted(message) + "}}";
}

// The score as stored: a decimal number the ranking reads in 32 bits.
std::optional<int64_t> ReadScore(const std::string& text) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: from_chars stops at the "a" of "12a" without an error, and
  // only the comparison of end catches it. Values beyond 64 bits fail through ec.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// The fixture's times are offsets in seconds from startedAt. With startedAt 1000 and neither
// "start" nor "end" given, the tournament runs from 1000 to 605800, seven days later.
TournamentFixture TournamentFixture::Parse(const std::string& text, int64_t startedAt) {
  AttrPtr<Attr> root = ParseJson(text);
  if (!root || !root->IsDic()) throw std::invalid_argument("the tournament fixture is not a JSON object");
  AttrPtr<Attr> tournament;
  if (!root->AsDic()->TryGet("tournaments", tournament) || !tournament || !tournament->IsDic())
    throw std::invalid_argument("the tournament fixture has no \"tournaments\" object");
  const AttrDic& t = *tournament->AsDic();
  TournamentFixture out;
  out.id = TextOf(t, "id", "");
  if (out.id.empty()) throw std::invalid_argument("the fixture's tournament has no id");
  const int64_t bound = int64_t{1} << 40;  // no overflow once the start is added
  const int64_t start = SecondsOf(t, "start", 0), end = SecondsOf(t, "end", 7 * 24 * 3600);
  const int64_t preview = SecondsOf(t, "preview_time", 0);
  // Testing start only from below and end only from above is enough, because start < end keeps
  // each within the other's limit too.
  if (start < -bound || end > bound || start >= end || preview < 0 || preview > bound)
    throw std::invalid_argument("the fixture's tournament ends before it starts or lies too far off");
  out.start = startedAt + start;
  out.end = startedAt + end;
  auto entry = MakeAttr<AttrDic>();
  entry->SetValue("id", out.id);
  entry->SetValue("start", out.start);
  entry->SetValue("end", out.end);
  entry->SetValue("status", TextOf(t, "status", "open"));
  // Unlike start and end, preview_time stays the plain number of the fixture; startedAt is not
  // added.
  entry->SetValue("preview_time", preview);
  entry->SetValue("ui_config_id", TextOf(t, "ui_config_id", "default"));
  entry->SetValue("rewards_config_id", TextOf(t, "rewards_config_id", "default"));
  // Kept as text and used by both WithEntry and Ranking, so the game data and the ranking answer
  // carry the same times and settings.
  out.entry = Attributes::JsonAttrSerializer().SerializeString(entry);

  AttrPtr<Attr> players;
  if (root->AsDic()->TryGet("players", players) && players) {
    if (!players->IsDic()) throw std::invalid_argument("the fixture's \"players\" is not an object");
    for (const auto& [key, node] : *players->AsDic()) {
      // Tested before the push, so exactly MaxPlayers players are accepted and one more throws.
      if (out.players.size() == MaxPlayers) throw std::invalid_argument("the fixture has too many players");
      if (!node || !node->IsDic()) throw std::invalid_argument("a fixture player is not an object");
      const AttrDic& p = *node->AsDic();
      TournamentFixturePlayer player{std::string(key), TextOf(p, "name", ""), TextOf(p, "pic_url", ""),
                                     TextOf(p, "avatar", ""), SecondsOf(p, "points", 0)};
      // Ranking sends points as int32_t, so a larger value would not survive its cast.
      if (player.points < 0 || player.points > std::numeric_limits<int32_t>::max())
        throw std::invalid_argument("a fixture player's points do not fit");
      out.players.push_back(std::move(player));
    }
  }
  return out;
}

std::string TournamentFixture::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Default;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Text that is no JSON object comes back unchanged. Otherwise any "tournaments" already there is
// replaced, and the whole text is written anew, so its spacing may differ from the input.
std::string TournamentFixture::WithEntry(const std::string& gameData) const {
  AttrPtr<Attr> data = ParseJson(gameData);
  if (!data || !data->IsDic()) return gameData;
  data->AsDic()->Set("tournaments", Attributes::JsonAttrParser().ParseString(entry));
  return Attributes::JsonAttrSerializer().SerializeString(data);
}

// All three handlers capture this, so the service must outlive its use by both the back end and
// the packet route.
TournamentService::TournamentService(LocalBackend& backend, PacketRoute& packets, AccountStore& accounts,
                                     TournamentFixture fixture)
    : _accounts(accounts), _fixture(std::move(fixture)) {
  backend.AddRoute(
      "query/tournament.player_is_registered", [this](const BackendRequest& r) { return Registered(r); },
      true);
  backend.AddRoute(
      "query/tournament.ranking",
      [this](const BackendRequest& r) { return LocalBackend::JsonReply(200, Ranking(r.userId)); }, true);
  packets.SetStoringResponder(ScoreCommand, [this](const std::string& userId, const std::string& command,
                                                   std::vector<std::pair<std::string, std::string>>& values) {
    return UpdateScore(userId, command, values);
  });
}

BackendReply TournamentService::Registered(const BackendRequest& request) const {
  auto id = request.queryParams.find("tournament_id");
  if (id == request.queryParams.end() || id->second.empty())
    return LocalBackend::JsonReply(400, CommandError(400, "tournament_id missing"));
  // There is one tournament and everyone is in it: its id gives true for any player, another id
  // gives 404, not false.
  if (id->second != _fixture.id) return LocalBackend::JsonReply(404, CommandError(404, "unknown tournament"));
  return LocalBackend::JsonReply(200, R"({"registered":true})");
}

// Stores nothing itself: the score goes into values, which the packet route writes together with
// the packet. Each refusal returns before values is touched, so a refused score leaves no trace.
// The new score is not compared with an earlier one.
std::string TournamentService::UpdateScore(const std::string&, const std::string& command,
                                           std::vector<std::pair<std::string, std::string>>& values) const {
  AttrPtr<Attr> parsed = ParseJson(command);
  AttrPtr<Attr> args;
  if (!parsed || !parsed->IsDic() || !parsed->AsDic()->TryGet("args", args) || !args || !args->IsDic())
    return CommandError(400, "the score update has no arguments");
  AttrPtr<Attr> id, score;
  if (!args->AsDic()->TryGet("tournament_id", id) || !id || !id->IsValue() ||
      id->AsValue()->AttrValueType() != AttrValueType::STRING)
    return CommandError(400, "the score update names no tournament");
  if (id->AsValue()->ToString() != _fixture.id) return CommandError(404, "unknown tournament");
  if (!args->AsDic()->TryGet("score", score) || !IsInteger(score))
    return CommandError(400, "the score is not a whole number");
  const int64_t value = score->AsValue()->ToLong();
  // 2147483647 still passes and 2147483648 is refused, the same range Parse sets for fixture
  // players.
  if (value < 0 || value > std::numeric_limits<int32_t>::max())
    return CommandError(400, "the score does not fit");
  values.emplace_back(ScoreKey(_fixture.id), std::to_string(value));
  return "{}";
}

std::optional<int64_t> TournamentService::Score(const std::string& userId) const {
  const auto stored = _accounts.StoredValue(userId, ScoreKey(_fixture.id));
  // Nothing stored and stored text that is not a number both come out as no score, which differs
  // from a score of 0.
  return stored ? ReadScore(*stored) : std::nullopt;
}

std::string TournamentService::Ranking(const std::string& userId) const {
  struct Row {
    std::string id, name, picUrl, avatar;
    int64_t points = 0;
  };
  std::vector<Row> rows;
  for (const auto& [player, text] : _accounts.HighestValues(ScoreKey(_fixture.id), MaxRanked)) {
    const std::optional<int64_t> points = ReadScore(text);
    // One unreadable value costs only its own row, not the whole ranking.
    if (!points) continue;
    rows.push_back(Row{player, "Player " + player, "", "", *points});
  }
  // A fixture player of a real player's id lends it its name and picture.
  for (const TournamentFixturePlayer& p : _fixture.players) {
    // Searched anew for each fixture player, because the push_back below may move the rows. A real
    // player's row keeps its own points; the fixture's points count only when no row has that id.
    auto same = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.id == p.id; });
    if (same != rows.end()) {
      same->name = p.name;
      same->picUrl = p.picUrl;
      same->avatar = p.avatar;
    } else {
      rows.push_back(Row{p.id, p.name, p.picUrl, p.avatar, p.points});
    }
  }
  // An asker without a row joins with 0 points, so the search for own further down always finds
  // one.
  if (std::none_of(rows.begin(), rows.end(), [&](const Row& r) { return r.id == userId; }))
    rows.push_back(Row{userId, "Player " + userId, "", "", 0});
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    // More points come first, and equal points are ordered by id as text. Player "7" with 70, then
    // "2" and "10" with 50 each, come out as "7", "10", "2".
    return a.points != b.points ? a.points > b.points : a.id < b.id;
  });
  const auto own = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.id == userId; });
  // Positions count from 1, so the first row is 1. It has to be computed before the resize, which
  // may remove the very row own points to.
  const auto position = static_cast<int32_t>(own - rows.begin() + 1);
  // The player's true position even when its entry is past the answer's last.
  if (rows.size() > MaxRanked) rows.resize(MaxRanked);
  auto ranking = MakeAttr<AttrDic>();
  for (size_t i = 0; i < rows.size(); ++i) {
    auto entry = MakeAttr<AttrDic>();
    entry->SetValue("name", rows[i].name);
    entry->SetValue("points", static_cast<int32_t>(rows[i].points));
    entry->SetValue("pic_url", rows[i].picUrl);
    entry->SetValue("avatar", rows[i].avatar);
    // Entries are keyed by id, so two rows with one id would overwrite each other; the merge above
    // keeps a fixture player from adding a second one.
    ranking->Set(rows[i].id, entry);
  }
  auto answer = MakeAttr<AttrDic>();
  answer->Set("ranking", ranking);
  auto user = MakeAttr<AttrDic>();
  user->SetValue("position", position);
  answer->Set("user", user);
  answer->Set("tournaments", Attributes::JsonAttrParser().ParseString(_fixture.entry));
  return Attributes::JsonAttrSerializer().SerializeString(answer);
}

}  // namespace Lanternfold::Network::Testing
