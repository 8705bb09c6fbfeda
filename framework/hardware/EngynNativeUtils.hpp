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

// The native jobs of the desktop: the store pages go through the engine's facility for opening
// a URL (the desktop records store links without opening them); no other app is seen as
// installed, and the share calls only log that sharing is not available, answering false.
class EngynNativeUtils : public Engyn::Object, public INativeUtils {
 public:
  static constexpr const char* StoreUrlFormat = "market://details?id={0}";
  static constexpr const char* ShareNotAvailable = "Sharing is not available on this platform: ";

  static void DescribeDependencies(Dependency::InjectionDescriptor<EngynNativeUtils>& d) {
    d.Field(&EngynNativeUtils::_appInfo, Dependency::RequiredDependency());
  }
  void SetAppInfo(std::shared_ptr<IAppInfo> appInfo) { _appInfo = std::move(appInfo); }

  bool IsInstalled(const std::string&) override { return false; }
  void OpenApp(const std::string&) override {}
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
