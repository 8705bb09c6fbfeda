#include "framework/login/LoginErrorsManager.hpp"

#include <cstdio>

#include "framework/attributes/AttrValue.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::Login {

using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

bool IsLinkError(ErrorType type) {
  switch (type) {
    case ErrorType::LinkLogin:
    case ErrorType::Link:
    case ErrorType::LinkParse:
    case ErrorType::LinkConfirm:
    case ErrorType::LinkConfirmParse:
      return true;
    default:
      return false;
  }
}

std::string LoginErrorsManager::GetSignature(const AttrPtr<Attributes::Attr>& data) {
  if (!data) return {};
  return data->AsDic()->GetValue(AttrKeySignature)->ToString();
}

std::string LoginErrorsManager::SignatureSuffix() {
  const uint64_t userId = _userService ? _userService->UserId() : 0;
  if (userId == 0) return _deviceInfo ? _deviceInfo->Uid() : std::string();
  char hex[17];
  std::snprintf(hex, sizeof hex, "%llX", static_cast<unsigned long long>(userId));
  std::string suffix = hex;
  if (_deviceInfo) {
    const std::string uid = _deviceInfo->Uid();
    suffix += SignatureSeparator;
    if (uid.size() > 7) suffix += uid.substr(0, 8);
  }
  return suffix;
}

void LoginErrorsManager::Notify(ErrorType type, const Base::Error& err, int32_t httpResponse) {
  auto data = MakeAttr<AttrDic>();
  data->SetValue(AttrKeyHttpCode, httpResponse);
  Notify(type, err, std::move(data));
}

void LoginErrorsManager::Notify(ErrorType type, const Base::Error& err, AttrPtr<AttrDic> data) {
  if (!data) data = MakeAttr<AttrDic>();
  std::string signature = std::to_string(static_cast<int32_t>(type));
  if (data->ContainsKey(AttrKeyHttpCode)) {
    signature += SignatureCodeSeparator;
    signature += data->GetValue(AttrKeyHttpCode)->ToString();
  }
  signature += SignatureSeparator;
  signature += SignatureSuffix();
  data->SetValue(AttrKeySignature, signature);
  TrackError(type, err, data);
  auto& event = IsLinkError(type) ? _linkingErrorEvent : _loginErrorEvent;
  if (!event.Empty()) event.Raise(type, err, data);
}

bool LoginErrorsManager::CanTrackLoginError(int32_t code) {
  const int64_t now = Utils::TimeUtils::Timestamp();
  // A clock that went back counts as too soon.
  if (_tracked && code == _lastTrackedErrorCode &&
      now - _lastTrackedErrorTimestamp < TrackErrorMinElapsedTime)
    return false;
  _tracked = true;
  _lastTrackedErrorTimestamp = now;
  _lastTrackedErrorCode = code;
  return true;
}

void LoginErrorsManager::TrackError(ErrorType type, const Base::Error& err, const AttrPtr<AttrDic>& data) {
  if (!_eventTracker || !CanTrackLoginError(err.Code)) return;
  auto login = MakeAttr<AttrDic>();
  login->SetValue(AttrKeyEventErrorType, static_cast<int32_t>(type));
  login->SetValue(AttrKeyEventErrorCode, err.Code);
  login->SetValue(AttrKeyEventErrorMessage, err.Msg);
  int32_t http = 0;
  if (data && data->ContainsKey(AttrKeyHttpCode)) http = data->GetValue(AttrKeyHttpCode)->ToValue<int32_t>();
  login->SetValue(AttrKeyEventErrorHttpCode, http);
  auto error = MakeAttr<AttrDic>();
  error->Set(AttrKeyEventLogin, login);
  auto event = MakeAttr<AttrDic>();
  event->Set(AttrKeyEventError, error);
  _eventTracker->TrackEvent(IsLinkError(type) ? EventNameLinkError : EventNameLoginError, event, nullptr);
}

}  // namespace Lanternfold::Login
