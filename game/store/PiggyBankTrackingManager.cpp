/*
 * Builds the fields of the bank's analytics events and passes them to the tracker. Each Track
 * method fills a dictionary of its own and leaves the wrapping and sending to Send. A missing
 * player model or schedule manager gives 0 for the level or the time left.
 */
#include "game/store/PiggyBankTrackingManager.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "game/model/QPResourcesUtils.hpp"

using namespace Lanternfold::Attributes;

int32_t PiggyBankTrackingManager::Level() const {
  return _playerModel ? _playerModel->HighestLevelNotCompleted() : 0;
}

void PiggyBankTrackingManager::Send(const char* name, AttrPtr<AttrDic> fields) const {
  // The one check for a tracker, so the Track methods can build their fields without asking.
  if (!_tracker) return;
  auto data = MakeAttr<AttrDic>();
  // An open event goes out as {"piggybank": {"source": "auto_open"}}.
  data->Set(_kDictionaryId, std::move(fields));
  _tracker->TrackEvent(name, data, nullptr);
}

void PiggyBankTrackingManager::TrackOpenPiggyBankUI(const std::string& source) {
  auto fields = MakeAttr<AttrDic>();
  fields->SetValue(_kOpenSource, source);
  Send(_kEventOpen, fields);
}

void PiggyBankTrackingManager::TrackPiggyBankCleared(const ResourcePool& resourcePool,
                                                     const std::string& source, bool isFree) {
  auto fields = MakeAttr<AttrDic>();
  fields->SetValue(_kLevel, Level());
  fields->SetValue(_kTimeLeft,
                   _scheduleManager ? _scheduleManager->RemainingSecondsToPurchase() : int64_t{0});
  fields->SetValue(_kResources, QPResourcesUtils::GetResourceAmount(resourcePool));
  fields->SetValue(_kOpenSource, source);
  fields->SetValue(_kIsFree, isFree);
  Send(_kEventBankCleared, fields);
}

void PiggyBankTrackingManager::TrackPiggyBankContribution(int64_t resourcesAmount) {
  auto fields = MakeAttr<AttrDic>();
  // Level() is the first level still to be completed: when it gives 12, the contribution is sent
  // with 11.
  fields->SetValue(_kLevel, Level() - 1);
  fields->SetValue(_kResources, resourcesAmount);
  Send(_kEventContribution, fields);
}
