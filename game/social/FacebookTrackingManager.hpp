#pragma once
#include <cstdint>
#include <memory>

#include "game/social/IFacebookConnectUIFlowHelper.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {
class IEventTracker;
}

class IFacebookTrackingManager {
 public:
  virtual ~IFacebookTrackingManager() = default;
  virtual void TrackFacebookLoginSuccess(FacebookActionSource source) = 0;
  virtual void TrackFacebookLoginError(FacebookActionSource source, int32_t errorCode) = 0;
  virtual void TrackFacebookLogoutSuccess(FacebookActionSource source) = 0;
  virtual void TrackFacebookLogoutError(FacebookActionSource source, int32_t errorCode) = 0;
};

// The social login's results: {"facebook": {"action_source", "error_code" when 0 or more}}.
class FacebookTrackingManager : public Engyn::Object, public IFacebookTrackingManager {
 public:
  static constexpr const char* _kEventFacebookLoginSuccess = "facebook.login_success";
  static constexpr const char* _kEventFacebookLoginError = "facebook.login_error";
  static constexpr const char* _kEventFacebookLogoutSuccess = "facebook.logout_success";
  static constexpr const char* _kEventFacebookLogoutError = "facebook.logout_error";
  static constexpr const char* _kFacebookData = "facebook";
  static constexpr const char* _kActionSourceKey = "action_source";
  static constexpr const char* _kErrorCodeKey = "error_code";

  explicit FacebookTrackingManager(std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker)
      : _tracker(std::move(tracker)) {}

  void TrackFacebookLoginSuccess(FacebookActionSource source) override {
    Track(_kEventFacebookLoginSuccess, source, -1);
  }
  void TrackFacebookLoginError(FacebookActionSource source, int32_t errorCode) override {
    Track(_kEventFacebookLoginError, source, errorCode);
  }
  void TrackFacebookLogoutSuccess(FacebookActionSource source) override {
    Track(_kEventFacebookLogoutSuccess, source, -1);
  }
  void TrackFacebookLogoutError(FacebookActionSource source, int32_t errorCode) override {
    Track(_kEventFacebookLogoutError, source, errorCode);
  }

 private:
  void Track(const char* eventType, FacebookActionSource source, int32_t errorCode);

  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
};
