#pragma once
#include <string>
#include <vector>

#include "framework/support/ISupportSdk.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Support {

// For tests: every call recorded as a line ("login:<id>", "showFAQs", ...), with the option maps
// as their text; install can be made to throw; the test answers unread counts as text.
class RecordingSupportSdk : public Engyn::Object, public ISupportSdk {
 public:
  std::vector<std::string> Calls;
  // The options of the last install and of the last show call, as text.
  std::string InstallOptions;
  std::string ShowOptions;
  bool ThrowOnInstall = false;

  // Answers a refresh as the client would, later.
  void AnswerUnreadCount(const std::string& text) {
    if (_receiver) _receiver(text);
  }

  void install(const std::string& apiKey, const std::string& domainName, const std::string& appId,
               const Attributes::AttrPtr<Attributes::AttrDic>& options) override {
    Calls.push_back("install:" + apiKey + "," + domainName + "," + appId);
    if (ThrowOnInstall) throw Engyn::InvalidOperationError("install failed");
    InstallOptions = options->ToString();
  }
  void login(const std::string& identifier) override { Calls.push_back("login:" + identifier); }
  void setSDKLanguage(const std::string& language) override { Calls.push_back("setSDKLanguage:" + language); }
  void SetUnreadCountReceiver(UnreadCountReceiver receiver) override { _receiver = std::move(receiver); }
  void registerDelegates() override { Calls.push_back("registerDelegates"); }
  void registerDeviceToken(const std::string& token) override {
    Calls.push_back("registerDeviceToken:" + token);
  }
  void showFAQs(const Attributes::AttrPtr<Attributes::AttrDic>& options) override {
    Calls.push_back("showFAQs");
    ShowOptions = options->ToString();
  }
  void showSingleFAQ(const std::string& sectionId,
                     const Attributes::AttrPtr<Attributes::AttrDic>& options) override {
    Calls.push_back("showSingleFAQ:" + sectionId);
    ShowOptions = options->ToString();
  }
  void showConversation(const Attributes::AttrPtr<Attributes::AttrDic>& options) override {
    Calls.push_back("showConversation");
    ShowOptions = options->ToString();
  }
  void handlePushNotification(const Attributes::AttrPtr<Attributes::AttrDic>& data) override {
    Calls.push_back("handlePushNotification:" + (data ? data->ToString() : std::string()));
  }
  void requestUnreadMessagesCount(bool remote) override {
    Calls.push_back(remote ? "requestUnreadMessagesCount:1" : "requestUnreadMessagesCount:0");
  }

 private:
  UnreadCountReceiver _receiver;
};

}  // namespace Lanternfold::Support
