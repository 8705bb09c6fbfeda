/*
 * Turns calls on the store into SQL on one shared SQLite connection. Opening brings the file to
 * the current schema and then checks it; a failure there closes the connection and throws, so a
 * store that exists has passed the checks. After that, a call locks the mutex, prepares a
 * statement, binds, steps and copies the columns out before the statement is finalised. The lock
 * spans the whole call because the change count, the error text and an open transaction belong to
 * the connection, and another thread's statement in between would disturb them. Errors in this
 * later phase leave the connection open for the next call.
 */
#include "framework/network/tests/backend/AccountStore.hpp"

#include <sqlite3.h>

#include <stdexcept>

namespace Lanternfold::Network::Testing {

namespace {

// One prepared statement, finalised on every way out.
class Statement {
 public:
  // A failed prepare throws nothing: it leaves a null statement for the caller to test through
  // operator bool, while the reason can still be read from the connection. The destructor may
  // finalise null, which SQLite ignores.
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) _stmt = nullptr;
  }
  ~Statement() { sqlite3_finalize(_stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  explicit operator bool() const { return _stmt != nullptr; }
  // Parameter indexes start at 1, while the column indexes of Text, Int and Null start at 0.
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary string may be bound, as
  // CheckTable does.
  void Bind(int index, const std::string& text) {
    sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void Bind(int index, int64_t value) { sqlite3_bind_int64(_stmt, index, value); }
  int Step() { return sqlite3_step(_stmt); }
  // SQLite owns the column's text and may drop it at the next step or at finalising, hence the
  // copy. The length comes from the byte count, so a zero byte inside the text does not cut it
  // short. NULL becomes an empty string; use Null to tell the two apart.
  std::string Text(int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_stmt, column))) : std::string();
  }
  int64_t Int(int column) { return sqlite3_column_int64(_stmt, column); }
  bool Null(int column) { return sqlite3_column_type(_stmt, column) == SQLITE_NULL; }

 private:
  sqlite3_stmt* _stmt = nullptr;
};

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file) : _file(file) {
  // A failed open usually still yields a handle, which Fail needs for the error text and must
  // close.
  if (sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK)
    Fail("cannot be opened");
  // Another connection's lock is waited for up to 5000 ms before a statement gives up as busy.
  sqlite3_busy_timeout(_db, 5000);
  Exec("PRAGMA journal_mode=WAL");
  {
    Statement check(_db, "PRAGMA quick_check");
    // A sound database answers with the single row "ok"; otherwise the rows describe the damage.
    if (!check || check.Step() != SQLITE_ROW || check.Text(0) != "ok") Fail("is damaged");
  }
  int64_t version = 0;
  {
    Statement read(_db, "PRAGMA user_version");
    if (!read || read.Step() != SQLITE_ROW) Fail("has no readable schema version");
    version = read.Int(0);
  }
  const std::string current = "PRAGMA user_version=" + std::to_string(SchemaVersion);
  if (version == 2) {
    // Version 2 kept its packets by login id alone; those ids are no longer taken, so their
    // packets go. Its stored values must be there.
    CheckTable("stored_values", "SELECT user_id, key, value FROM stored_values");
    // The version number is written in the same transaction as the tables, so a crash leaves
    // either the old schema with its old number or the new one with the new. If a step fails, Fail
    // closes the connection, which rolls the transaction back.
    Exec("BEGIN IMMEDIATE");
    // The old table has to go first, since CREATE TABLE IF NOT EXISTS would keep it with its old
    // columns.
    Exec("DROP TABLE IF EXISTS packets");
    CreateTables();
    Exec(current.c_str());
    Exec("COMMIT");
  } else if (version >= 0 && version < SchemaVersion) {
    // Versions 3 and 4 lack later tables only; 0 and 1 are new files.
    Exec("BEGIN IMMEDIATE");
    CreateTables();
    Exec(current.c_str());
    Exec("COMMIT");
  } else if (version != SchemaVersion) {
    // Reached by a negative version or one above SchemaVersion: with 5 current, a file marked 6 is
    // refused and its tables stay as they are.
    Fail("has schema version " + std::to_string(version) + ", not " + std::to_string(SchemaVersion));
  }
  // Runs for a file already at the current version too, so the version number alone is not relied
  // on.
  CheckTables();
}

