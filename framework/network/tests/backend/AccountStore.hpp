#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace Lanternfold::Network::Testing {

struct BackendAccount {
  std::string id;
  std::string token;
  int64_t registered = 0;  // seconds since 1970
};

// The local back end's accounts in an SQLite file: opened in WAL mode with a busy time-out, its
// schema created and versioned here, every statement with bound parameters. A file that is not a
// sound database of a known version fails the opening, naming the file.
class AccountStore {
 public:
  static constexpr int SchemaVersion = 1;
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

  const std::filesystem::path& File() const { return _file; }

 private:
  void Exec(const char* sql);
  [[noreturn]] void Fail(const std::string& what);

  std::filesystem::path _file;
  sqlite3* _db = nullptr;
  std::mutex _mutex;
};

}  // namespace Lanternfold::Network::Testing
