#pragma once

class TrackingContext;

// The events of the player's social accounts.
class SocialEvents {
 public:
  static constexpr const char* _kEventFacebookLink = "user.link_facebook";

  explicit SocialEvents(const TrackingContext& context) : _context(context) {}

  // Needs a signed-in Facebook account; without one nothing is sent.
  void FacebookLogin();

 private:
  const TrackingContext& _context;
};