// Adds missing tables and leaves existing ones with their rows, so new and older files take the
// same path. A changed column here does not reach a table that already exists: that needs a new
// SchemaVersion and a migration step in the constructor, with the SELECT in CheckTables kept in
// step.
void AccountStore::CreateTables() {
  Exec(
      "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, token TEXT NOT NULL, registered INTEGER "
      "NOT NULL)");
  Exec(
      "CREATE TABLE IF NOT EXISTS stored_values (user_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT "
      "NULL, PRIMARY KEY (user_id, key))");
  // ApplyPacket recognises a repeat by this three-part key, so the same pid under another session
  // is a new packet.
  Exec(
      "CREATE TABLE IF NOT EXISTS packets (user_id TEXT NOT NULL, session TEXT NOT NULL, pid INTEGER NOT "
      "NULL, answer TEXT NOT NULL, PRIMARY KEY (user_id, session, pid))");
  Exec(
      "CREATE TABLE IF NOT EXISTS sessions (id TEXT PRIMARY KEY, user_id TEXT NOT NULL, issued INTEGER NOT "
      "NULL)");
  // The text key leaves the table its implicit rowid, which PendingTransactions uses to order
  // rows.
  Exec(
      "CREATE TABLE IF NOT EXISTS store_transactions (id TEXT PRIMARY KEY, player TEXT NOT NULL, product "
      "TEXT "
      "NOT NULL, receipt TEXT NOT NULL, ts INTEGER NOT NULL, finished INTEGER NOT NULL)");
  Exec(
      "CREATE TABLE IF NOT EXISTS duel_blocks (user_id INTEGER NOT NULL, blocked_id INTEGER NOT NULL, "
      "PRIMARY KEY (user_id, blocked_id))");
  // The number is the key that LastMatchNumber reads, while EndMatch and FindMatch go by the
  // unique id. The column ended may be NULL, which marks a match whose end was not written.
  Exec(
      "CREATE TABLE IF NOT EXISTS duel_matches (number INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, "
      "table_name TEXT NOT NULL, seed INTEGER NOT NULL, user_a INTEGER NOT NULL, user_b INTEGER NOT NULL, "
      "score_a INTEGER NOT NULL, score_b INTEGER NOT NULL, started INTEGER NOT NULL, ended INTEGER, "
      "winner INTEGER NOT NULL, opponent_left INTEGER NOT NULL, cancelled INTEGER NOT NULL)");
}

// Looks the table up by name first, so that a missing table and a missing column give different
// messages. The select is prepared but not stepped: preparing resolves the column names, so no row
// is read.
void AccountStore::CheckTable(const char* name, const char* select) {
  Statement exists(_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
  if (exists) exists.Bind(1, std::string(name));
  if (!exists || exists.Step() != SQLITE_ROW) Fail(std::string("has no table \"") + name + "\"");
  Statement columns(_db, select);
  if (!columns) Fail(std::string("has a table \"") + name + "\" without its columns");
}

void AccountStore::CheckTables() {
  CheckTable("accounts", "SELECT id, token, registered FROM accounts");
  CheckTable("stored_values", "SELECT user_id, key, value FROM stored_values");
  CheckTable("packets", "SELECT user_id, session, pid, answer FROM packets");
  CheckTable("sessions", "SELECT id, user_id, issued FROM sessions");
  CheckTable("store_transactions",
             "SELECT id, player, product, receipt, ts, finished FROM store_transactions");
  CheckTable("duel_blocks", "SELECT user_id, blocked_id FROM duel_blocks");
  CheckTable("duel_matches",
             "SELECT number, id, table_name, seed, user_a, user_b, score_a, score_b, started, ended, winner, "
             "opponent_left, cancelled FROM duel_matches");
}

AccountStore::~AccountStore() {
  // Statements are locals of the methods, so none is left open here.
  sqlite3_close_v2(_db);
}

// Used while opening, where a throw means the destructor will not run; the connection is therefore
// closed here. The message is put together first because its error text is read from the handle.
void AccountStore::Fail(const std::string& what) {
  std::string message = "the back end's database " + _file.string() + " " + what;
  if (_db) message += std::string(": ") + sqlite3_errmsg(_db);
  sqlite3_close_v2(_db);  // also when a statement is still open: it goes with the last one
  _db = nullptr;
  throw std::runtime_error(message);
}

// For the constructor's statements only, since a failure closes the connection for good. Later
// methods call sqlite3_exec themselves to keep it open.
void AccountStore::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // The text is copied and SQLite's buffer freed before Fail throws, or the buffer would leak.
    const std::string text = error ? error : "failed";
    sqlite3_free(error);
    Fail(std::string("refused \"") + sql + "\" (" + text + ")");
  }
}

