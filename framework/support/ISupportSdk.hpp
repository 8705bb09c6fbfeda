#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"

namespace Lanternfold::Support {

// Our own face of the support vendor's client: the calls the wrapper makes, in its terms. The
// unread count comes back later, as text, to the receiver the wrapper sets when it takes the
// instance.
class ISupportSdk {
 public:
  using UnreadCountReceiver = std::function<void(const std::string& count)>;

  virtual ~ISupportSdk() = default;
  virtual void install(const std::string& apiKey, const std::string& domainName, const std::string& appId,
                       const Attributes::AttrPtr<Attributes::AttrDic>& options) = 0;
  virtual void login(const std::string& identifier) = 0;
  virtual void setSDKLanguage(const std::string& language) = 0;
  virtual void SetUnreadCountReceiver(UnreadCountReceiver receiver) = 0;
  virtual void registerDelegates() = 0;
  virtual void registerDeviceToken(const std::string& token) = 0;
  virtual void showFAQs(const Attributes::AttrPtr<Attributes::AttrDic>& options) = 0;
  virtual void showSingleFAQ(const std::string& sectionId,
                             const Attributes::AttrPtr<Attributes::AttrDic>& options) = 0;
  virtual void showConversation(const Attributes::AttrPtr<Attributes::AttrDic>& options) = 0;
  virtual void handlePushNotification(const Attributes::AttrPtr<Attributes::AttrDic>& data) = 0;
  virtual void requestUnreadMessagesCount(bool remote) = 0;
};

// The vendor's getInstance(): none where the client is missing.
using SupportSdkFactory = std::function<std::shared_ptr<ISupportSdk>()>;

}  // namespace Lanternfold::Support
