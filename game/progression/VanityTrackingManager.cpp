/*
 * Builds the events' fields and passes them to the tracker. The item events start from the same
 * two fields, and every event goes out through Track.
 */
#include "game/progression/VanityTrackingManager.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/utils/TextCase.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Makes a new dictionary each call, so RewardItem can add its source without touching another
// event's fields.
AttrPtr<AttrDic> ItemFields(const VanityItem& item) {
  auto fields = MakeAttr<AttrDic>();
  fields->SetValue("item_type", VanityItem::KindWord(item.Type()));
  fields->SetValue("item_id", item.Id);
  return fields;
}

}  // namespace

void VanityTrackingManager::ActivateItem(const VanityItem& item) {
  Track(ActiveItemEvent, ItemFields(item));
}

void VanityTrackingManager::RewardItem(const VanityItem& item, const std::string& source) {
  auto fields = ItemFields(item);
  fields->SetValue("reward_source", source);
  Track(RewardItemEvent, fields);
}

void VanityTrackingManager::ScreenOpen(VanityTrackingScreenSource source) {
  auto fields = MakeAttr<AttrDic>();
  // The enum's own name is sent, so MAIN_MENU goes out as "main_menu"; renaming a value changes
  // the event.
  fields->SetValue("source", Lanternfold::Utils::TextCase::ToLower(
                                 Lanternfold::Utils::EnumUtils<VanityTrackingScreenSource>::GetName(source)));
  Track(ScreenOpenEvent, fields);
}

void VanityTrackingManager::Track(const std::string& trackId, const AttrPtr<AttrDic>& data) {
  // Without a tracker the event is dropped silently.
  if (!_tracker) return;
  auto event = MakeAttr<AttrDic>();
  event->Set("vanity", data);
  _tracker->TrackEvent(trackId, event, nullptr);
}