// Inserting first and comparing only when the id was taken leaves no gap between check and insert,
// even for another process on the same file. Login("a", "t1") gives Registered, the same call
// again Known, and Login("a", "t2") WrongToken, with "t1" still stored.
AccountStore::Outcome AccountStore::Login(const std::string& id, const std::string& token, int64_t now) {
  std::lock_guard lock(_mutex);
  Statement insert(_db, "INSERT OR IGNORE INTO accounts (id, token, registered) VALUES (?1, ?2, ?3)");
  if (!insert)
    throw std::runtime_error("the accounts cannot be written: " + std::string(sqlite3_errmsg(_db)));
  insert.Bind(1, id);
  insert.Bind(2, token);
  insert.Bind(3, now);
  if (insert.Step() != SQLITE_DONE)
    throw std::runtime_error("the accounts cannot be written: " + std::string(sqlite3_errmsg(_db)));
  // An ignored insert changes 0 rows, which means the id was already there.
  if (sqlite3_changes(_db) > 0) return Outcome::Registered;
  Statement select(_db, "SELECT token FROM accounts WHERE id = ?1");
  select.Bind(1, id);
  if (select.Step() != SQLITE_ROW) throw std::runtime_error("an account vanished while it was read");
  return select.Text(0) == token ? Outcome::Known : Outcome::WrongToken;
}

std::optional<BackendAccount> AccountStore::Find(const std::string& id) {
  std::lock_guard lock(_mutex);
  Statement select(_db, "SELECT id, token, registered FROM accounts WHERE id = ?1");
  if (!select) return std::nullopt;
  select.Bind(1, id);
  if (select.Step() != SQLITE_ROW) return std::nullopt;
  return BackendAccount{select.Text(0), select.Text(1), select.Int(2)};
}

int64_t AccountStore::Count() {
  std::lock_guard lock(_mutex);
  Statement count(_db, "SELECT COUNT(*) FROM accounts");
  return count && count.Step() == SQLITE_ROW ? count.Int(0) : 0;
}

void AccountStore::AddSession(const std::string& session, const std::string& userId, int64_t now) {
  std::lock_guard lock(_mutex);
  // A plain INSERT: a login id that already exists throws and stays with its first player.
  Statement insert(_db, "INSERT INTO sessions (id, user_id, issued) VALUES (?1, ?2, ?3)");
  if (!insert) throw std::runtime_error("a login id cannot be kept: " + std::string(sqlite3_errmsg(_db)));
  insert.Bind(1, session);
  insert.Bind(2, userId);
  insert.Bind(3, now);
  if (insert.Step() != SQLITE_DONE)
    throw std::runtime_error("a login id cannot be kept: " + std::string(sqlite3_errmsg(_db)));
}

std::optional<std::string> AccountStore::SessionUser(const std::string& session) {
  std::lock_guard lock(_mutex);
  Statement select(_db, "SELECT user_id FROM sessions WHERE id = ?1");
  // Throws instead of returning none, which a caller would take for an id that was not issued.
  if (!select) throw std::runtime_error("the login ids cannot be read: " + std::string(sqlite3_errmsg(_db)));
  select.Bind(1, session);
  if (select.Step() != SQLITE_ROW) return std::nullopt;
  return select.Text(0);
}

