#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace Lanternfold::Network::Testing {

// One purchase of the test store: pending until the game finishes it.
struct StoreTransaction {
  std::string id;
  std::string player;
  std::string product;
  std::string receipt;
  int64_t ts = 0;
  bool finished = false;
};

// One duel as the back end keeps it: written at its pairing, completed at its end.
struct DuelMatchRecord {
  std::string id;
  std::string table;
  int64_t seed = 0;
  uint64_t users[2] = {0, 0};
  int64_t scores[2] = {0, 0};
  int64_t started = 0;           // seconds since 1970
  std::optional<int64_t> ended;  // none while it runs (or when a restart cut it)
  uint64_t winner = 0;           // 0: a tie, or none
  bool opponentLeft = false;
  bool cancelled = false;  // a side went before the start
};

struct BackendAccount {
  std::string id;
  std::string token;
  int64_t registered = 0;  // seconds since 1970
};

// The local back end's accounts in an SQLite file: opened in WAL mode with a busy time-out, its
// schema created and versioned here, every statement with bound parameters. A file that is not a
// sound database of a known version with its tables fails the opening, naming the file.
class AccountStore {
 public:
  // 3: the login ids issued, and packets kept by player and login id. 4: the test store's
  // transactions. 5: the duels' matches and block lists.
  static constexpr int SchemaVersion = 5;
  static constexpr const char* FileName = "accounts.sqlite";

  explicit AccountStore(const std::filesystem::path& file);
  ~AccountStore();
  AccountStore(const AccountStore&) = delete;
  AccountStore& operator=(const AccountStore&) = delete;

  enum class Outcome { Registered, Known, WrongToken };
  // Registers an unknown id with its token; a known id must bring the same token.
  Outcome Login(const std::string& id, const std::string& token, int64_t now);
  std::optional<BackendAccount> Find(const std::string& id);
  int64_t Count();

  // A login id issued to the player, kept with it.
  void AddSession(const std::string& session, const std::string& userId, int64_t now);
  // The player a login id was issued to; none for an id never issued.
  std::optional<std::string> SessionUser(const std::string& session);

  // One packet applied once: its stored values and the answer recorded under (player, session,
  // pid) in one transaction. A packet seen before changes nothing and gives the recorded answer.
  struct PacketResult {
    bool repeat = false;
    std::string answer;
  };
  PacketResult ApplyPacket(const std::string& userId, const std::string& session, int64_t pid,
                           const std::vector<std::pair<std::string, std::string>>& values,
                           const std::string& answer);
  // The JSON text stored under `key` for the user; none when nothing was.
  std::optional<std::string> StoredValue(const std::string& userId, const std::string& key);
  // The players' values under `key` (player, JSON text) read as numbers, the highest `limit` of
  // them, highest first (ties by player id).
  std::vector<std::pair<std::string, std::string>> HighestValues(const std::string& key, size_t limit);

  // The answer recorded for a packet already applied; none for a new one.
  std::optional<std::string> RecordedAnswer(const std::string& userId, const std::string& session,
                                            int64_t pid);

  // The test store's transactions, each change in one transaction of its own.
  void AddTransaction(const StoreTransaction& transaction);
  std::optional<StoreTransaction> FindTransaction(const std::string& id);
  // The player's pending ones, oldest first.
  std::vector<StoreTransaction> PendingTransactions(const std::string& player);
  // Marks the player's transaction finished (or, for a test of a lost finish, pending again);
  // false when the player has none of that id.
  bool FinishTransaction(const std::string& player, const std::string& id, bool finished = true);

  // The duels' block lists: (user, the user it blocks), each change in one transaction.
  void SetBlocked(uint64_t user, uint64_t other, bool blocked);
  std::vector<std::pair<uint64_t, uint64_t>> Blocks();
  // A match at its pairing (its number is the one in its id, "m<number>"), then at its end.
  void AddMatch(int64_t number, const DuelMatchRecord& match);
  // False when no match of that id was kept.
  bool EndMatch(const DuelMatchRecord& match);
  std::optional<DuelMatchRecord> FindMatch(const std::string& id);
  // The highest match number kept; 0 with none.
  int64_t LastMatchNumber();

  const std::filesystem::path& File() const { return _file; }

 private:
  void Exec(const char* sql);
  void CreateTables();
  void CheckTable(const char* name, const char* select);
  void CheckTables();
  [[noreturn]] void Fail(const std::string& what);

  std::filesystem::path _file;
  sqlite3* _db = nullptr;
  std::mutex _mutex;
};

}  // namespace Lanternfold::Network::Testing
