#pragma once
#include "game/model/PlayerSectionStorage.hpp"
#include "platform/engyn/core/Object.hpp"

// The piggy bank's player data, as far as the save goes: the "piggy_bank" section kept as read.
class PiggyBankStorageManager : public Engyn::Object, public PlayerSectionStorage {
 public:
  static constexpr const char* StorageKey = "piggy_bank";
  PiggyBankStorageManager() : PlayerSectionStorage(StorageKey) {}
};
