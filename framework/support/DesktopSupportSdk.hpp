#pragma once
#include <memory>
#include <vector>

#include "framework/alert/IAlertView.hpp"
#include "framework/support/ISupportSdk.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Support {

// The desktop's development form: no support desk is reached; the help pages and conversations
// answer with a popup saying so.
class DesktopSupportSdk : public Engyn::Object, public ISupportSdk {
 public:
  static constexpr const char* OfflineMessage = "Support is not available offline";
  static constexpr const char* OkButton = "OK";

  // `alert` is the prototype each popup is cloned from; none shows nothing.
  explicit DesktopSupportSdk(std::shared_ptr<Alert::IAlertView> alert) : _alert(std::move(alert)) {}

  void install(const std::string&, const std::string&, const std::string&,
               const Attributes::AttrPtr<Attributes::AttrDic>&) override {}
  void login(const std::string&) override {}
  void setSDKLanguage(const std::string&) override {}
  void SetUnreadCountReceiver(UnreadCountReceiver) override {}
  void registerDelegates() override {}
  void registerDeviceToken(const std::string&) override {}
  void showFAQs(const Attributes::AttrPtr<Attributes::AttrDic>&) override { ShowOffline(); }
  void showSingleFAQ(const std::string&, const Attributes::AttrPtr<Attributes::AttrDic>&) override {
    ShowOffline();
  }
  void showConversation(const Attributes::AttrPtr<Attributes::AttrDic>&) override { ShowOffline(); }
  void handlePushNotification(const Attributes::AttrPtr<Attributes::AttrDic>&) override {}
  void requestUnreadMessagesCount(bool) override {}

 private:
  void ShowOffline();

  std::shared_ptr<Alert::IAlertView> _alert;
  // A popup answers only while someone holds it: each is kept until answered.
  std::shared_ptr<std::vector<std::shared_ptr<Alert::IAlertView>>> _shown =
      std::make_shared<std::vector<std::shared_ptr<Alert::IAlertView>>>();
};

}  // namespace Lanternfold::Support