// The packet row and its values are committed together, so a packet is not recorded without its
// values or the reverse. Say pid 7 brings level "3" and the answer "A": the result is {false,
// "A"}. If pid 7 comes again in that session with level "4" and the answer "B", the result is
// {true, "A"} and level stays "3".
AccountStore::PacketResult AccountStore::ApplyPacket(
    const std::string& userId, const std::string& session, int64_t pid,
    const std::vector<std::pair<std::string, std::string>>& values, const std::string& answer) {
  std::lock_guard lock(_mutex);
  // Does not return. The error text is read before the ROLLBACK, which would replace it, and the
  // rollback frees the connection for the next BEGIN. When BEGIN itself failed there is nothing to
  // undo and the rollback's result is ignored.
  auto fail = [this](const char* what) {
    const std::string text = std::string("a packet cannot be ") + what + ": " + sqlite3_errmsg(_db);
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw std::runtime_error(text);
  };
  // Takes the write lock at the start, so a wait for another writer happens here and not halfway
  // through the packet.
  if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) fail("started");
  {
    Statement insert(_db,
                     "INSERT OR IGNORE INTO packets (user_id, session, pid, answer) VALUES (?1, ?2, ?3, ?4)");
    if (!insert) fail("recorded");
    insert.Bind(1, userId);
    insert.Bind(2, session);
    insert.Bind(3, pid);
    insert.Bind(4, answer);
    if (insert.Step() != SQLITE_DONE) fail("recorded");
  }
  // Must be asked before another INSERT, UPDATE or DELETE runs, as the count is that of the latest
  // one. 0 means the key existed.
  if (sqlite3_changes(_db) == 0) {
    Statement select(_db, "SELECT answer FROM packets WHERE user_id = ?1 AND session = ?2 AND pid = ?3");
    if (!select) fail("read");
    select.Bind(1, userId);
    select.Bind(2, session);
    select.Bind(3, pid);
    if (select.Step() != SQLITE_ROW) fail("read");
    // The recorded answer is returned and the caller's is dropped, so a resend gets the reply of
    // the first time.
    PacketResult result{true, select.Text(0)};
    sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
    return result;
  }
  // A key that comes twice in one packet ends with its later value.
  for (const auto& [key, value] : values) {
    Statement upsert(_db,
                     "INSERT INTO stored_values (user_id, key, value) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT (user_id, key) DO UPDATE SET value = excluded.value");
    if (!upsert) fail("stored");
    upsert.Bind(1, userId);
    upsert.Bind(2, key);
    upsert.Bind(3, value);
    if (upsert.Step() != SQLITE_DONE) fail("stored");
  }
  if (sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) fail("committed");
  return PacketResult{false, answer};
}

std::optional<std::string> AccountStore::StoredValue(const std::string& userId, const std::string& key) {
  std::lock_guard lock(_mutex);
  Statement select(_db, "SELECT value FROM stored_values WHERE user_id = ?1 AND key = ?2");
  if (!select) return std::nullopt;
  select.Bind(1, userId);
  select.Bind(2, key);
  if (select.Step() != SQLITE_ROW) return std::nullopt;
  return select.Text(0);
}

// The values are text, so the cast is what gives number order: "120" comes before "9", which text
// order would reverse. Text that does not begin with a number counts as 0. Ties follow the text of
// the player id, so "10" comes before "9".
std::vector<std::pair<std::string, std::string>> AccountStore::HighestValues(const std::string& key,
                                                                             size_t limit) {
  std::lock_guard lock(_mutex);
  Statement select(_db,
                   "SELECT user_id, value FROM stored_values WHERE key = ?1 "
                   "ORDER BY CAST(value AS INTEGER) DESC, user_id LIMIT ?2");
  if (!select)
    throw std::runtime_error("the stored values cannot be read: " + std::string(sqlite3_errmsg(_db)));
  select.Bind(1, key);
  // A limit too large for a signed 64-bit integer turns negative, which SQLite takes as no limit.
  select.Bind(2, static_cast<int64_t>(limit));
  std::vector<std::pair<std::string, std::string>> out;
  while (select.Step() == SQLITE_ROW) out.emplace_back(select.Text(0), select.Text(1));
  return out;
}

// Looks up the same key as ApplyPacket without opening a transaction, so a caller can ask before
// working out an answer.
std::optional<std::string> AccountStore::RecordedAnswer(const std::string& userId, const std::string& session,
                                                        int64_t pid) {
  std::lock_guard lock(_mutex);
  Statement select(_db, "SELECT answer FROM packets WHERE user_id = ?1 AND session = ?2 AND pid = ?3");
  if (!select) throw std::runtime_error("the packets cannot be read: " + std::string(sqlite3_errmsg(_db)));
  select.Bind(1, userId);
  select.Bind(2, session);
  select.Bind(3, pid);
  if (select.Step() != SQLITE_ROW) return std::nullopt;
  return select.Text(0);
}

namespace {
// Reads by position: a SELECT passed here must list id, player, product, receipt, ts and finished
// in this order, which is also the order of the struct's fields.
StoreTransaction ReadTransaction(Statement& row) {
  return StoreTransaction{row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Int(4), row.Int(5) != 0};
}
}  // namespace

// A second transaction with the same id throws, and the first one is kept.
void AccountStore::AddTransaction(const StoreTransaction& t) {
  std::lock_guard lock(_mutex);
  Statement insert(
      _db,
      "INSERT INTO store_transactions (id, player, product, receipt, ts, finished) VALUES (?1, ?2, ?3, "
      "?4, ?5, ?6)");
  if (!insert) throw std::runtime_error("a transaction cannot be kept: " + std::string(sqlite3_errmsg(_db)));
  insert.Bind(1, t.id);
  insert.Bind(2, t.player);
  insert.Bind(3, t.product);
  insert.Bind(4, t.receipt);
  insert.Bind(5, t.ts);
  insert.Bind(6, static_cast<int64_t>(t.finished ? 1 : 0));
  if (insert.Step() != SQLITE_DONE)
    throw std::runtime_error("a transaction cannot be kept: " + std::string(sqlite3_errmsg(_db)));
}

