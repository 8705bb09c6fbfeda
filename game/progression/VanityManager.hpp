#pragma once
#include <memory>

#include "game/progression/VanityConfig.hpp"

// The cosmetic items' manager, as far as the wallet looks items up: its configuration, none until
// one was read.
class VanityManager : public Engyn::Object {
 public:
  const std::shared_ptr<VanityConfig>& Config() const { return _config; }
  void SetConfig(std::shared_ptr<VanityConfig> config) { _config = std::move(config); }

 private:
  std::shared_ptr<VanityConfig> _config;
};
