#include "framework/hardware/AndroidNativeUtils.hpp"

#include "framework/base/Format.hpp"
#include "framework/engine-extensions/AndroidContext.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/JavaBridge.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Hardware {

using Base::AndroidContext;
using Engyn::JavaArgs;
using Engyn::JavaBridge;

namespace {
bool OnAndroid() {
  return Engyn::App::Current().Platform() == Engyn::RuntimePlatform::Android;
}

// The launch intent of the package, or none; the package manager is released.
Engyn::JavaObject LaunchIntent(const std::shared_ptr<Engyn::IJavaBridge>& bridge, const std::string& appId) {
  JavaBridge::ObjectScope manager(bridge, AndroidContext::PackageManager());
  return JavaBridge::ObjectOf(
      bridge->CallMethod(manager.Get(), "getLaunchIntentForPackage", JavaArgs{appId}));
}

Engyn::JavaValue CallShare(const char* method, JavaArgs args) {
  auto bridge = JavaBridge::Current();
  JavaBridge::ClassScope share(AndroidNativeUtils::ShareUtilsFullClassName);
  return bridge->CallStatic(share.Get(), method, args);
}

bool BoolOf(const Engyn::JavaValue& value) {
  const bool* b = std::get_if<bool>(&value);
  return b && *b;
}
}  // namespace

bool AndroidNativeUtils::IsInstalled(const std::string& appId) {
  try {
    auto bridge = JavaBridge::Current();
    JavaBridge::ObjectScope intent(bridge, LaunchIntent(bridge, appId));
    return static_cast<bool>(intent.Get());
  } catch (const std::exception&) {
    return false;
  }
}

void AndroidNativeUtils::OpenApp(const std::string& appId) {
  try {
    auto bridge = JavaBridge::Current();
    JavaBridge::ObjectScope intent(bridge, LaunchIntent(bridge, appId));
    if (!intent.Get()) return;
    bridge->CallMethod(AndroidContext::CurrentActivity(), "startActivity", JavaArgs{intent.Get()});
  } catch (const std::exception&) {
  }
}

void AndroidNativeUtils::OpenStore(const std::string& appId) {
  Engyn::App::Current().OpenURL(Utils::Format(StoreUrlFormat, appId));
}

void AndroidNativeUtils::OpenStore() {
  OpenStore(_appInfo ? _appInfo->Id() : std::string());
}

void AndroidNativeUtils::DisplayReviewDialog() {
  throw Engyn::NotImplementedError("The in-app review dialog is not implemented.");
}

void AndroidNativeUtils::Share(const std::string& text, const std::string& imageUrl, float, float,
                               const std::string& caption) {
  if (!OnAndroid()) return;
  CallShare(FunctionShare, JavaArgs{caption, std::string(), text, imageUrl});
}

void AndroidNativeUtils::ShareByMail(const std::string& subject, const std::string& body,
                                     const std::string& imageUrl, const std::string& caption) {
  if (!OnAndroid()) return;
  CallShare("shareByMail", JavaArgs{caption, subject, body, imageUrl});
}

void AndroidNativeUtils::ShareBySMS(const std::string& subject, const std::string& body,
                                    const std::string& imageUrl) {
  if (!OnAndroid()) return;
  CallShare("shareBySMS", JavaArgs{subject, body, imageUrl});
}

bool AndroidNativeUtils::ShareByWhatsapp(const std::string& text) {
  if (!OnAndroid()) return false;
  return BoolOf(CallShare("shareByWhatsapp", JavaArgs{text}));
}

bool AndroidNativeUtils::ShareLinkByFBMessenger(const std::string& link) {
  if (!OnAndroid()) return false;
  return BoolOf(CallShare("sendFacebookMessengerWithLink", JavaArgs{link}));
}

}  // namespace Lanternfold::Hardware
