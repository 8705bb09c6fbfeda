#pragma once
#include "framework/io/IFileManager.hpp"

namespace Lanternfold::IO {

// Assets are local file paths. Writing starts at the beginning of the file without truncating
// it: bytes past what is written remain.
class StandaloneFileManager final : public IFileManager {
 public:
  std::unique_ptr<ReadHandler> Read(const std::string& asset) override;
  // Makes the file's folder first.
  std::unique_ptr<WriteHandler> Write(const std::string& asset) override;
};

}  // namespace Lanternfold::IO