std::optional<StoreTransaction> AccountStore::FindTransaction(const std::string& id) {
  std::lock_guard lock(_mutex);
  Statement select(_db,
                   "SELECT id, player, product, receipt, ts, finished FROM store_transactions WHERE id = ?1");
  if (!select)
    throw std::runtime_error("the transactions cannot be read: " + std::string(sqlite3_errmsg(_db)));
  select.Bind(1, id);
  if (select.Step() != SQLITE_ROW) return std::nullopt;
  return ReadTransaction(select);
}

std::vector<StoreTransaction> AccountStore::PendingTransactions(const std::string& player) {
  std::lock_guard lock(_mutex);
  // The rowid settles equal times, normally in the order of insertion.
  Statement select(
      _db,
      "SELECT id, player, product, receipt, ts, finished FROM store_transactions WHERE player = ?1 "
      "AND finished = 0 ORDER BY ts, rowid");
  if (!select)
    throw std::runtime_error("the transactions cannot be read: " + std::string(sqlite3_errmsg(_db)));
  select.Bind(1, player);
  std::vector<StoreTransaction> out;
  while (select.Step() == SQLITE_ROW) out.push_back(ReadTransaction(select));
  return out;
}

bool AccountStore::FinishTransaction(const std::string& player, const std::string& id, bool finished) {
  std::lock_guard lock(_mutex);
  // The player is part of the condition, so one player cannot finish another's transaction; that
  // call changes no row and returns false.
  Statement update(_db, "UPDATE store_transactions SET finished = ?3 WHERE id = ?1 AND player = ?2");
  if (!update)
    throw std::runtime_error("a transaction cannot be finished: " + std::string(sqlite3_errmsg(_db)));
  update.Bind(1, id);
  update.Bind(2, player);
  update.Bind(3, static_cast<int64_t>(finished ? 1 : 0));
  if (update.Step() != SQLITE_DONE)
    throw std::runtime_error("a transaction cannot be finished: " + std::string(sqlite3_errmsg(_db)));
  // SQLite counts the rows matched, even when the value stays the same, so finishing twice returns
  // true both times.
  return sqlite3_changes(_db) > 0;
}

namespace {
// The user ids are 64 unsigned bits; SQLite keeps their bits as signed integers.
int64_t Stored(uint64_t id) {
  return static_cast<int64_t>(id);
}
uint64_t Loaded(int64_t id) {
  return static_cast<uint64_t>(id);
}
// FindMatch reads these columns by position, so a column added or moved here must be changed there
// too.
constexpr const char* kMatchColumns =
    "SELECT id, table_name, seed, user_a, user_b, score_a, score_b, started, ended, winner, opponent_left, "
    "cancelled FROM duel_matches";
}  // namespace

// Works in one direction: user blocks other, not the reverse. Both statements take the same two
// parameters, and repeating a call is harmless, since a second block is ignored and removing an
// absent one deletes nothing.
void AccountStore::SetBlocked(uint64_t user, uint64_t other, bool blocked) {
  std::lock_guard lock(_mutex);
  Statement change(_db, blocked ? "INSERT OR IGNORE INTO duel_blocks (user_id, blocked_id) VALUES (?1, ?2)"
                                : "DELETE FROM duel_blocks WHERE user_id = ?1 AND blocked_id = ?2");
  if (!change) throw std::runtime_error("a block list cannot be kept: " + std::string(sqlite3_errmsg(_db)));
  change.Bind(1, Stored(user));
  change.Bind(2, Stored(other));
  if (change.Step() != SQLITE_DONE)
    throw std::runtime_error("a block list cannot be kept: " + std::string(sqlite3_errmsg(_db)));
}

std::vector<std::pair<uint64_t, uint64_t>> AccountStore::Blocks() {
  std::lock_guard lock(_mutex);
  // The order is that of the signed values, so ids from 2^63 upwards come first.
  Statement select(_db, "SELECT user_id, blocked_id FROM duel_blocks ORDER BY user_id, blocked_id");
  if (!select)
    throw std::runtime_error("the block lists cannot be read: " + std::string(sqlite3_errmsg(_db)));
  std::vector<std::pair<uint64_t, uint64_t>> out;
  while (select.Step() == SQLITE_ROW) out.emplace_back(Loaded(select.Int(0)), Loaded(select.Int(1)));
  return out;
}

