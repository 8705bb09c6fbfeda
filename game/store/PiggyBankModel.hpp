#pragma once
#include <cstdint>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/store/IPiggyBankModel.hpp"
#include "game/store/PiggyBankSchedule.hpp"
#include "platform/engyn/core/Object.hpp"

// The piggy bank's configuration: the "globals" of the "piggy_bank" table, read again at every
// configuration parse. Every key is required: a table whose globals lack one fails the parse
// (KeyNotFoundError). A configuration without the table (or without globals) turns the feature
// off, with one warning, so the rest of the game's configuration still reads.
class PiggyBankModel : public Engyn::Object, public IPiggyBankModel {
 public:
  using Globals = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>;

  // Reads the keys in order, then logs what does not make sense and keeps it.
  virtual void Init(Globals globals);
  const Globals& GlobalsMap() const { return _globals; }

  bool Enabled() const override { return _enabled; }
  int32_t MinLevel() const override { return _minLevel; }
  const std::string& MinVersion() const override { return _minVersion; }
  ResourcePool FillMaxAmount() const override { return _fillMaxAmount; }
  ResourcePool FillMinPurchaseAmount() const override { return _fillMinPurchaseAmount; }
  float FillWordMultiplier() const override { return _fillWordMultiplier; }
  const std::string& StoreItemId() const override { return _storeItemId; }
  const PiggyBankScheduleModel& ScheduleModel() const override { return _scheduleModel; }
  int32_t PopupMinDailySessionToDisplay() const override { return _popupMinDailySessionToDisplay; }
  int64_t PopupCooldownSeconds() const override { return _popupCooldownSeconds; }
  int32_t FreeBankEveryEmptiedAmount() const override { return _freeBankEveryEmptiedAmount; }
  bool FreeBankFeatureEnabled() const override { return _freeBankEveryEmptiedAmount > 1; }

 private:
  void Validate() const;

  PiggyBankScheduleModelParser _scheduleModelParser;
  ResourcePool _fillMaxAmount;
  ResourcePool _fillMinPurchaseAmount;
  Globals _globals;
  bool _enabled = false;
  int32_t _minLevel = 0;
  std::string _minVersion;
  float _fillWordMultiplier = 0;
  std::string _storeItemId;
  PiggyBankScheduleModel _scheduleModel;
  int32_t _popupMinDailySessionToDisplay = 0;
  int64_t _popupCooldownSeconds = 0;
  int32_t _freeBankEveryEmptiedAmount = 0;
};
