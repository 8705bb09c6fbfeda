#pragma once
#include <memory>

#include "game/model/IPlayerSection.hpp"
#include "game/progression/VanityManager.hpp"

// The player's "vanity" section, read and written by the manager. The player holds its sections;
// this one reaches the manager weakly, since the manager's services hold the player.
class VanityPlayerSection : public Engyn::Object, public IPlayerSection {
 public:
  explicit VanityPlayerSection(std::weak_ptr<VanityManager> manager) : _manager(std::move(manager)) {}

  std::string_view Key() const override { return VanityManager::StorageKey; }
  int32_t SaveOrder() const override { return _saveOrder; }
  void Read(const Lanternfold::Attributes::AttrDic& document) override {
    if (auto manager = _manager.lock()) manager->Read(document);
  }
  void Write(Lanternfold::Attributes::AttrDic& document) const override {
    if (auto manager = _manager.lock()) manager->Write(document);
  }

 private:
  std::weak_ptr<VanityManager> _manager;
  int32_t _saveOrder = VanityManager::SaveOrder();
};
