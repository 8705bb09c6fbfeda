/*
 * Runs two-player word duels in memory: it pairs players who wait at a table or agree through a
 * friendly request, scores the words they claim on a shared board, and ends the match when the
 * words run out or a player leaves. Joined and Gone tie users to connections, Call carries out one
 * request, and Advance does what falls due, with NextDue giving the time of the next such work.
 * Nothing is sent from here: frames come back as a list of Outgoing for the caller to deliver, in
 * order. With a store, block lists and match records are written there too.
 */
#include "framework/connection/tests/peer/DuelService.hpp"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/network/tests/backend/AccountStore.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace ConnectionTests {

using namespace Lanternfold::Attributes;
using Lanternfold::Network::Testing::AccountStore;
using Lanternfold::Network::Testing::DuelMatchRecord;
using Lanternfold::Network::Testing::LocalBackend;

namespace {

// A new procedure needs its name in Procedures() and a branch in Call; without the branch it falls
// through to Friendly, which treats it as an answer to a request.
constexpr const char* kJoin = "pvp.matchmaking.join";
constexpr const char* kLeaveTable = "pvp.matchmaking.leave";
constexpr const char* kResolve = "pvp.match.resolve_word";
constexpr const char* kLeaveMatch = "pvp.match.leave";
constexpr const char* kSend = "friendly_match.send_request";
constexpr const char* kCancel = "friendly_match.cancel_request";
constexpr const char* kAccept = "friendly_match.accept_request";
constexpr const char* kDecline = "friendly_match.decline_request";
constexpr const char* kBusy = "friendly_match.busy";
constexpr const char* kBlock = "pvp.block_user";
constexpr const char* kUnblock = "pvp.unblock_user";
constexpr const char* kBlocked = "pvp.blocked_users";

// Error codes of the ERROR's details, one per refusal.
enum Code : int {
  kMalformed = 400,
  kNotJoined = 401,
  kUnknownTable = 404,
  kUnknownMatch = 410,
  kNotInMatch = 411,
  kUnknownWord = 412,
  kUnknownRequest = 420,
  kSelfRequest = 421,
  kBlockedUser = 422,
  kInMatch = 409,
  // Given when the online users, the waiting players, the friendly requests or one user's block
  // list reach their limit. The limit on matches never gives it: a joining player then waits at
  // the table, and an accepted request ends as busy.
  kFull = 429,
  // Only a block list change that the store failed to write is refused with this. A match that
  // could not be written is noted and goes on.
  kNotKept = 500,
};

// Calendar time for the kept records; deadlines are reckoned from the `now` that callers pass in.
int64_t WallSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Integers are accepted as text too, so a table or id sent as 7 reads as "7". Null kwargs, a
// missing key, a list, a dictionary or a value of another type all give nullopt, which callers
// refuse as malformed.
std::optional<std::string> TextOf(const AttrPtr<AttrDic>& kwargs, std::string_view key) {
  const AttrPtr<Attr> node = kwargs ? kwargs->Get(key) : nullptr;
  if (!node || !node->IsValue()) return std::nullopt;
  const AttrValueType type = node->AsValue()->AttrValueType();
  if (type == AttrValueType::STRING) return node->AsValue()->ToString();
  if (type == AttrValueType::INT || type == AttrValueType::LONG)
    return std::to_string(node->AsValue()->ToLong());
  return std::nullopt;
}

// Stricter than TextOf: digits sent as text are not converted, so "5" gives nullopt and not 5.
std::optional<int64_t> IntegerOf(const AttrPtr<AttrDic>& kwargs, std::string_view key) {
  const AttrPtr<Attr> node = kwargs ? kwargs->Get(key) : nullptr;
  if (!node || !node->IsValue()) return std::nullopt;
  const AttrValueType type = node->AsValue()->AttrValueType();
  if (type != AttrValueType::INT && type != AttrValueType::LONG) return std::nullopt;
  return node->AsValue()->ToLong();
}

// A user id given as text or as an integer (the game sends the unsigned id's bits).
std::optional<uint64_t> UserIdOf(const AttrPtr<AttrDic>& kwargs, std::string_view key) {
  // The cast keeps the bits, so an id above the signed range that arrives as -1 becomes
  // 18446744073709551615 again.
  if (auto number = IntegerOf(kwargs, key)) return static_cast<uint64_t>(*number);
  const std::optional<std::string> text = TextOf(kwargs, key);
  // The largest 64-bit id, 18446744073709551615, has 20 digits, so longer text cannot be one.
  if (!text || text->empty() || text->size() > 20) return std::nullopt;
  uint64_t value = 0;
  for (const char c : *text) {
    if (c < '0' || c > '9') return std::nullopt;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // Checked before multiplying, since unsigned arithmetic would wrap silently. With value
    // 1844674407370955161, a next digit 5 passes because (max - 5) / 10 is that same number, while
    // a 6 gives one less and is refused.
    if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::string Quoted(const std::string& text) {
  return LocalBackend::JsonQuoted(text);
}

// The letters of a word in a board cell's text: its first code point.
std::string FirstCodePoint(const std::string& text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  // The high bits of a UTF-8 lead byte tell the length: 0xC3, the first byte of "é", shifted right
  // by 5 is 6, so two bytes are taken. A byte that is no valid lead counts as one, and the min
  // below keeps a truncated sequence within the text.
  const size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 1;
  return text.substr(0, std::min(length, text.size()));
}

// A caller's text in a log line: at most 64 bytes of it.
std::string Clip(const std::string& text) {
  constexpr size_t kKept = 64;
  return text.size() <= kKept ? text : text.substr(0, kKept) + "...";
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). "né" is three bytes, 6E C3
// A9, and A9 & C0 is 80, so the count is 2. Claim uses it for points, so an accented letter scores
// as one.
int64_t CodePoints(const std::string& text) {
  int64_t count = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

// Built once and returned by reference, so callers may hold on to it.
const std::vector<std::string>& DuelService::Procedures() {
  static const std::vector<std::string> procedures = {kJoin, kLeaveTable, kResolve, kLeaveMatch,
                                                      kSend, kCancel,     kAccept,  kDecline,
                                                      kBusy, kBlock,      kUnblock, kBlocked};
  return procedures;
}

// Reads the words off a crossword-like board: each run of two or more filled cells, across or
// down, is a word. The rows CAT and (empty, empty, O) give "CAT" across and then "TO" down the
// last column. Without a "board" list the result is empty, and LevelsOf then drops the level.
std::vector<std::string> DuelService::BoardWords(const AttrDic& data) {
  const AttrPtr<Attr> rowsNode = data.Get("board");
  if (!rowsNode || !rowsNode->IsList()) return {};
  const AttrPtr<AttrList> rows = rowsNode->AsList();
  std::vector<std::vector<std::string>> cells;
  size_t columns = 0;
  for (const AttrPtr<Attr>& rowNode : *rows) {
    std::vector<std::string> row;
    if (rowNode && rowNode->IsList()) {
      const AttrPtr<AttrList> list = rowNode->AsList();
      for (const AttrPtr<Attr>& cell : *list)
        row.push_back(cell && cell->IsValue() ? FirstCodePoint(cell->AsValue()->ToString()) : std::string());
    }
    // The first row sets the width; later rows are cut or padded with empty cells to match, so
    // that every row can be indexed up to `columns`.
    if (cells.empty()) columns = row.size();
    row.resize(columns);
    cells.push_back(std::move(row));
  }
  // Null for an empty cell and for one outside the board alike, so the loops below end at the edge
  // without checks of their own.
  auto at = [&](size_t r, size_t c) -> const std::string* {
    return r < cells.size() && c < columns && !cells[r][c].empty() ? &cells[r][c] : nullptr;
  };
  std::vector<std::string> words;
  auto add = [&](std::string word) {
    // A word found twice on the board is listed once. Claims are keyed by word and a match ends
    // when there are as many claims as words, so a duplicate would keep it from ever ending.
    if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(std::move(word));
  };
  for (size_t r = 0; r < cells.size(); ++r)
    for (size_t c = 0; c < columns; ++c) {
      if (!at(r, c)) continue;
      // A word starts only where the cell before it is empty or off the board, so "CAT" is not
      // read again as "AT". The cell after must be filled, which leaves out single letters. The
      // check for words going down works the same way.
      if ((c == 0 || !at(r, c - 1)) && at(r, c + 1)) {
        std::string word;
        for (size_t k = c; at(r, k); ++k) word += *at(r, k);
        add(std::move(word));
      }
      if ((r == 0 || !at(r - 1, c)) && at(r + 1, c)) {
        std::string word;
        for (size_t k = r; at(k, c); ++k) word += *at(k, c);
        add(std::move(word));
      }
    }
  return words;
}

DuelService::DuelService(DuelServiceOptions options) : _options(std::move(options)), _random(_options.Seed) {}

// Counts the queued players of all tables together; Join holds this total against MaxUsers.
size_t DuelService::Waiting() const {
  size_t count = 0;
  for (const auto& [table, queue] : _tables) count += queue.size();
  return count;
}

// Binds a user to a connection, replacing an earlier one. A place at a table or a running match
// stays with the user, so a reconnecting player goes on where they were. The returned list is
// empty in both cases.
std::vector<DuelService::Outgoing> DuelService::Joined(int connection, uint64_t userId, Clock::time_point) {
  Load();
  const auto known = _users.find(userId);
  const bool online = known != _users.end() && known->second.connection;
  // Only users not yet online count against the limit; one who moves to a new connection adds
  // nobody and is let in even when it is reached.
  if (!online && _byConnection.size() >= _options.MaxOnline) {
    // Its calls are refused as full until it goes.
    _overflow.insert(connection);
    Note("joined: " + std::to_string(_byConnection.size()) + " users are online, " + std::to_string(userId) +
         " is refused");
    return {};
  }
  User& user = _users[userId];
  // The old connection must lose its entry, or its later Gone would take the user offline and out
  // of the match while the new connection is in use.
  if (user.connection) _byConnection.erase(*user.connection);
  user.connection = connection;
  _byConnection[connection] = userId;
  return {};
}

// Takes the user off the table and out of the match, and returns the frames the others must get.
// For a connection that was refused, or that a newer one replaced, nothing is found and the user
// is left alone.
std::vector<DuelService::Outgoing> DuelService::Gone(int connection, Clock::time_point now) {
  std::vector<Outgoing> out;
  _overflow.erase(connection);
  const auto it = _byConnection.find(connection);
  if (it == _byConnection.end()) return out;
  const uint64_t userId = it->second;
  _byConnection.erase(it);
  User& user = _users[userId];
  // Cleared before LeaveMatch, so that Notify finds no connection for the leaver.
  user.connection.reset();
  if (!user.table.empty()) {
    std::erase(_tables[user.table], userId);
    user.table.clear();
    user.aloneUntil.reset();
  }
  if (!user.match.empty()) {
    // The leave goes through the same path as a player's own call. The request id "0" only fills
    // the answer frame, which is dropped below.
    const auto kwargs = MakeAttr<AttrDic>();
    kwargs->SetValue("match_id", user.match);
    // The leaver's own answer goes nowhere: only the others' frames are kept.
    for (Outgoing& frame : LeaveMatch(userId, connection, "0", kwargs, now))
      if (frame.connection != connection) out.push_back(std::move(frame));
  }
  // Nothing more to keep of a user gone with no block list and no request: its record goes, so
  // the users who came and went do not pile up.
  const auto entry = _users.find(userId);
  if (entry != _users.end() && !entry->second.connection && entry->second.blocked.empty() &&
      entry->second.match.empty() &&
      std::none_of(_requests.begin(), _requests.end(), [&](const auto& request) {
        return request.second.sender == userId || request.second.receiver == userId;
      }))
    _users.erase(entry);
  return out;
}

// Answers one call. The list starts with the caller's own answer or refusal, and notices for
// either player follow it. The user comes from the connection and never from the arguments, so a
// caller acts only as the user it joined as.
std::vector<DuelService::Outgoing> DuelService::Call(int connection, const std::string& requestId,
                                                     const std::string& procedure, const Kwargs& kwargs,
                                                     Clock::time_point now) {
  // The kept block lists must be in memory before anyone is paired or a request is sent.
  Load();
  const auto it = _byConnection.find(connection);
  if (it == _byConnection.end() && _overflow.count(connection))
    return {Refuse(connection, requestId, kFull, "pvp.error.full", procedure + ": too many users online")};
  if (it == _byConnection.end())
    return {Refuse(connection, requestId, kNotJoined, "pvp.error.not_joined", procedure + ": no user")};
  const uint64_t userId = it->second;
  User& user = _users[userId];
  if (procedure == kJoin) return Join(user, userId, connection, requestId, kwargs, now);
  if (procedure == kLeaveTable) {
    if (!user.table.empty()) std::erase(_tables[user.table], userId);
    user.table.clear();
    user.aloneUntil.reset();
    return {Result(connection, requestId)};
  }
  if (procedure == kResolve) return Resolve(userId, connection, requestId, kwargs);
  if (procedure == kLeaveMatch) return LeaveMatch(userId, connection, requestId, kwargs, now);
  if (procedure == kBlock || procedure == kUnblock || procedure == kBlocked)
    return Block(userId, connection, requestId, procedure, kwargs);
  return Friendly(userId, connection, requestId, procedure, kwargs, now);
}

// Pairs the caller with the longest waiting player that neither side has blocked, or else queues
// the caller. A player can be at one table at a time, and not while in a match.
std::vector<DuelService::Outgoing> DuelService::Join(User& user, uint64_t userId, int connection,
                                                     const std::string& requestId, const Kwargs& kwargs,
                                                     Clock::time_point now) {
  const std::optional<std::string> table = TextOf(kwargs, "table");
  if (!table || table->empty())
    return {Refuse(connection, requestId, kMalformed, "wamp.error.invalid_argument", "join: no \"table\"")};
  const std::vector<Level>* levels = LevelsOf(*table);
  if (!levels || levels->empty())
    return {Refuse(connection, requestId, kUnknownTable, "pvp.error.unknown_table",
                   "join: no table " + Clip(*table))};
  if (!user.match.empty())
    return {Refuse(connection, requestId, kInMatch, "pvp.error.in_match", "join: already in " + user.match)};
  if (!user.table.empty()) std::erase(_tables[user.table], userId);
  // user.table still names the old table after the erase above, so a player who changes tables
  // passes this check; only a new waiting player is held to the limit.
  if (user.table.empty() && Waiting() >= _options.MaxUsers)
    return {Refuse(connection, requestId, kFull, "pvp.error.full", "join: the tables are full")};
  std::vector<Outgoing> out{Result(connection, requestId)};
  std::deque<uint64_t>& queue = _tables[*table];
  for (auto other = queue.begin(); other != queue.end(); ++other) {
    if (*other == userId || Blocks(userId, *other)) continue;
    const uint64_t opponent = *other;
    // With no room for another match the caller queues like anyone else, and may be paired by a
    // later join.
    if (_matches.size() >= _options.MaxMatches) break;
    // This invalidates the iterator, which is why the opponent was copied before it and the loop
    // is left by the return below.
    queue.erase(other);
    User& waiting = _users[opponent];
    waiting.table.clear();
    waiting.aloneUntil.reset();
    user.table.clear();
    user.aloneUntil.reset();
    Pair(opponent, userId, *table, now, out);
    return out;
  }
  user.table = *table;
  user.aloneUntil = now + _options.PairingTimeout;
  queue.push_back(userId);
  return out;
}

// Starts a match and tells both sides with type 500. Callers must have taken both players off
// their tables already, or one could be paired a second time. False means the table has no levels;
// nothing has changed then.
bool DuelService::Pair(uint64_t first, uint64_t second, const std::string& table, Clock::time_point now,
                       std::vector<Outgoing>& out) {
  const std::vector<Level>* levels = LevelsOf(table);
  if (!levels || levels->empty()) return false;
  Match match;
  const int64_t number = _nextMatch++;
  match.id = "m" + std::to_string(number);
  match.table = table;
  match.seed = static_cast<int32_t>(_random());
  // Points into the list cached by LevelsOf, which is filled once per table and not changed after,
  // so it holds for the whole match. The seed is drawn before the level; swapping the draws would
  // change which matches a given Seed option leads to.
  match.level = &(*levels)[_random() % levels->size()];
  match.users[0] = first;
  match.users[1] = second;
  match.startsAt = now + _options.StartAfter;
  // The virtual opponent is always second, the side for which Advance claims. Its first word comes
  // one claim interval after the countdown; in a match between two users virtualAt stays unset.
  if (second == _options.VirtualOpponentId && _options.VirtualOpponent)
    match.virtualAt = match.startsAt + _options.VirtualClaimEvery;
  for (int side = 0; side < 2; ++side) {
    const uint64_t self = match.users[side];
    const uint64_t other = match.users[1 - side];
    // Looked up without creating an entry: the virtual opponent may have no record and needs none.
    auto found = _users.find(self);
    if (found != _users.end()) found->second.match = match.id;
    Notify(self,
           "{\"type\":500,\"match_id\":" + Quoted(match.id) + ",\"seed\":" + std::to_string(match.seed) +
               ",\"opponent_user_id\":" + std::to_string(other) +
               ",\"opponent_social_data\":" + Social(other) + ",\"data\":" + match.level->dataJson + "}",
           out);
  }
  // Written before the match is moved into the map on the next line.
  Keep(match, number);
  _matches.emplace(match.id, std::move(match));
  return true;
}

// Claims a word for the caller. The checks run from the arguments to the match, the player and the
// word, and each failure has its own code.
std::vector<DuelService::Outgoing> DuelService::Resolve(uint64_t userId, int connection,
                                                        const std::string& requestId, const Kwargs& kwargs) {
  const std::optional<std::string> matchId = TextOf(kwargs, "match_id");
  const std::optional<std::string> word = TextOf(kwargs, "word");
  const std::optional<int64_t> extra = IntegerOf(kwargs, "extra_points");
  // kwargs may be null, but then matchId is empty and the test stops before ContainsKey. A missing
  // "extra_points" counts as 0, while one that is present and not an integer is refused.
  if (!matchId || !word || (kwargs->ContainsKey("extra_points") && !extra))
    return {Refuse(connection, requestId, kMalformed, "wamp.error.invalid_argument",
                   "resolve_word: needs \"match_id\" and \"word\"")};
  const auto found = _matches.find(*matchId);
  if (found == _matches.end())
    return {Refuse(connection, requestId, kUnknownMatch, "pvp.error.unknown_match",
                   "resolve_word: no match " + Clip(*matchId))};
  Match& match = found->second;
  const int side = match.users[0] == userId ? 0 : match.users[1] == userId ? 1 : -1;
  if (side < 0)
    return {Refuse(connection, requestId, kNotInMatch, "pvp.error.not_in_match",
                   "resolve_word: not a player of " + Clip(*matchId))};
  const auto& words = match.level->words;
  if (std::find(words.begin(), words.end(), *word) == words.end())
    return {Refuse(connection, requestId, kUnknownWord, "pvp.error.unknown_word",
                   "resolve_word: " + Clip(*word) + " is not a word of " + Clip(*matchId))};
  // The claim of a word already taken gets a plain result too, so the slower of two players sees
  // no error.
  std::vector<Outgoing> out{Result(connection, requestId)};
  // A word claimed already: the later claim is ignored.
  if (match.claims.count(*word)) return out;
  // The caller's extra points are clamped to 0 and the int32 maximum, so -5 adds nothing. The
  // match may be gone after this call, so it must not be used again here.
  Claim(match, side, *word,
        static_cast<int32_t>(std::clamp<int64_t>(extra.value_or(0), 0, std::numeric_limits<int32_t>::max())),
        out);
  return out;
}

// Records the claim, scores it and tells both players with type 510. "CAT" with 2 extra points
// adds 3 + 2 = 5. The last open word also finishes the match, which destroys `match`; callers must
// do all they need with it beforehand.
void DuelService::Claim(Match& match, int side, const std::string& word, int32_t extra,
                        std::vector<Outgoing>& out) {
  match.claims.emplace(word, match.users[side]);
  match.scores[side] += CodePoints(word) + extra;
  const std::string kwargs = "{\"type\":510,\"word\":" + Quoted(word) +
                             ",\"extra_points\":" + std::to_string(extra) +
                             ",\"resolver_user_id\":" + std::to_string(match.users[side]) + "}";
  for (const uint64_t user : match.users) Notify(user, kwargs, out);
  if (match.claims.size() < match.level->words.size()) return;
  // A winner of 0 means a draw. Scores of 12 and 9 make users[0] the winner.
  const uint64_t winner = match.scores[0] == match.scores[1]  ? 0
                          : match.scores[0] > match.scores[1] ? match.users[0]
                                                              : match.users[1];
  Finish(match, winner, false, -1, out);
}

// Ends a match for good: frees the players, sends type 511, writes the end and removes the match.
// `leaver` is the side that left and gets no notice, having its own answer; -1 tells both sides.
// The reference is dead on return.
void DuelService::Finish(Match& match, uint64_t winner, bool opponentLeft, int leaver,
                         std::vector<Outgoing>& out) {
  for (int side = 0; side < 2; ++side) {
    auto user = _users.find(match.users[side]);
    // Cleared only if the user is still in this match, so that a newer one is not lost.
    if (user != _users.end() && user->second.match == match.id) user->second.match.clear();
    if (side == leaver) continue;
    Notify(match.users[side],
           "{\"type\":511,\"winner_user_id\":" + std::to_string(winner) +
               (opponentLeft ? ",\"opponent_left\":true" : "") + "}",
           out);
  }
  // The record is made from `match`, so the erase has to come last.
  KeepEnd(match, winner, opponentLeft, false);
  _matches.erase(match.id);
}

// Leaving has two outcomes. Before the start, with no word claimed, the match is cancelled without
// a winner; otherwise the other side wins, whatever the scores. Gone uses this too when a
// connection drops.
std::vector<DuelService::Outgoing> DuelService::LeaveMatch(uint64_t userId, int connection,
                                                           const std::string& requestId, const Kwargs& kwargs,
                                                           Clock::time_point now) {
  const std::optional<std::string> matchId = TextOf(kwargs, "match_id");
  if (!matchId)
    return {
        Refuse(connection, requestId, kMalformed, "wamp.error.invalid_argument", "leave: no \"match_id\"")};
  const auto found = _matches.find(*matchId);
  if (found == _matches.end())
    return {Refuse(connection, requestId, kUnknownMatch, "pvp.error.unknown_match",
                   "leave: no match " + Clip(*matchId))};
  Match& match = found->second;
  const int side = match.users[0] == userId ? 0 : match.users[1] == userId ? 1 : -1;
  if (side < 0)
    return {Refuse(connection, requestId, kNotInMatch, "pvp.error.not_in_match",
                   "leave: not a player of " + Clip(*matchId))};
  std::vector<Outgoing> out{Result(connection, requestId)};
  const uint64_t other = match.users[1 - side];
  // Both conditions are needed: a word claimed during the countdown already makes leaving a loss.
  if (now < match.startsAt && match.claims.empty()) {
    // Gone during the countdown: the other side's popup closes.
    for (const uint64_t user : match.users) {
      auto entry = _users.find(user);
      if (entry != _users.end()) entry->second.match.clear();
    }
    Notify(other, "{\"type\":501,\"match_id\":" + Quoted(match.id) + "}", out);
    KeepEnd(match, 0, false, true);
    _matches.erase(found);
    return out;
  }
  Finish(match, other, true, side, out);
  return out;
}

// Handles sending a request and the four answers to it. Sending stores a Request; each answer
// looks one up by "request_id", removes it and tells the other side, so a request can be answered
// only once.
std::vector<DuelService::Outgoing> DuelService::Friendly(uint64_t userId, int connection,
                                                         const std::string& requestId,
                                                         const std::string& procedure, const Kwargs& kwargs,
                                                         Clock::time_point now) {
  if (procedure == kSend) {
    const std::optional<uint64_t> opponent = UserIdOf(kwargs, "opponent_id");
    const std::string table = TextOf(kwargs, "lang").value_or("");
    if (!opponent || table.empty())
      return {Refuse(connection, requestId, kMalformed, "wamp.error.invalid_argument",
                     "send_request: needs \"opponent_id\" and \"lang\"")};
    if (*opponent == userId)
      return {
          Refuse(connection, requestId, kSelfRequest, "pvp.error.self_request", "send_request: to oneself")};
    if (!LevelsOf(table) || LevelsOf(table)->empty())
      return {Refuse(connection, requestId, kUnknownTable, "pvp.error.unknown_table",
                     "send_request: no table " + Clip(table))};
    if (Blocks(userId, *opponent))
      return {Refuse(connection, requestId, kBlockedUser, "pvp.error.blocked", "send_request: blocked")};
    if (_requests.size() >= _options.MaxRequests)
      return {Refuse(connection, requestId, kFull, "pvp.error.full", "send_request: too many requests")};
    Request request;
    request.id = "r" + std::to_string(_nextRequest++);
    request.sender = userId;
    request.receiver = *opponent;
    request.table = table;
    request.expiresAt = now + _options.FriendlyExpiry;
    std::vector<Outgoing> out{Result(connection, requestId,
                                     "{\"result\":{\"opponent_id\":" + std::to_string(*opponent) +
                                         ",\"request_id\":" + Quoted(request.id) + "}}")};
    // One offline keeps it for the next WELCOME.
    Notify(*opponent,
           "{\"type\":700,\"request_id\":" + Quoted(request.id) +
               ",\"player_social_data\":" + Social(userId) + "}",
           out);
    // Moved last, since the answer and the notice above still read its id.
    _requests.emplace(request.id, std::move(request));
    return out;
  }
  const std::optional<std::string> id = TextOf(kwargs, "request_id");
  if (!id)
    return {Refuse(connection, requestId, kMalformed, "wamp.error.invalid_argument",
                   procedure + ": no \"request_id\"")};
  const auto found = _requests.find(*id);
  // A stranger to the request gets the same answer as for an id that does not exist, and so learns
  // nothing about it.
  if (found == _requests.end() || (found->second.sender != userId && found->second.receiver != userId))
    return {Refuse(connection, requestId, kUnknownRequest, "pvp.error.unknown_request",
                   procedure + ": no request " + Clip(*id))};
  // A copy, because the entry is erased before the notices are built.
  const Request request = found->second;
  const bool sender = request.sender == userId;
  // The sender may only cancel and the receiver may do anything but that: the call passes when
  // both sides of the comparison are true or both are false.
  if (sender != (procedure == kCancel))
    return {Refuse(connection, requestId, kUnknownRequest, "pvp.error.unknown_request",
                   procedure + ": not for this side of " + Clip(*id))};
  std::vector<Outgoing> out{Result(connection, requestId)};
  _requests.erase(found);
  const std::string ended = ",\"request_id\":" + Quoted(request.id) + "}";
  if (procedure == kCancel) {
    Notify(request.receiver, "{\"type\":703" + ended, out);
  } else if (procedure == kDecline) {
    Notify(request.sender, "{\"type\":702" + ended, out);
  } else if (procedure == kBusy) {
    Notify(request.sender, "{\"type\":704" + ended, out);
  } else if (procedure == kAccept) {
    // Things may have changed since the request was sent: the sender may have gone offline, or
    // either player may have started another match. Both are then told busy (704), and the request
    // stays removed.
    const bool free = _users[request.sender].match.empty() && _users[request.sender].connection &&
                      _users[userId].match.empty() && _matches.size() < _options.MaxMatches;
    if (!free) {
      Notify(request.sender, "{\"type\":704" + ended, out);
      Notify(userId, "{\"type\":704" + ended, out);
      return out;
    }
    // Either player may be waiting at a table. Left in the queue, they could be paired again by a
    // join or by Advance while this match runs.
    for (const uint64_t user : {request.sender, request.receiver}) {
      User& entry = _users[user];
      if (!entry.table.empty()) std::erase(_tables[entry.table], user);
      entry.table.clear();
      entry.aloneUntil.reset();
    }
    Pair(request.sender, request.receiver, request.table, now, out);
  }
  return out;
}

// Lists, adds to or removes from the caller's block list. Blocking someone twice, or unblocking
// someone who is not listed, succeeds and changes nothing in memory.
std::vector<DuelService::Outgoing> DuelService::Block(uint64_t userId, int connection,
                                                      const std::string& requestId,
                                                      const std::string& procedure, const Kwargs& kwargs) {
  User& user = _users[userId];
  if (procedure == kBlocked) {
    std::string list;
    for (const uint64_t blocked : user.blocked)
      list += (list.empty() ? "" : ",") + Quoted(std::to_string(blocked));
    return {Result(connection, requestId, "{\"blocked_users\":[" + list + "]}")};
  }
  const std::optional<uint64_t> other = UserIdOf(kwargs, "user_id");
  if (!other)
    return {Refuse(connection, requestId, kMalformed, "wamp.error.invalid_argument",
                   procedure + ": no \"user_id\"")};
  const bool block = procedure == kBlock;
  // Someone already on a full list may be blocked again, as that does not make it longer.
  if (block && user.blocked.size() >= _options.MaxUsers && !user.blocked.count(*other))
    return {Refuse(connection, requestId, kFull, "pvp.error.full", "block_user: the list is full")};
  // Kept first: a list the file did not take stays as it was.
  if (_store) {
    try {
      _store->SetBlocked(userId, *other, block);
    } catch (const std::exception& e) {
      return {Refuse(connection, requestId, kNotKept, NotKeptUri,
                     procedure + ": not kept (" + Clip(e.what()) + ")")};
    }
  }
  if (block) {
    user.blocked.insert(*other);
  } else {
    user.blocked.erase(*other);
  }
  return {Result(connection, requestId)};
}

// The earliest of the pairing timeouts, the virtual opponent's claims and the request expiries, or
// nullopt when none is pending. Advance clears, moves on or removes each deadline it handles, so
// the same one does not come back.
std::optional<DuelService::Clock::time_point> DuelService::NextDue() const {
  std::optional<Clock::time_point> next;
  auto consider = [&](Clock::time_point at) {
    if (!next || at < *next) next = at;
  };
  for (const auto& [id, user] : _users)
    if (user.aloneUntil) consider(*user.aloneUntil);
  for (const auto& [id, match] : _matches)
    if (match.virtualAt) consider(*match.virtualAt);
  for (const auto& [id, request] : _requests) consider(request.expiresAt);
  return next;
}

// Does all that is due at `now`, in three passes: players left alone at a table, words of the
// virtual opponent, and expired requests. A deadline equal to `now` counts as due.
std::vector<DuelService::Outgoing> DuelService::Advance(Clock::time_point now) {
  std::vector<Outgoing> out;
  for (auto& [table, queue] : _tables) {
    for (auto it = queue.begin(); it != queue.end();) {
      User& user = _users[*it];
      if (!user.aloneUntil || *user.aloneUntil > now) {
        ++it;
        continue;
      }
      const uint64_t userId = *it;
      // Cleared in both cases below, so a player who stays in the queue is told of the timeout
      // once and not on each later call.
      user.aloneUntil.reset();
      if (_options.VirtualOpponent && _matches.size() < _options.MaxMatches) {
        it = queue.erase(it);
        user.table.clear();
        Pair(userId, _options.VirtualOpponentId, table, now, out);
        continue;
      }
      // Still at the table: a later player may pair with it, as the game's join stays open.
      Notify(userId, "{\"type\":502}", out);
      ++it;
    }
  }
  // The ids are gathered first, because Claim may finish a match and erase it from the map, which
  // would break a loop running over it.
  std::vector<std::string> ids;
  for (const auto& [id, match] : _matches)
    if (match.virtualAt && *match.virtualAt <= now) ids.push_back(id);
  for (const std::string& id : ids) {
    Match& match = _matches.at(id);
    std::vector<std::string> open;
    for (const std::string& word : match.level->words)
      if (!match.claims.count(word)) open.push_back(word);
    // Set before Claim, which destroys the match if this was its last open word.
    match.virtualAt = now + _options.VirtualClaimEvery;
    if (!open.empty()) Claim(match, 1, open[_random() % open.size()], 0, out);
  }
  for (auto it = _requests.begin(); it != _requests.end();) {
    if (it->second.expiresAt > now) {
      ++it;
      continue;
    }
    // Both sides get the same notice, and one who is offline gets none. The text is built while
    // the entry still exists.
    const std::string kwargs = "{\"type\":705,\"request_id\":" + Quoted(it->first) + "}";
    Notify(it->second.sender, kwargs, out);
    Notify(it->second.receiver, kwargs, out);
    it = _requests.erase(it);
  }
  return out;
}

// The requests still open for a receiver, as a JSON array, "[]" when there are none. It shows a
// user who was offline when a request came what Notify could not deliver.
std::string DuelService::PendingRequestsJson(uint64_t userId) const {
  std::string list;
  for (const auto& [id, request] : _requests)
    if (request.receiver == userId)
      list += (list.empty() ? "" : ",") + std::string("{\"id\":") + Quoted(id) +
              ",\"opponent_id\":" + std::to_string(request.sender) +
              ",\"player_social_data\":" + Social(request.sender) + "}";
  return "[" + list + "]";
}

// Adds a notice for a user who is online and drops it otherwise, which also covers a virtual
// opponent without a record. The `true` marks a notice, whose text is only the kwargs; answers
// carry `false` and a complete message.
void DuelService::Notify(uint64_t userId, const std::string& kwargs, std::vector<Outgoing>& out) const {
  const auto user = _users.find(userId);
  if (user == _users.end() || !user->second.connection) return;
  out.push_back(Outgoing{*user->second.connection, true, kwargs});
}

// The result is inserted into frames unquoted, so what SocialData returns must be a JSON value.
// Empty text from it means nothing is known, and a default player is made up from the id.
std::string DuelService::Social(uint64_t userId) const {
  if (_options.VirtualOpponent && userId == _options.VirtualOpponentId)
    return R"({"id":")" + std::to_string(userId) +
           R"(","name":"Moss","level":10,"points":0,"multiplayer_points":0,"pic_url":"","avatar":"","custom_tile":"","custom_background":""})";
  if (_options.SocialData) {
    const std::string data = _options.SocialData(userId);
    if (!data.empty()) return data;
  }
  return R"({"id":")" + std::to_string(userId) + R"(","name":"Player )" + std::to_string(userId) +
         R"(","level":1,"points":0,"multiplayer_points":0,"pic_url":"","avatar":"","custom_tile":"","custom_background":""})";
}

