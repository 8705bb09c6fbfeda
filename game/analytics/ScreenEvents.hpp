/*
 * Declares the screen events, which share one tracking context and keep no state of their own. The
 * text arguments are views, read during the call.
 */
#pragma once
#include <string_view>

class RegionDataModel;
class TrackingContext;

// The events of screens and popups opened, and of pictures that failed to load.
class ScreenEvents {
 public:
  // These strings are the event names handed to the tracker; changing one changes the event that
  // is reported.
  static constexpr const char* _kEventOpenController = "controller.open";
  static constexpr const char* _kEventFailImageDownload = "fail_image_dowload";
  static constexpr const char* _kInviteFriendOpen = "invite_friend.open";
  static constexpr const char* _kOfferOpen = "offer.open";
  static constexpr const char* _kRegionInfoOpen = "region_info.open";

  explicit ScreenEvents(const TrackingContext& context) : _context(context) {}

  void OpenController(std::string_view controller, std::string_view source);
  void TrackFailImageDownload(std::string_view error_id, std::string_view device, std::string_view image_id);
  void TrackInviteFriendPopupOpen();
  void TrackClickOfferSideButton();
  void TrackRegionInfo(const RegionDataModel& regionDataModel);

 private:
  // Held by reference, so the context must outlive this object.
  const TrackingContext& _context;
};
