#include "game/model/GameFiles.hpp"

#include "framework/io/FileUtils.hpp"

using Lanternfold::IO::FileUtils;

bool GameFiles::Exists(const std::string& path) {
  return FileUtils::ExistsFile(path);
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
