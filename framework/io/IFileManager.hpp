#pragma once
#include <memory>
#include <string>

#include "framework/io/ReadHandler.hpp"
#include "framework/io/WriteHandler.hpp"

namespace Lanternfold::IO {

// Opens named assets as binary read and write handles.
class IFileManager {
 public:
  virtual ~IFileManager() = default;
  virtual std::unique_ptr<ReadHandler> Read(const std::string& asset) = 0;
  virtual std::unique_ptr<WriteHandler> Write(const std::string& asset) = 0;
};

}  // namespace Lanternfold::IO