// Parses a table's levels on first use and caches them. Null means the table does not exist, an
// empty list that it has no playable level; callers check for both.
const std::vector<DuelService::Level>* DuelService::LevelsOf(const std::string& table) {
  if (const auto cached = _levels.find(table); cached != _levels.end()) return &cached->second;
  const auto source = _options.Levels.find(table);
  if (source == _options.Levels.end()) return nullptr;
  std::vector<Level> levels;
  try {
    const AttrPtr<Attr> parsed = JsonAttrParser().ParseString(source->second);
    if (parsed && parsed->IsDic())
      for (const auto& [id, entry] : *parsed->AsDic()) {
        const AttrPtr<Attr> data = entry && entry->IsDic() ? entry->AsDic()->Get("data") : nullptr;
        if (!data || !data->IsDic()) continue;
        Level level;
        level.words = BoardWords(*data->AsDic());
        // Without words no claim could be made, and the match could end only by someone leaving.
        if (level.words.empty()) continue;
        level.dataJson = JsonAttrSerializer().SerializeString(data);
        levels.push_back(std::move(level));
      }
  } catch (const Engyn::SerializationError&) {
    // One parse error drops the levels read so far. The empty list is cached as well, so the text
    // is not parsed again on each join.
    levels.clear();
  }
  return &_levels.emplace(table, std::move(levels)).first->second;
}

