#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engyn/app/AtomicFile.hpp"

namespace Engyn {

// The preferences store: texts, ints and floats by key. Kept in memory; a store opened on a
// folder writes "<folder>/prefs.json" on Save() and reads it back when opened. The file holds
// the login identity, so it is readable by the user alone (0600) and replaced atomically.
// Main thread only.
class Prefs {
 public:
  static constexpr const char* FileName = "prefs.json";
  static constexpr size_t KeptCorruptFiles = 5;

  // In memory only: Save() keeps nothing (headless runs).
  Prefs() = default;
  // Reads "<folder>/prefs.json" when present. A file that cannot be read or parsed is logged,
  // kept aside as "prefs.json.corrupt.N" (N counting up; the last KeptCorruptFiles stay), and
  // the store starts empty.
  [[nodiscard]] static std::shared_ptr<Prefs> Open(const std::filesystem::path& folder);

  // The store the engine uses; in memory until one is set. nullptr restores a fresh in-memory one.
  static Prefs& Current();
  static std::shared_ptr<Prefs> SetCurrent(std::shared_ptr<Prefs> prefs);

  // A value of another kind than asked for gives the default.
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  void SetString(std::string_view key, std::string_view value);
  // Read as any text is, but never written to the file (a value that may hold a secret); any
  // other write of the key makes it an ordinary one.
  void SetUnsavedString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file now (nothing in memory-only mode, nor when the file already holds exactly
  // these values). Throws IOError; the old file then stays.
  void Save();

  // Empty in memory-only mode.
  const std::filesystem::path& FilePath() const { return _file; }
  // Test seam: runs between writing the temporary file and renaming it over prefs.json.
  void SetBeforeRename(AtomicFile::BeforeRename hook) { _beforeRename = std::move(hook); }

 private:
  using Value = std::variant<std::string, int32_t, float>;
  void Load();
  void SetAside() const;
  std::string Serialize() const;

  std::map<std::string, Value, std::less<>> _values;
  std::set<std::string, std::less<>> _unsaved;
  std::filesystem::path _file;
  // What the file holds, as this store last wrote or read it; empty when unknown.
  std::string _onDisk;
  AtomicFile::BeforeRename _beforeRename;
};

}  // namespace Engyn
