#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "framework/server-sync/Command.hpp"

namespace Lanternfold::ServerSync {

// The saved state under a key: unique (the newest waiting one replaces the older) and atomic.
class SyncCommand : public Command {
 public:
  static constexpr const char* CommandName = "sync";
  static constexpr const char* DefaultKey = "data";
  static constexpr const char* AttrKeyKey = "key";
  static constexpr const char* AttrKeyValue = "value";

  explicit SyncCommand(Attributes::AttrPtr<Attributes::Attr> value);
  SyncCommand(std::string key, Attributes::AttrPtr<Attributes::Attr> value);
  explicit SyncCommand(std::string_view text);
  SyncCommand(std::string key, std::string_view text);
  // The bytes as their standard Base64 text.
  explicit SyncCommand(std::span<const uint8_t> bytes);
  SyncCommand(std::string key, std::span<const uint8_t> bytes);
};

}  // namespace Lanternfold::ServerSync
