/*
 * Stands in for the attribution service in tests by turning calls into text lines. A test drives a
 * tracker, compares Calls with the expected lines and plays the service's part by calling the
 * stored callbacks. Those callbacks are there only between CreateCallbackObject and
 * DestroyCallbackObject.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/marketing/IAttributionClient.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Marketing {

// For tests: every call recorded as a line ("setAppID:<id>", "init:<key>,<object>", ...), the
// invite parameters kept; the test answers through the callback object.
class RecordingAttributionClient : public Engyn::Object, public IAttributionClient {
 public:
  // Lines are in call order, so comparing the whole vector checks the order too; tests clear it to
  // look at one stage.
  std::vector<std::string> Calls;
  // One entry per generateUserInviteLink call, since the line in Calls leaves the parameters out.
  std::vector<OrderedTextMap> LinkParameters;
  // Set by CreateCallbackObject; a test calls it with JSON as the service would.
  TextCallback ConversionCallback;
  TextCallback InviteLinkCallback;

  void setAppsFlyerKey(const std::string& key) override { Calls.push_back("setAppsFlyerKey:" + key); }
  void setAppID(const std::string& appId) override { Calls.push_back("setAppID:" + appId); }
  void setAppInviteOneLinkID(const std::string& id) override {
    Calls.push_back("setAppInviteOneLinkID:" + id);
  }
  void setCustomerUserID(const std::string& userId) override {
    Calls.push_back("setCustomerUserID:" + userId);
  }
  void setIsDebug(bool debug) override { Calls.push_back(debug ? "setIsDebug:1" : "setIsDebug:0"); }
  void init(const std::string& key, const std::string& callbackObject) override {
    Calls.push_back("init:" + key + "," + callbackObject);
  }
  void generateUserInviteLink(const OrderedTextMap& parameters, const std::string& callbackObject,
                              const std::string& callbackMethod, const std::string& failureMethod) override {
    Calls.push_back("generateUserInviteLink:" + callbackObject + "," + callbackMethod + "," + failureMethod);
    LinkParameters.push_back(parameters);
  }
  void trackRichEvent(const std::string& eventName, const OrderedTextMap& values) override {
    // Records only the number of values: an event without values reads
    // "trackRichEvent:af_invite,0".
    Calls.push_back("trackRichEvent:" + eventName + "," + std::to_string(values.size()));
  }
  void CreateCallbackObject(const std::string& name, TextCallback onConversionData,
                            TextCallback onInviteLink) override {
    Calls.push_back("CreateCallbackObject:" + name);
    // Replaces the callbacks of an earlier call, whatever name that one had.
    ConversionCallback = std::move(onConversionData);
    InviteLinkCallback = std::move(onInviteLink);
  }
  void DestroyCallbackObject(const std::string& name) override {
    Calls.push_back("DestroyCallbackObject:" + name);
    // Drops the tracker's callbacks, and with them whatever they captured.
    ConversionCallback = nullptr;
    InviteLinkCallback = nullptr;
  }
};

}  // namespace Lanternfold::Marketing
