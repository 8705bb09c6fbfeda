#pragma once
#include <cstdint>

#include "framework/base/Error.hpp"
#include "framework/network/HttpResponse.hpp"

namespace Lanternfold::Login {

// The back end's status codes that login and account linking give a meaning to.
class LoginResponse {
 public:
  static constexpr int32_t LooseToLinkedError = 264;
  static constexpr int32_t LinkedToLooseError = 265;
  static constexpr int32_t LinkedToSameError = 266;
  static constexpr int32_t LinkedToLinkedError = 267;
  static constexpr int32_t ForceUpgradeError = 285;
  static constexpr int32_t RootedDeviceError = 479;
  static constexpr int32_t InvalidSecurityTokenError = 480;
  static constexpr int32_t InvalidSessionError = 482;
  static constexpr int32_t InvalidLinkDataError = 483;
  static constexpr int32_t InvalidProviderTokenError = 484;
  static constexpr int32_t InvalidPrivilegeTokenError = 486;
  static constexpr int32_t MaintenanceMode = 503;

  // Empty for an answer without error; else the body's "error", or the transport's error when the
  // body carries none (or does not parse).
  static Base::Error GetResponseError(Network::HttpResponse& resp);
};

}  // namespace Lanternfold::Login
