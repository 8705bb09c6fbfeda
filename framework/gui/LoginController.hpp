#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/base/Error.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/login/ILoginStatus.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::LoginButtons {

// An asset that signs in with the provider `T`, resolved anew on each use.
template <class T>
class LoginController : public Engyn::ScriptableObject {
  ENGYN_TYPE(LoginController, (Engyn::ScriptableObject))
 public:
  static constexpr const char* ErrorFormat = "{0} login error: {1}";

  std::shared_ptr<T> ThirdPartyLoginService() const { return Dependency::Services::Find<T>(); }

  virtual void Login() = 0;

  // The completion the derived controllers give their provider's login and logout.
  static void DefaultCallback(const std::optional<Base::Error>& err) {
    Base::Log::d(DefaultCallbackText(err));
  }
  static std::string DefaultCallbackText(const std::optional<Base::Error>& err) {
    return Utils::Format(ErrorFormat, Engyn::TypeOf<T>().Name(), err ? err->ToString() : std::string());
  }
};

// A controller that also signs out, and toggles for a button bound to SwitchConnection.
template <class T>
class LoginLogoutController : public LoginController<T> {
  ENGYN_TYPE(LoginLogoutController, (LoginController<T>))
 public:
  virtual void Logout() = 0;

  void SwitchConnection() {
    std::shared_ptr<T> service = this->ThirdPartyLoginService();
    if (!service) return;
    Login::ILoginStatus& status = *service;
    if (!status.IsAvailable() || status.IsConnecting()) return;
    if (status.IsConnected())
      Logout();
    else
      this->Login();
  }
};

}  // namespace Lanternfold::LoginButtons
