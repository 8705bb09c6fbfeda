#pragma once
#include <functional>
#include <string>

#include "framework/marketing/AttributionTypes.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Marketing {

// Our own face of the attribution service's client: the calls the tracker makes, and the
// callback object through which the client hands back conversion data and invite links.
class IAttributionClient {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  virtual ~IAttributionClient() = default;
  virtual void setAppsFlyerKey(const std::string& key) = 0;
  virtual void setAppID(const std::string& appId) = 0;
  virtual void setAppInviteOneLinkID(const std::string& oneLinkId) = 0;
  virtual void setCustomerUserID(const std::string& userId) = 0;
  virtual void setIsDebug(bool debug) = 0;
  virtual void init(const std::string& key, const std::string& callbackObject) = 0;
  virtual void generateUserInviteLink(const OrderedTextMap& parameters, const std::string& callbackObject,
                                      const std::string& callbackMethod,
                                      const std::string& failureMethod) = 0;
  virtual void trackRichEvent(const std::string& eventName, const OrderedTextMap& values) = 0;
  // The object that lives across scene loads and receives the client's answers.
  virtual void CreateCallbackObject(const std::string& name, TextCallback onConversionData,
                                    TextCallback onInviteLink) = 0;
  virtual void DestroyCallbackObject(const std::string& name) = 0;
};

// Where no attribution client is linked: every call is dropped and nothing answers.
class EmptyAttributionClient : public Engyn::Object, public IAttributionClient {
 public:
  void setAppsFlyerKey(const std::string&) override {}
  void setAppID(const std::string&) override {}
  void setAppInviteOneLinkID(const std::string&) override {}
  void setCustomerUserID(const std::string&) override {}
  void setIsDebug(bool) override {}
  void init(const std::string&, const std::string&) override {}
  void generateUserInviteLink(const OrderedTextMap&, const std::string&, const std::string&,
                              const std::string&) override {}
  void trackRichEvent(const std::string&, const OrderedTextMap&) override {}
  void CreateCallbackObject(const std::string&, TextCallback, TextCallback) override {}
  void DestroyCallbackObject(const std::string&) override {}
};

}  // namespace Lanternfold::Marketing
