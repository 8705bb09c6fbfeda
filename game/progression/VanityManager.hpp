#pragma once
#include <memory>

#include "game/model/PlayerSectionStorage.hpp"
#include "game/progression/VanityConfig.hpp"

// The cosmetic items' manager, as far as the wallet looks items up: its configuration, none until
// one was read; and its player data, the "vanity" section, kept as read.
class VanityManager : public Engyn::Object, public PlayerSectionStorage {
 public:
  static constexpr const char* StorageKey = "vanity";
  VanityManager() : PlayerSectionStorage(StorageKey) {}
  const std::shared_ptr<VanityConfig>& Config() const { return _config; }
  void SetConfig(std::shared_ptr<VanityConfig> config) { _config = std::move(config); }

 private:
  std::shared_ptr<VanityConfig> _config;
};
