#pragma once
#include <memory>
#include <string>

#include "framework/io/IFileManager.hpp"

namespace Lanternfold::IO {

// Passes assets to an inner manager under a base path, or formatted into a pattern ({0} the
// asset) when `format` is set.
class FileManagerWrapper final : public IFileManager {
 public:
  FileManagerWrapper(std::shared_ptr<IFileManager> manager, std::string path, bool format = false)
      : _manager(std::move(manager)), _path(std::move(path)), _format(format) {}

  std::unique_ptr<ReadHandler> Read(const std::string& asset) override {
    return _manager->Read(GetPath(asset));
  }
  std::unique_ptr<WriteHandler> Write(const std::string& asset) override {
    return _manager->Write(GetPath(asset));
  }

 private:
  std::string GetPath(const std::string& asset) const;

  std::shared_ptr<IFileManager> _manager;
  std::string _path;
  bool _format;
};

}  // namespace Lanternfold::IO
