#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "framework/hardware/IStorageInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The storage facts of the partition that holds the app's persistent folder, asked of the
// system at every read; 0 when the folder cannot be asked about.
class EngynStorageInfo : public Engyn::Object, public IStorageInfo {
 public:
  EngynStorageInfo() = default;
  // Another folder than the app's persistent one (tests).
  explicit EngynStorageInfo(std::filesystem::path folder) : _folder(std::move(folder)) {}

  uint64_t TotalStorage() override;
  uint64_t FreeStorage() override;
  uint64_t UsedStorage() override;
  std::string ToString() const override;

 private:
  struct Space {
    uint64_t total = 0, free = 0;
  };
  Space Read() const;

  std::optional<std::filesystem::path> _folder;
};

}  // namespace Lanternfold::Hardware
