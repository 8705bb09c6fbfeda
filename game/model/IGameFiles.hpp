#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The files of the game model (level caches, local saves): one small interface so that tests can
// make reads and writes fail.
class IGameFiles {
 public:
  virtual ~IGameFiles() = default;
  virtual bool Exists(const std::string& path) = 0;
  // The file's size in bytes, asked before a read that is bounded; a failure throws.
  virtual uintmax_t Size(const std::string& path) { return ReadText(path).size(); }
  // The file's text; a failure throws.
  virtual std::string ReadText(const std::string& path) = 0;
  // Replaces the file atomically (the old content stays when the write fails); a failure throws.
  virtual void WriteText(const std::string& path, std::string_view text) = 0;
  // False when there was nothing to delete.
  virtual bool Delete(const std::string& path) = 0;
};
