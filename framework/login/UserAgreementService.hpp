#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/login/IUserAgreementService.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::Hardware {
class IDeviceInfo;
}
namespace Lanternfold::Network {
class IHttpClient;
class HttpResponse;
}  // namespace Lanternfold::Network

namespace Lanternfold::Login {

class ILoginEndpoint;
class IUserService;

using ShowPopupDelegate = std::function<void(bool isPopupSkippable)>;

// Shows the agreement's popup at game load (players who are not new) or at the end of the main
// tutorial while the login data says it must be shown, and posts the accepted age.
class UserAgreementService : public Engyn::Object, public IUserAgreementService {
 public:
  static constexpr const char* kApiUri = "/legal/agreement";
  static constexpr const char* kApiParamAge = "age";
  static constexpr const char* kApiParamUserId = "user_id";
  static constexpr const char* kApiParamCountry = "country";
  static constexpr const char* kAttrKeyData = "legal_agreement";
  static constexpr const char* kAttrKeyDisplay = "display";
  static constexpr const char* kAttrKeySkippable = "skippable";

  UserAgreementService(std::shared_ptr<ILoginEndpoint> loginEndpoint,
                       std::shared_ptr<IUserService> userService,
                       std::shared_ptr<AppEvents::IAppEvents> appEvents,
                       std::shared_ptr<Network::IHttpClient> httpClient,
                       std::shared_ptr<Hardware::IDeviceInfo> deviceInfo);
  ~UserAgreementService() override;

  ShowPopupDelegate ShowPopupCallback;

  void LoadUserData(const Attributes::AttrPtr<Attributes::Attr>& data) override;
  // While a post is in flight a second call sends nothing: its callback gets the first's result.
  void AcceptUserAgreement(int age, std::function<void(bool)> callback) override;
  void ShowPopup();

  bool ShouldDisplayPopup() const { return _shouldDisplayPopup; }
  bool IsPopupSkippable() const { return _isPopupSkippable; }

 private:
  void OnGameLoaded();
  void OnMainTutorialFinished();
  void AddActions();
  void RemoveActions();
  // True only for a success status whose body is a JSON dictionary (then stored).
  bool OnAnswer(const std::shared_ptr<Network::HttpResponse>& response);

  std::shared_ptr<ILoginEndpoint> _loginEndpoint;
  std::shared_ptr<IUserService> _userService;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  AppEvents::AppEventsHook _loadedHook, _tutorialHook;
  std::shared_ptr<Network::IHttpClient> _httpClient;
  std::shared_ptr<Hardware::IDeviceInfo> _deviceInfo;
  bool _shouldDisplayPopup = false;
  bool _isPopupSkippable = false;
  bool _inFlight = false;
  std::vector<std::function<void(bool)>> _waiting;
  Liveness _life;
};

}  // namespace Lanternfold::Login
