#include "framework/network/tests/backend/AccountStore.hpp"

#include <sqlite3.h>

#include <stdexcept>

namespace Lanternfold::Network::Testing {

namespace {

// One prepared statement, finalised on every way out.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) _stmt = nullptr;
  }
  ~Statement() { sqlite3_finalize(_stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  explicit operator bool() const { return _stmt != nullptr; }
  void Bind(int index, const std::string& text) {
    sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void Bind(int index, int64_t value) { sqlite3_bind_int64(_stmt, index, value); }
  int Step() { return sqlite3_step(_stmt); }
  std::string Text(int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_stmt, column))) : std::string();
  }
  int64_t Int(int column) { return sqlite3_column_int64(_stmt, column); }

 private:
  sqlite3_stmt* _stmt = nullptr;
};

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file) : _file(file) {
  if (sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK)
    Fail("cannot be opened");
  sqlite3_busy_timeout(_db, 5000);
  Exec("PRAGMA journal_mode=WAL");
  {
    Statement check(_db, "PRAGMA quick_check");
    if (!check || check.Step() != SQLITE_ROW || check.Text(0) != "ok") Fail("is damaged");
  }
  int64_t version = 0;
  {
    Statement read(_db, "PRAGMA user_version");
    if (!read || read.Step() != SQLITE_ROW) Fail("has no readable schema version");
    version = read.Int(0);
  }
  if (version == 2) {
    // Version 2 kept its packets by login id alone; those ids are no longer taken, so their
    // packets go. Its stored values must be there.
    CheckTable("stored_values", "SELECT user_id, key, value FROM stored_values");
    Exec("BEGIN IMMEDIATE");
    Exec("DROP TABLE IF EXISTS packets");
    CreateTables();
    Exec("PRAGMA user_version=4");
    Exec("COMMIT");
  } else if (version == 3) {
    // Version 3 lacks the store's transactions only.
    Exec("BEGIN IMMEDIATE");
    CreateTables();
    Exec("PRAGMA user_version=4");
    Exec("COMMIT");
  } else if (version == 0 || version == 1) {
    Exec("BEGIN IMMEDIATE");
    CreateTables();
    Exec("PRAGMA user_version=4");
    Exec("COMMIT");
  } else if (version != SchemaVersion) {
    Fail("has schema version " + std::to_string(version) + ", not " + std::to_string(SchemaVersion));
  }
  CheckTables();
}

void AccountStore::CreateTables() {
  Exec(
      "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, token TEXT NOT NULL, registered INTEGER "
      "NOT NULL)");
  Exec(
      "CREATE TABLE IF NOT EXISTS stored_values (user_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT "
      "NULL, PRIMARY KEY (user_id, key))");
  Exec(
      "CREATE TABLE IF NOT EXISTS packets (user_id TEXT NOT NULL, session TEXT NOT NULL, pid INTEGER NOT "
      "NULL, answer TEXT NOT NULL, PRIMARY KEY (user_id, session, pid))");
  Exec(
      "CREATE TABLE IF NOT EXISTS sessions (id TEXT PRIMARY KEY, user_id TEXT NOT NULL, issued INTEGER NOT "
      "NULL)");
  Exec(
      "CREATE TABLE IF NOT EXISTS store_transactions (id TEXT PRIMARY KEY, player TEXT NOT NULL, product "
      "TEXT "
      "NOT NULL, receipt TEXT NOT NULL, ts INTEGER NOT NULL, finished INTEGER NOT NULL)");
}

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
}

AccountStore::~AccountStore() {
  sqlite3_close_v2(_db);
}

void AccountStore::Fail(const std::string& what) {
  std::string message = "the back end's database " + _file.string() + " " + what;
  if (_db) message += std::string(": ") + sqlite3_errmsg(_db);
  sqlite3_close_v2(_db);  // also when a statement is still open: it goes with the last one
  _db = nullptr;
  throw std::runtime_error(message);
}

void AccountStore::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string text = error ? error : "failed";
    sqlite3_free(error);
    Fail(std::string("refused \"") + sql + "\" (" + text + ")");
  }
}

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
  if (!select) throw std::runtime_error("the login ids cannot be read: " + std::string(sqlite3_errmsg(_db)));
  select.Bind(1, session);
  if (select.Step() != SQLITE_ROW) return std::nullopt;
  return select.Text(0);
}

AccountStore::PacketResult AccountStore::ApplyPacket(
    const std::string& userId, const std::string& session, int64_t pid,
    const std::vector<std::pair<std::string, std::string>>& values, const std::string& answer) {
  std::lock_guard lock(_mutex);
  auto fail = [this](const char* what) {
    const std::string text = std::string("a packet cannot be ") + what + ": " + sqlite3_errmsg(_db);
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw std::runtime_error(text);
  };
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
  if (sqlite3_changes(_db) == 0) {
    Statement select(_db, "SELECT answer FROM packets WHERE user_id = ?1 AND session = ?2 AND pid = ?3");
    if (!select) fail("read");
    select.Bind(1, userId);
    select.Bind(2, session);
    select.Bind(3, pid);
    if (select.Step() != SQLITE_ROW) fail("read");
    PacketResult result{true, select.Text(0)};
    sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
    return result;
  }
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

std::vector<std::pair<std::string, std::string>> AccountStore::HighestValues(const std::string& key,
                                                                             size_t limit) {
  std::lock_guard lock(_mutex);
  Statement select(_db,
                   "SELECT user_id, value FROM stored_values WHERE key = ?1 "
                   "ORDER BY CAST(value AS INTEGER) DESC, user_id LIMIT ?2");
  if (!select)
    throw std::runtime_error("the stored values cannot be read: " + std::string(sqlite3_errmsg(_db)));
  select.Bind(1, key);
  select.Bind(2, static_cast<int64_t>(limit));
  std::vector<std::pair<std::string, std::string>> out;
  while (select.Step() == SQLITE_ROW) out.emplace_back(select.Text(0), select.Text(1));
  return out;
}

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
StoreTransaction ReadTransaction(Statement& row) {
  return StoreTransaction{row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Int(4), row.Int(5) != 0};
}
}  // namespace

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
  Statement update(_db, "UPDATE store_transactions SET finished = ?3 WHERE id = ?1 AND player = ?2");
  if (!update)
    throw std::runtime_error("a transaction cannot be finished: " + std::string(sqlite3_errmsg(_db)));
  update.Bind(1, id);
  update.Bind(2, player);
  update.Bind(3, static_cast<int64_t>(finished ? 1 : 0));
  if (update.Step() != SQLITE_DONE)
    throw std::runtime_error("a transaction cannot be finished: " + std::string(sqlite3_errmsg(_db)));
  return sqlite3_changes(_db) > 0;
}

}  // namespace Lanternfold::Network::Testing
