/*
 * Sends the events for opened screens and popups and for failed image downloads. Each method puts
 * its fields in a small dictionary, wraps it under a key that fits the event and passes it to the
 * context, which drops it when there is no tracker.
 */
#include "game/analytics/ScreenEvents.hpp"

#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "game/analytics/TrackingContext.hpp"
#include "game/collection/RegionDataModel.hpp"

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::MakeAttr;

namespace {

// Changes only A to Z and leaves other bytes alone, so the result does not depend on the C locale
// and multi-byte UTF-8 characters stay intact.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

// Both names are lowercased, so "Shop" and "shop" are tracked as one controller.
void ScreenEvents::OpenController(std::string_view controller, std::string_view source) {
  auto opening = MakeAttr<AttrDic>();
  opening->SetValue("controller", Lower(controller));
  opening->SetValue("source", Lower(source));
  _context.Track(_kEventOpenController, TrackingContext::Wrapped("opening_data", opening));
}

void ScreenEvents::TrackFailImageDownload(std::string_view error_id, std::string_view device,
                                          std::string_view image_id) {
  auto error = MakeAttr<AttrDic>();
  error->SetValue("error_id", error_id);
  error->SetValue("device", device);
  error->SetValue("image_id", image_id);
  _context.Track(_kEventFailImageDownload, TrackingContext::Wrapped("error", error));
}

void ScreenEvents::TrackInviteFriendPopupOpen() {
  // This event has no fields, so a null dictionary is passed on to the tracker.
  _context.Track(_kInviteFriendOpen, nullptr);
}

void ScreenEvents::TrackClickOfferSideButton() {
  _context.Track(_kOfferOpen, nullptr);
}

void ScreenEvents::TrackRegionInfo(const RegionDataModel& regionDataModel) {
  auto region = MakeAttr<AttrDic>();
  region->SetValue("id", regionDataModel.RegionId);
  region->SetValue("region_name", regionDataModel.DisplayName);
  _context.Track(_kRegionInfoOpen, TrackingContext::Wrapped("region", region));
}
