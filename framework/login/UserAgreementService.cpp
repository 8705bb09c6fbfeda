#include "framework/login/UserAgreementService.hpp"

#include <exception>
#include <string>
#include <utility>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/login/LocalUser.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/IUserService.hpp"

namespace Lanternfold::Login {

namespace {

bool ReadBool(const Attributes::AttrPtr<Attributes::AttrDic>& dic, const char* key) {
  if (!dic) return false;
  auto value = dic->GetValue(key);
  return value && value->ToBool();
}
}  // namespace

UserAgreementService::UserAgreementService(std::shared_ptr<ILoginEndpoint> loginEndpoint,
                                           std::shared_ptr<IUserService> userService,
                                           std::shared_ptr<AppEvents::IAppEvents> appEvents,
                                           std::shared_ptr<Network::IHttpClient> httpClient,
                                           std::shared_ptr<Hardware::IDeviceInfo> deviceInfo)
    : _loginEndpoint(std::move(loginEndpoint)),
      _userService(std::move(userService)),
      _appEvents(std::move(appEvents)),
      _httpClient(std::move(httpClient)),
      _deviceInfo(std::move(deviceInfo)) {}

UserAgreementService::~UserAgreementService() {
  RemoveActions();
}

void UserAgreementService::LoadUserData(const Attributes::AttrPtr<Attributes::Attr>& data) {
  if (!data || !data->IsDic()) return;
  Attributes::AttrPtr<Attributes::AttrDic> agreement;
  if (auto node = data->AsDic()->Get(kAttrKeyData); node && node->IsDic()) agreement = node->AsDic();
  _shouldDisplayPopup = ReadBool(agreement, kAttrKeyDisplay);
  _isPopupSkippable = ReadBool(agreement, kAttrKeySkippable);
  RemoveActions();
  if (_shouldDisplayPopup) AddActions();
}

void UserAgreementService::AddActions() {
  using AppEvents::IAppEvents;
  _loadedHook = AppEvents::AppEventsHook(_appEvents, &IAppEvents::GameWasLoaded, 0, _life.Guard(),
                                         [this] { OnGameLoaded(); });
  _tutorialHook = AppEvents::AppEventsHook(_appEvents, &IAppEvents::MainTutorialFinished, 0, _life.Guard(),
                                           [this] { OnMainTutorialFinished(); });
}

void UserAgreementService::RemoveActions() {
  _loadedHook.Reset();
  _tutorialHook.Reset();
}

void UserAgreementService::OnGameLoaded() {
  // A new player sees it when the main tutorial ends.
  auto user = _userService ? _userService->User() : nullptr;
  if (user && user->IsNewUser) return;
  ShowPopup();
}

void UserAgreementService::OnMainTutorialFinished() {
  ShowPopup();
}

void UserAgreementService::ShowPopup() {
  if (ShowPopupCallback) ShowPopupCallback(_isPopupSkippable);
}

void UserAgreementService::AcceptUserAgreement(int age, std::function<void(bool)> callback) {
  if (callback) _waiting.push_back(std::move(callback));
  if (_inFlight) return;
  if (!_loginEndpoint || !_httpClient) {
    for (auto& cb : std::exchange(_waiting, {})) cb(false);
    return;
  }
  auto request = std::make_shared<Network::HttpRequest>();
  request->SetMethod(Network::HttpRequest::MethodType::POST);
  _loginEndpoint->SetupHttpRequest(*request, kApiUri);
  request->AddParam(kApiParamAge, std::to_string(age));
  request->AddParam(kApiParamUserId, std::to_string(_userService ? _userService->UserId() : 0));
  std::shared_ptr<Hardware::IAppInfo> appInfo = _deviceInfo ? _deviceInfo->AppInfo() : nullptr;
  request->AddParam(kApiParamCountry, appInfo ? appInfo->Country() : std::string());
  _inFlight = true;
  LifeGuard alive = _life.Guard();
  (void)_httpClient->Send(request, [this, alive](const std::shared_ptr<Network::HttpResponse>& response) {
    if (!alive.Alive()) return;
    _inFlight = false;
    const bool accepted = OnAnswer(response);
    for (auto& cb : std::exchange(_waiting, {})) cb(accepted);
  });
}

bool UserAgreementService::OnAnswer(const std::shared_ptr<Network::HttpResponse>& response) {
  if (!response || response->HasError()) return false;
  Attributes::AttrPtr<Attributes::Attr> parsed;
  try {
    const auto& body = response->Body();
    if (body && !body->empty()) parsed = Attributes::JsonAttrParser().Parse(*body);
  } catch (const std::exception&) {
    parsed = nullptr;
  }
  // An answer that is not a dictionary settles nothing: the agreement stays required.
  if (!parsed || !parsed->IsDic()) {
    Base::Log::w("The legal agreement's answer is not a JSON dictionary; it stays required.");
    return false;
  }
  if (auto user = _userService ? _userService->User() : nullptr) user->SetGDPRDataDic(parsed->AsDic());
  _shouldDisplayPopup = false;
  RemoveActions();
  return true;
}

}  // namespace Lanternfold::Login
