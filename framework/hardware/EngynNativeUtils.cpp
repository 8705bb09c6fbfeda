#include "framework/hardware/EngynNativeUtils.hpp"

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Hardware {

namespace {
void NotAvailable(const char* call) {
  Base::Log::w(std::string(EngynNativeUtils::ShareNotAvailable) + call);
}
}  // namespace

void EngynNativeUtils::OpenStore(const std::string& appId) {
  Engyn::App::Current().OpenURL(Utils::Format(StoreUrlFormat, appId));
}

void EngynNativeUtils::OpenStore() {
  OpenStore(_appInfo ? _appInfo->Id() : std::string());
}

void EngynNativeUtils::DisplayReviewDialog() {
  throw Engyn::NotImplementedError("The in-app review dialog is not implemented.");
}

void EngynNativeUtils::Share(const std::string&, const std::string&, float, float, const std::string&) {
  NotAvailable("Share");
}
void EngynNativeUtils::ShareByMail(const std::string&, const std::string&, const std::string&,
                                   const std::string&) {
  NotAvailable("ShareByMail");
}
void EngynNativeUtils::ShareBySMS(const std::string&, const std::string&, const std::string&) {
  NotAvailable("ShareBySMS");
}
bool EngynNativeUtils::ShareByWhatsapp(const std::string&) {
  NotAvailable("ShareByWhatsapp");
  return false;
}
bool EngynNativeUtils::ShareLinkByFBMessenger(const std::string&) {
  NotAvailable("ShareLinkByFBMessenger");
  return false;
}

}  // namespace Lanternfold::Hardware
