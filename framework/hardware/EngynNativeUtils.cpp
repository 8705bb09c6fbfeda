/*
 * Opens store pages by URL and turns share requests into log lines. Upgrade and review requests
 * reach the same page through the overload without arguments, which takes the id from the app
 * info.
 */
#include "framework/hardware/EngynNativeUtils.hpp"

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Hardware {

namespace {
// The desktop has no share sheet: what would have been shared is logged instead.
void NotAvailable(const char* call, const std::string& text) {
  Base::Log::w(std::string(EngynNativeUtils::ShareNotAvailable) + call + ": " + text);
}
}  // namespace

void EngynNativeUtils::OpenStore(const std::string& appId) {
  Engyn::App::Current().OpenURL(Utils::Format(StoreUrlFormat, appId));
}

void EngynNativeUtils::OpenStore() {
  // Without app info the id is empty, and the URL is still handed to the engine, ending in "id=".
  OpenStore(_appInfo ? _appInfo->Id() : std::string());
}

void EngynNativeUtils::DisplayReviewDialog() {
  // SupportsReviewDialog() answers false here, so a caller that asks it first does not reach this
  // throw.
  throw Engyn::NotImplementedError("The in-app review dialog is not implemented.");
}

void EngynNativeUtils::Share(const std::string& text, const std::string&, float, float, const std::string&) {
  NotAvailable("Share", text);
}
void EngynNativeUtils::ShareByMail(const std::string& subject, const std::string& body, const std::string&,
                                   const std::string&) {
  // Subject and body go into one log entry, split by a newline; the image and caption are dropped.
  NotAvailable("ShareByMail", subject + "\n" + body);
}
void EngynNativeUtils::ShareBySMS(const std::string& subject, const std::string& body, const std::string&) {
  NotAvailable("ShareBySMS", subject + "\n" + body);
}
bool EngynNativeUtils::ShareByWhatsapp(const std::string& text) {
  NotAvailable("ShareByWhatsapp", text);
  return false;
}
bool EngynNativeUtils::ShareLinkByFBMessenger(const std::string& link) {
  NotAvailable("ShareLinkByFBMessenger", link);
  return false;
}

}  // namespace Lanternfold::Hardware
