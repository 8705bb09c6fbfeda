/*
 * Builds the wheel's tracking events. Each public method fills a dictionary of its own fields, and
 * Send nests it under one common key and passes it to the tracker. Without a tracker the fields
 * are still built and then dropped.
 */
#include "game/store/SpinningWheelTrackingManager.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "game/model/QPResourcesUtils.hpp"

using namespace Lanternfold::Attributes;

// Read when the event is built, so it reflects the player's progress at that moment; 0 without a
// player model.
int32_t SpinningWheelTrackingManager::Level() const {
  return _playerModel ? _playerModel->HighestLevelNotCompleted() : 0;
}

void SpinningWheelTrackingManager::Send(const char* name, AttrPtr<AttrDic> fields) const {
  if (!_tracker) return;
  auto data = MakeAttr<AttrDic>();
  data->Set("spinningwheel", std::move(fields));
  _tracker->TrackEvent(name, data, nullptr);
}

void SpinningWheelTrackingManager::TrackOpenUI(const std::string& source) {
  auto fields = MakeAttr<AttrDic>();
  fields->SetValue("source", source);
  Send(OpenEvent, fields);
}

// The source goes out as its enumerator name, so renaming an enumerator changes the data sent.
void SpinningWheelTrackingManager::TrackSpinStart(SpinningWheelTrackingSpinningSource spinSource) {
  auto fields = MakeAttr<AttrDic>();
  fields->SetValue("spin_source",
                   Lanternfold::Utils::EnumUtils<SpinningWheelTrackingSpinningSource>::GetName(spinSource));
  fields->SetValue("level", Level());
  Send(SpinStartedEvent, fields);
}

void SpinningWheelTrackingManager::TrackRewardGiven(const ResourcePool& resourcePool) {
  auto fields = MakeAttr<AttrDic>();
  fields->SetValue("resources", QPResourcesUtils::GetResourceAmount(resourcePool));
  fields->SetValue("level", Level());
  Send(RewardsGivenEvent, fields);
}