// A block by either side is enough, so the order of the arguments does not matter.
bool DuelService::Blocks(uint64_t a, uint64_t b) const {
  const auto first = _users.find(a);
  const auto second = _users.find(b);
  return (first != _users.end() && first->second.blocked.count(b)) ||
         (second != _users.end() && second->second.blocked.count(a));
}

// Reads the kept block lists and the last match number once. Joined and Call both start with it,
// and it returns at once after a success.
void DuelService::Load() {
  if (_store || !_options.Store) return;
  AccountStore* store = _options.Store();
  if (!store) return;
  try {
    for (const auto& [user, blocked] : store->Blocks()) {
      std::set<uint64_t>& list = _users[user].blocked;
      if (list.size() < _options.MaxUsers) list.insert(blocked);
    }
    // Match ids stay unique across restarts on one file (a file at the last number has its
    // new matches refused, each a log line, and they still play).
    const int64_t last = store->LastMatchNumber();
    // The guard keeps last + 1 from overflowing. With 41 as the last kept number the next match is
    // m42; the max keeps the counter from going back if matches were already played before the
    // store could be read.
    if (last < std::numeric_limits<int64_t>::max()) _nextMatch = std::max(_nextMatch, last + 1);
    // Set only after everything was read. If a read throws, _store stays null, nothing is written,
    // and the next call tries again.
    _store = store;
  } catch (const std::exception& e) {
    Note("the kept duels cannot be read: " + Clip(e.what()));
  }
}

