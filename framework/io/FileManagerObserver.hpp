/*
 * Puts each asset name in its list before passing the call to the inner manager, so a read or
 * write that throws is listed too. Repeated assets are listed again, in call order.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/io/IFileManager.hpp"

namespace Lanternfold::IO {

// Records the names of the assets read and written through an inner manager.
class FileManagerObserver final : public IFileManager {
 public:
  explicit FileManagerObserver(std::shared_ptr<IFileManager> manager) : _manager(std::move(manager)) {}

  // A reference to the live list: later reads and Clear show through it.
  const std::vector<std::string>& ReadFiles() const { return _readFiles; }
  const std::vector<std::string>& WriteFiles() const { return _writeFiles; }

  std::unique_ptr<ReadHandler> Read(const std::string& asset) override {
    _readFiles.push_back(asset);
    return _manager->Read(asset);
  }
  std::unique_ptr<WriteHandler> Write(const std::string& asset) override {
    _writeFiles.push_back(asset);
    return _manager->Write(asset);
  }
  void Clear() {
    _readFiles.clear();
    _writeFiles.clear();
  }

 private:
  std::vector<std::string> _readFiles;
  std::vector<std::string> _writeFiles;
  std::shared_ptr<IFileManager> _manager;
};

}  // namespace Lanternfold::IO
