#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/INativeUtils.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The store jobs, through the engine's facility for opening a URL.
class AndroidNativeUtils : public Engyn::Object, public INativeUtils {
 public:
  static constexpr const char* StoreUrlFormat = "market://details?id={0}";

  static void DescribeDependencies(Dependency::InjectionDescriptor<AndroidNativeUtils>& d) {
    d.Field(&AndroidNativeUtils::_appInfo, Dependency::RequiredDependency());
  }

  void SetAppInfo(std::shared_ptr<IAppInfo> appInfo) { _appInfo = std::move(appInfo); }

  // The store page of another app.
  void OpenStore(const std::string& appId);
  // The store page of this app.
  void OpenStore();
  void OpenUpgrade() override { OpenStore(); }

 private:
  std::shared_ptr<IAppInfo> _appInfo;
};

}  // namespace Lanternfold::Hardware
