#pragma once
#include <cstdint>
#include <string>

#include "game/model/ResourcePool.hpp"

class PiggyBankScheduleModel;

// The piggy bank's configuration, as its users read it.
class IPiggyBankModel {
 public:
  virtual ~IPiggyBankModel() = default;
  virtual bool Enabled() const = 0;
  virtual int32_t MinLevel() const = 0;
  virtual const std::string& MinVersion() const = 0;
  // Copies: the caller may change what it gets.
  virtual ResourcePool FillMaxAmount() const = 0;
  virtual ResourcePool FillMinPurchaseAmount() const = 0;
  virtual float FillWordMultiplier() const = 0;
  virtual const std::string& StoreItemId() const = 0;
  virtual const PiggyBankScheduleModel& ScheduleModel() const = 0;
  virtual int32_t PopupMinDailySessionToDisplay() const = 0;
  virtual int64_t PopupCooldownSeconds() const = 0;
  virtual int32_t FreeBankEveryEmptiedAmount() const = 0;
  // Every Nth bank is free only from N = 2 on.
  virtual bool FreeBankFeatureEnabled() const = 0;
};
