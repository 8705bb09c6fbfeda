/*
 * Passes the model's file requests to the shared file utilities, and asks the file system itself
 * for sizes.
 */
#include "game/model/GameFiles.hpp"

#include <filesystem>
#include <system_error>

#include "framework/io/FileUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using Lanternfold::IO::FileUtils;

bool GameFiles::Exists(const std::string& path) {
  return FileUtils::ExistsFile(path);
}

uintmax_t GameFiles::Size(const std::string& path) {
  // The error-code overload does not throw for a file system error, so the failure can be raised
  // as an IOError that names the path.
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) throw Engyn::IOError("Cannot read '" + path + "': " + ec.message());
  return size;
}

std::string GameFiles::ReadText(const std::string& path) {
  return FileUtils::ReadAllText(path);
}

void GameFiles::WriteText(const std::string& path, std::string_view text) {
  FileUtils::WriteAllText(path, text);
}

bool GameFiles::Delete(const std::string& path) {
  return FileUtils::DeleteFile(path);
}
