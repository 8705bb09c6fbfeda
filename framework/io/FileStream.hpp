#pragma once
#include <cstdio>
#include <string>

#include "framework/io/Stream.hpp"

namespace Lanternfold::IO {

enum class FileMode {
  CreateNew,     // fails when the file exists
  Create,        // creates or truncates
  Open,          // fails when the file is missing
  OpenOrCreate,  // keeps existing content
};

enum class FileAccess { Read = 1, Write = 2, ReadWrite = 3 };

// A buffered stream over a local file. Failures are IOError (FileNotFoundError for a missing file).
class FileStream final : public Stream {
 public:
  FileStream(const std::string& path, FileMode mode, FileAccess access);
  ~FileStream() override;
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  bool CanRead() const override { return _file && (static_cast<int>(_access) & 1); }
  bool CanWrite() const override { return _file && (static_cast<int>(_access) & 2); }
  bool CanSeek() const override { return _file != nullptr; }

  size_t Read(uint8_t* buffer, size_t count) override;
  void Write(const uint8_t* buffer, size_t count) override;
  int64_t Length() const override;
  int64_t Position() const override;
  void SetPosition(int64_t position) override;
  void Flush() override;
  void Close() override;
  bool IsClosed() const override { return _file == nullptr; }

  const std::string& Path() const { return _path; }

 private:
  void CheckOpen() const;
  [[noreturn]] void Fail(const char* what) const;

  std::string _path;
  FileAccess _access;
  std::FILE* _file = nullptr;
  bool _lastWasWrite = false;
};

}  // namespace Lanternfold::IO