// Writes the start of a match only: scores, winner and flags begin at 0 and ended at NULL,
// whatever the record holds. A number or id already in use throws.
void AccountStore::AddMatch(int64_t number, const DuelMatchRecord& m) {
  std::lock_guard lock(_mutex);
  Statement insert(
      _db,
      "INSERT INTO duel_matches (number, id, table_name, seed, user_a, user_b, score_a, score_b, "
      "started, ended, winner, opponent_left, cancelled) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0, 0, ?7, "
      "NULL, 0, 0, 0)");
  if (!insert) throw std::runtime_error("a match cannot be kept: " + std::string(sqlite3_errmsg(_db)));
  insert.Bind(1, number);
  insert.Bind(2, m.id);
  insert.Bind(3, m.table);
  insert.Bind(4, m.seed);
  insert.Bind(5, Stored(m.users[0]));
  insert.Bind(6, Stored(m.users[1]));
  insert.Bind(7, m.started);
  if (insert.Step() != SQLITE_DONE)
    throw std::runtime_error("a match cannot be kept: " + std::string(sqlite3_errmsg(_db)));
}

bool AccountStore::EndMatch(const DuelMatchRecord& m) {
  std::lock_guard lock(_mutex);
  // The users, the table, the seed and the start keep what AddMatch wrote; those fields of the
  // record are not looked at.
  Statement update(_db,
                   "UPDATE duel_matches SET score_a = ?2, score_b = ?3, ended = ?4, winner = ?5, "
                   "opponent_left = ?6, cancelled = ?7 WHERE id = ?1");
  if (!update) throw std::runtime_error("a match cannot be ended: " + std::string(sqlite3_errmsg(_db)));
  update.Bind(1, m.id);
  update.Bind(2, m.scores[0]);
  update.Bind(3, m.scores[1]);
  // A record without an end time is stored as 0, not NULL, so FindMatch will then report an end.
  update.Bind(4, m.ended.value_or(0));
  update.Bind(5, Stored(m.winner));
  update.Bind(6, static_cast<int64_t>(m.opponentLeft ? 1 : 0));
  update.Bind(7, static_cast<int64_t>(m.cancelled ? 1 : 0));
  if (update.Step() != SQLITE_DONE)
    throw std::runtime_error("a match cannot be ended: " + std::string(sqlite3_errmsg(_db)));
  return sqlite3_changes(_db) > 0;
}

std::optional<DuelMatchRecord> AccountStore::FindMatch(const std::string& id) {
  std::lock_guard lock(_mutex);
  // The joined string lives until the constructor returns, which is long enough because SQLite
  // keeps its own copy of the SQL.
  Statement select(_db, (std::string(kMatchColumns) + " WHERE id = ?1").c_str());
  if (!select) throw std::runtime_error("the matches cannot be read: " + std::string(sqlite3_errmsg(_db)));
  select.Bind(1, id);
  if (select.Step() != SQLITE_ROW) return std::nullopt;
  DuelMatchRecord m;
  m.id = select.Text(0);
  m.table = select.Text(1);
  m.seed = select.Int(2);
  m.users[0] = Loaded(select.Int(3));
  m.users[1] = Loaded(select.Int(4));
  m.scores[0] = select.Int(5);
  m.scores[1] = select.Int(6);
  m.started = select.Int(7);
  // Int would turn NULL into 0, an end in 1970, so the column is tested first and ended stays
  // empty for a match not yet ended.
  if (!select.Null(8)) m.ended = select.Int(8);
  m.winner = Loaded(select.Int(9));
  m.opponentLeft = select.Int(10) != 0;
  m.cancelled = select.Int(11) != 0;
  return m;
}

int64_t AccountStore::LastMatchNumber() {
  std::lock_guard lock(_mutex);
  // MAX over an empty table is NULL, which COALESCE makes 0. The query yields one row even then,
  // so a missing row is an error.
  Statement select(_db, "SELECT COALESCE(MAX(number), 0) FROM duel_matches");
  if (!select || select.Step() != SQLITE_ROW)
    throw std::runtime_error("the matches cannot be read: " + std::string(sqlite3_errmsg(_db)));
  return select.Int(0);
}

}  // namespace Lanternfold::Network::Testing
