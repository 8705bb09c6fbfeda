#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/INativeUtils.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The native jobs of Android: other apps through the package manager, the store through the
// engine's facility for opening a URL, sharing through the maker's ShareUtils class (only when
// the engine runs on Android). Every Java object is released after use.
class AndroidNativeUtils : public Engyn::Object, public INativeUtils {
 public:
  static constexpr const char* StoreUrlFormat = "market://details?id={0}";
  static constexpr const char* ShareUtilsFullClassName = "es.lanternfold.engyn.base.ShareUtils";
  static constexpr const char* FunctionShare = "share";

  static void DescribeDependencies(Dependency::InjectionDescriptor<AndroidNativeUtils>& d) {
    d.Field(&AndroidNativeUtils::_appInfo, Dependency::RequiredDependency());
  }

  void SetAppInfo(std::shared_ptr<IAppInfo> appInfo) { _appInfo = std::move(appInfo); }

  // False when no launch intent comes back or anything fails.
  bool IsInstalled(const std::string& appId) override;
  // Any failure is swallowed.
  void OpenApp(const std::string& appId) override;
  void OpenStore(const std::string& appId) override;
  void OpenStore() override;
  void OpenUpgrade() override { OpenStore(); }
  void OpenReview() override { OpenStore(); }
  bool SupportsReviewDialog() override { return false; }
  // Not implemented: fails.
  void DisplayReviewDialog() override;
  std::optional<std::vector<ShortcutItem>> ShortcutItems() override { return _shortcutItems; }
  void SetShortcutItems(std::optional<std::vector<ShortcutItem>> items) override {
    _shortcutItems = std::move(items);
  }
  // The frame fractions are not used on Android.
  void Share(const std::string& text, const std::string& imageUrl, float horizontal, float vertical,
             const std::string& caption) override;
  void ShareByMail(const std::string& subject, const std::string& body, const std::string& imageUrl,
                   const std::string& caption) override;
  void ShareBySMS(const std::string& subject, const std::string& body, const std::string& imageUrl) override;
  bool ShareByWhatsapp(const std::string& text) override;
  bool ShareLinkByFBMessenger(const std::string& link) override;

 private:
  std::shared_ptr<IAppInfo> _appInfo;
  std::optional<std::vector<ShortcutItem>> _shortcutItems;
};

}  // namespace Lanternfold::Hardware
