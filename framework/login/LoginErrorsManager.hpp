#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/attributes/Attr.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Error.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/login/ErrorType.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Login {

// (type, err, data); `data` may carry a "signature" text.
using LoginErrorEvent =
    Engyn::Event<ErrorType, const Base::Error&, const Attributes::AttrPtr<Attributes::Attr>&>;

// True for the failures of account linking, which go to their own event.
bool IsLinkError(ErrorType type);

// The one place login and linking failures are reported: signed, tracked (once a minute per
// code) and raised on the login or the linking event.
class LoginErrorsManager : public Engyn::Object {
 public:
  static constexpr const char* EventNameLoginError = "errors.login_error";
  static constexpr const char* EventNameLinkError = "errors.link_error";
  static constexpr const char* AttrKeyEventError = "error";
  static constexpr const char* AttrKeyEventLogin = "login";
  static constexpr const char* AttrKeyEventErrorType = "error_type";
  static constexpr const char* AttrKeyEventErrorCode = "error_code";
  static constexpr const char* AttrKeyEventErrorMessage = "error_desc";
  static constexpr const char* AttrKeyEventErrorHttpCode = "http_code";
  static constexpr const char* AttrKeyHttpCode = "http_code";
  static constexpr const char* AttrKeySignature = "signature";
  static constexpr const char* SignatureSeparator = ":";
  static constexpr const char* SignatureCodeSeparator = "-";
  static constexpr int64_t TrackErrorMinElapsedTime = 60;

  static void DescribeDependencies(Dependency::InjectionDescriptor<LoginErrorsManager>& d) {
    d.Field(&LoginErrorsManager::_eventTracker, Dependency::OptionalDependency());
    d.Field(&LoginErrorsManager::_deviceInfo, Dependency::OptionalDependency());
    d.Field(&LoginErrorsManager::_userService, Dependency::RequiredDependency());
  }

  LoginErrorsManager() = default;
  LoginErrorsManager(std::shared_ptr<ServerSync::IEventTracker> tracker,
                     std::shared_ptr<Hardware::IDeviceInfo> deviceInfo,
                     std::shared_ptr<IUserService> userService)
      : _eventTracker(std::move(tracker)),
        _deviceInfo(std::move(deviceInfo)),
        _userService(std::move(userService)) {}

  LoginErrorEvent& LoginError() { return _loginErrorEvent; }
  LoginErrorEvent& LinkingError() { return _linkingErrorEvent; }

  // Reports with the data { "http_code": httpResponse }.
  void Notify(ErrorType type, const Base::Error& err, int32_t httpResponse);
  // Reports with the caller's data (a new dictionary for none), which gains the "signature".
  void Notify(ErrorType type, const Base::Error& err, Attributes::AttrPtr<Attributes::AttrDic> data);

  // The text under "signature" in an error's data; empty without data.
  static std::string GetSignature(const Attributes::AttrPtr<Attributes::Attr>& data);
  // The user id in upper-case hexadecimal and the start of the device id; the device id alone
  // before the player has an id.
  std::string SignatureSuffix();

 private:
  bool CanTrackLoginError(int32_t code);
  void TrackError(ErrorType type, const Base::Error& err,
                  const Attributes::AttrPtr<Attributes::AttrDic>& data);

  std::shared_ptr<ServerSync::IEventTracker> _eventTracker;
  std::shared_ptr<Hardware::IDeviceInfo> _deviceInfo;
  std::shared_ptr<IUserService> _userService;
  LoginErrorEvent _loginErrorEvent;
  LoginErrorEvent _linkingErrorEvent;
  bool _tracked = false;
  int64_t _lastTrackedErrorTimestamp = 0;
  int32_t _lastTrackedErrorCode = 0;
};

}  // namespace Lanternfold::Login
