/*
 * Opens files by path and hands each stream to a handler owned by the caller.
 */
#include "framework/io/StandaloneFileManager.hpp"

#include "framework/io/FileStream.hpp"
#include "framework/io/FileUtils.hpp"

namespace Lanternfold::IO {

std::unique_ptr<ReadHandler> StandaloneFileManager::Read(const std::string& asset) {
  return std::make_unique<ReadHandler>(std::make_shared<FileStream>(asset, FileMode::Open, FileAccess::Read));
}

std::unique_ptr<WriteHandler> StandaloneFileManager::Write(const std::string& asset) {
  size_t slash = asset.find_last_of('/');
  // For "a/b/c.txt" this creates "a/b" before the file is opened. A bare name, or a file directly
  // under the root ("/c.txt", slash at 0), has no folder to create.
  if (slash != std::string::npos && slash > 0) FileUtils::CreateDirectory(asset.substr(0, slash));
  return std::make_unique<WriteHandler>(
      std::make_shared<FileStream>(asset, FileMode::OpenOrCreate, FileAccess::Write));
}

}  // namespace Lanternfold::IO
