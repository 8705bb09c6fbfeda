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
//
// While a frame loop runs (its host holds a SaveCoalescing), Save() only marks the store: the
// saves of a frame become one write, made by FlushSaves() at the frame's end, on pause, when the
// loop ends and when the store goes. SaveNow() writes at once for a caller that needs the file now.
class Prefs {
 public:
  static constexpr const char* FileName = "prefs.json";
  static constexpr size_t KeptCorruptFiles = 5;

  // Held by a frame loop's host for as long as it flushes at the end of every frame; nested
  // holders are counted. The last one to go flushes the current store.
  class SaveCoalescing {
   public:
    SaveCoalescing();
    ~SaveCoalescing();
    SaveCoalescing(const SaveCoalescing&) = delete;
    SaveCoalescing& operator=(const SaveCoalescing&) = delete;
  };
  static bool SavesCoalesced();

  // In memory only: Save() keeps nothing (headless runs).
  Prefs() = default;
  // A save still asked for is written (a failure is logged).
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;
  // Reads "<folder>/prefs.json" when present. A file that cannot be read or parsed is logged,
  // kept aside as "prefs.json.corrupt.N" (N counting up; the last KeptCorruptFiles stay), and
  // the store starts empty.
  [[nodiscard]] static std::shared_ptr<Prefs> Open(const std::filesystem::path& folder);

  // The store the engine uses; in memory until one is set. nullptr restores a fresh in-memory one.
  // The store set aside first writes a save still asked for.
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

  // Writes the file now, or at the next FlushSaves() while saves are coalesced (nothing in
  // memory-only mode, nor when the file already holds exactly these values). Throws IOError
  // when it writes; the old file then stays.
  void Save();
  // Writes the file now, whether or not saves are coalesced; a save still asked for is done with it.
  void SaveNow();
  // Writes a save still asked for. A failure is logged and leaves the save asked for: the next
  // Save(), SaveNow() or the store's last flush tries again. False when it is not on the disk.
  bool FlushSaves() noexcept;
  bool SavePending() const { return _saveAsked; }

  // Empty in memory-only mode.
  const std::filesystem::path& FilePath() const { return _file; }
  // Test seam: runs between writing the temporary file and renaming it over prefs.json.
  void SetBeforeRename(AtomicFile::BeforeRename hook) { _beforeRename = std::move(hook); }

 private:
  using Value = std::variant<std::string, int32_t, float>;
  void Load();
  void SetAside() const;
  std::string Serialize() const;
  bool WritePending(bool evenAfterFailure) noexcept;

  std::map<std::string, Value, std::less<>> _values;
  std::set<std::string, std::less<>> _unsaved;
  std::filesystem::path _file;
  // What the file holds, as this store last wrote or read it; empty when unknown.
  std::string _onDisk;
  bool _saveAsked = false;
  bool _flushFailed = false;
  AtomicFile::BeforeRename _beforeRename;
};

}  // namespace Engyn
