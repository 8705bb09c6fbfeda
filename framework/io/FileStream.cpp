/*
 * Opens a local file by descriptor, wraps it in a C FILE for buffering and turns failures into
 * exceptions. A null _file is the closed state, which CheckOpen tests before each transfer or
 * query. _lastWasWrite holds the direction of the last transfer, since C wants a flush or seek
 * when one FILE switches between writing and reading.
 */
#include "framework/io/FileStream.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::IO {

namespace {
// Takes the error number as an argument, so a caller can save errno before a cleanup call changes
// it.
[[noreturn]] void ThrowErrno(int err, const std::string& path, const char* what) {
  std::string msg = std::string(what) + " '" + path + "': " + std::strerror(err);
  if (err == ENOENT) throw Engyn::FileNotFoundError("Could not find file '" + path + "'.");
  throw Engyn::IOError(msg);
}
}  // namespace

FileStream::FileStream(const std::string& path, FileMode mode, FileAccess access)
    : _path(path), _access(access) {
  int flags = O_CLOEXEC;
  switch (access) {
    case FileAccess::Read:
      flags |= O_RDONLY;
      break;
    case FileAccess::Write:
      flags |= O_WRONLY;
      break;
    case FileAccess::ReadWrite:
      flags |= O_RDWR;
      break;
  }
  switch (mode) {
    case FileMode::CreateNew:
      flags |= O_CREAT | O_EXCL;
      break;
    case FileMode::Create:
      flags |= O_CREAT | O_TRUNC;
      break;
    case FileMode::Open:
      break;
    case FileMode::OpenOrCreate:
      flags |= O_CREAT;
      break;
  }
  int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) ThrowErrno(errno, path, "Could not open file");
  // Opening a folder for reading succeeds, so it has to be turned away here.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw Engyn::IOError("Could not open file '" + path + "': it is a directory");
  }
  // The flags above have settled creation and truncation: fdopen with "wb" truncates nothing, so
  // Open and OpenOrCreate keep the old content.
  const char* fmode = access == FileAccess::Read ? "rb" : access == FileAccess::Write ? "wb" : "r+b";
  _file = ::fdopen(fd, fmode);
  if (!_file) {
    int err = errno;
    ::close(fd);
    ThrowErrno(err, path, "Could not open file");
  }
}

// A failed last flush goes unreported here; call Close to learn of it.
FileStream::~FileStream() {
  if (_file) std::fclose(_file);
}

void FileStream::CheckOpen() const {
  if (!_file) throw Engyn::ObjectDisposedError("Cannot access a closed file.");
}

void FileStream::Fail(const char* what) const {
  ThrowErrno(errno, _path, what);
}

size_t FileStream::Read(uint8_t* buffer, size_t count) {
  CheckOpen();
  if (!CanRead()) throw Engyn::NotSupportedError("Stream does not support reading.");
  if (_lastWasWrite) {
    if (std::fflush(_file) != 0) Fail("Could not write file");
    _lastWasWrite = false;
  }
  size_t n = std::fread(buffer, 1, count, _file);
  // A short count without a stream error is the end of the file.
  if (n < count && std::ferror(_file)) Fail("Could not read file");
  return n;
}

void FileStream::Write(const uint8_t* buffer, size_t count) {
  CheckOpen();
  if (!CanWrite()) throw Engyn::NotSupportedError("Stream does not support writing.");
  if (!_lastWasWrite) {
    // The C library needs a seek between a read and a write.
    if (::fseeko(_file, 0, SEEK_CUR) != 0) Fail("Could not seek file");
    _lastWasWrite = true;
  }
  if (count && std::fwrite(buffer, 1, count, _file) != count) Fail("Could not write file");
}

int64_t FileStream::Length() const {
  CheckOpen();
  // Buffered bytes don't show in the file's size until they are flushed.
  if (_lastWasWrite && std::fflush(_file) != 0) Fail("Could not write file");
  struct stat st {};
  if (::fstat(::fileno(_file), &st) != 0) Fail("Could not query file");
  return st.st_size;
}

int64_t FileStream::Position() const {
  CheckOpen();
  off_t pos = ::ftello(_file);
  if (pos < 0) Fail("Could not query file");
  return pos;
}

void FileStream::SetPosition(int64_t position) {
  CheckOpen();
  if (position < 0) throw Engyn::OutOfRangeError("Position cannot be negative.");
  if (::fseeko(_file, static_cast<off_t>(position), SEEK_SET) != 0) Fail("Could not seek file");
}

void FileStream::Flush() {
  CheckOpen();
  if (std::fflush(_file) != 0) Fail("Could not write file");
}

void FileStream::Close() {
  if (!_file) return;
  // Cleared before fclose, which ends the FILE even when it fails, so neither a second Close nor
  // the destructor closes it again.
  std::FILE* f = _file;
  _file = nullptr;
  if (std::fclose(f) != 0) ThrowErrno(errno, _path, "Could not write file");
}

}  // namespace Lanternfold::IO