// Writes the start of a match; KeepEnd later writes its scores and outcome under the same id. A
// failure in either is only noted, so the players go on undisturbed.
void DuelService::Keep(const Match& match, int64_t number) {
  if (!_store) return;
  DuelMatchRecord record;
  record.id = match.id;
  record.table = match.table;
  record.seed = match.seed;
  record.users[0] = match.users[0];
  record.users[1] = match.users[1];
  record.started = WallSeconds();
  try {
    _store->AddMatch(number, record);
  } catch (const std::exception& e) {
    Note(match.id + " not kept: " + Clip(e.what()));
  }
}

void DuelService::KeepEnd(const Match& match, uint64_t winner, bool opponentLeft, bool cancelled) {
  if (!_store) return;
  DuelMatchRecord record;
  record.id = match.id;
  record.scores[0] = match.scores[0];
  record.scores[1] = match.scores[1];
  record.ended = WallSeconds();
  record.winner = winner;
  record.opponentLeft = opponentLeft;
  record.cancelled = cancelled;
  try {
    _store->EndMatch(record);
  } catch (const std::exception& e) {
    Note(match.id + "'s end not kept: " + Clip(e.what()));
  }
}

// Keeps the latest 256 lines while the count goes on: after 300 notes it is 300 and the first 44
// lines are gone. Store failures are noted here as well as refusals.
void DuelService::Note(std::string line) {
  ++_refusalCount;
  _refusals.push_back(std::move(line));
  if (_refusals.size() > 256) _refusals.erase(_refusals.begin());
}

// A WAMP ERROR (8) for a CALL (48). requestId goes in as raw JSON, so it has to be the number's
// text. The code stands both in the details and in the keyword arguments, and each refusal is also
// noted.
DuelService::Outgoing DuelService::Refuse(int connection, const std::string& requestId, int code,
                                          const std::string& uri, const std::string& message) {
  Note(message + " (" + uri + ")");
  return Outgoing{connection, false,
                  "[8,48," + requestId + ",{\"code\":" + std::to_string(code) + ",\"message\":" +
                      Quoted(message) + "}," + Quoted(uri) + ",[],{\"code\":" + std::to_string(code) + "}]"};
}

// A WAMP RESULT (50) with empty details and no positional arguments; kwargs must already be a JSON
// object.
DuelService::Outgoing DuelService::Result(int connection, const std::string& requestId,
                                          const std::string& kwargs) {
  return Outgoing{connection, false, "[50," + requestId + ",{},[]," + kwargs + "]"};
}

}  // namespace ConnectionTests
