#pragma once
#include "framework/attributes/Attr.hpp"

// The state the command queue's "sync" command carries.
class IGameSyncDataProvider {
 public:
  virtual ~IGameSyncDataProvider() = default;
  // The serialised player, or none when there is nothing to synchronise.
  virtual Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> OnAutoSync() = 0;
};
