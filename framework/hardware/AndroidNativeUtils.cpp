#include "framework/hardware/AndroidNativeUtils.hpp"

#include "platform/engyn/app/App.hpp"

namespace Lanternfold::Hardware {

void AndroidNativeUtils::OpenStore(const std::string& appId) {
  Engyn::App::Current().OpenURL("market://details?id=" + appId);
}

void AndroidNativeUtils::OpenStore() {
  OpenStore(_appInfo ? _appInfo->Id() : std::string());
}

}  // namespace Lanternfold::Hardware
