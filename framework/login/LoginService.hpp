#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/Attr.hpp"
#include "framework/attributes/IStreamReader.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/login/ILoginErrorPreprocessor.hpp"
#include "framework/login/ILoginService.hpp"
#include "framework/login/UserService.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IBackendEnvironment.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Login {

// What the installer builds the login service from.
struct LoginServiceConfig {
  std::optional<std::string> BaseUrl;
  int32_t SecurityTokenErrors = 5;  // re-logins after an invalid-token answer
  int32_t ConnectivityErrors = 0;   // re-tries after a recoverable failure
};

// Opens the player's session with the back end ("user/login") and prepares every later back-end
// request. The answer is read once as a token stream: the game data goes to its handlers as a
// stream, never as a whole-body tree.
class LoginService : public Engyn::Object, public ILoginService, public Engyn::IDisposable {
 public:
  using LoginConfig = LoginServiceConfig;

  static constexpr float DefaultTimeout = 120;
  static constexpr float DefaultActivityTimeout = 15;
  static constexpr const char* DefaultBaseUrl = "http://127.0.0.1/";
  static constexpr const char* LoginUri = "user/login";
  static constexpr const char* EventNameLoading = "game.loading";
  static constexpr const char* EventNameLogin = "game.login";
  static constexpr const char* AttrKeyLoginData = "login_data";
  static constexpr const char* AttrKeyGameData = "game_data";
  static constexpr const char* AttrKeyGenericData = "generic_data";
  static constexpr const char* SessionIdParam = "session_id";
  static constexpr const char* SecurityTokenParam = "security_token";
  static constexpr const char* LoadExternalSourceHost = "load-external-user";
  static constexpr const char* SourceParamEnvironment = "envurl";
  static constexpr const char* SourceParamPrivilegeToken = "privilegedToken";
  static constexpr const char* SourceParamUserId = "userId";
  // The answer is outside input: a longer decoded body fails as a connection error, unread.
  static constexpr size_t MaxAnswerBytes = 16u * 1024u * 1024u;

  static constexpr const char* MaxRetriesText = "Max amount of login retries reached.";
  static constexpr const char* ConnectionText = "There was an error with the connection.";
  static constexpr const char* EmptyResponseText = "Empty login response";
  static constexpr const char* NoPropertyNameText = "Trying to parse object without property name.";
  static constexpr const char* NotSupportedText = "Not supported";
  static constexpr const char* InvalidBaseUrlText = "Invalid base Url.";

  static void DescribeDependencies(Dependency::InjectionDescriptor<LoginService>& d) {
    d.Field(&LoginService::HttpClient, Dependency::RequiredDependency());
    d.Field(&LoginService::Users, Dependency::RequiredDependency());
    d.Field(&LoginService::SessionWatcher, Dependency::RequiredDependency());
    d.Field(&LoginService::AppEvents, Dependency::OptionalDependency());
    d.Property(&LoginService::ErrorsManager, &LoginService::SetErrorsManager,
               Dependency::RequiredDependency());
    d.Field(&LoginService::EventTracker, Dependency::OptionalDependency());
    d.Field(&LoginService::ErrorPreprocessor, Dependency::OptionalDependency());
    d.Field(&LoginService::DeviceInfo, Dependency::OptionalDependency());
    d.Field(&LoginService::BackendEnvironment, Dependency::OptionalDependency());
  }

  explicit LoginService(LoginConfig config = {});
  ~LoginService() override;

  // Collaborators; the container fills them.
  std::shared_ptr<Network::IHttpClient> HttpClient;
  std::shared_ptr<UserService> Users;
  std::shared_ptr<Connectivity::ISessionWatcher> SessionWatcher;
  std::shared_ptr<AppEvents::IAppEvents> AppEvents;
  std::shared_ptr<ServerSync::IEventTracker> EventTracker;
  std::shared_ptr<ILoginErrorPreprocessor> ErrorPreprocessor;
  std::shared_ptr<Hardware::IDeviceInfo> DeviceInfo;
  std::shared_ptr<Network::IBackendEnvironment> BackendEnvironment;
  // Told to stop writing the state when the launch link shows another player (weak: the queue
  // holds the login as its endpoint).
  std::weak_ptr<ServerSync::ICommandQueue> CommandQueue;
  // The game's current language for "client_language"; the localisation sits above this folder.
  std::function<std::optional<std::string>()> ClientLanguage;

  const std::shared_ptr<LoginErrorsManager>& ErrorsManager() const { return _errorsManager; }
  // Moves this service's handler of the manager's login errors to the new manager.
  void SetErrorsManager(std::shared_ptr<LoginErrorsManager> manager);

  float Timeout = DefaultTimeout;
  float ActivityTimeout = DefaultActivityTimeout;

  // ILoginEndpoint. A scheme-less text gains "https://"; a release build takes plain http only
  // for a loopback host (anything else is logged and leaves no base URL).
  const std::optional<std::string>& BaseUrl() const override { return _baseUrl; }
  void SetBaseUrl(std::optional<std::string> url) override;
  void SetupHttpRequest(Network::HttpRequest& req, const std::string& uri) override {
    SetupHttpRequest(req, uri, false);
  }
  void SetupHttpRequest(Network::HttpRequest& req, const std::string& uri, bool useSecurityToken);
  // Base URL, user id, device id ("0" without device facts), then `path`; the ids are
  // percent-encoded. None when the result is not absolute.
  std::optional<std::string> GetUrl(const std::string& path);

  std::shared_ptr<const GenericData> Data() const override { return _data; }
  NewGameDataStreamEvent& NewGameDataStream() override { return _newGameDataStream; }
  Engyn::Event<const Attributes::AttrPtr<Attributes::Attr>&>& NewGenericData() { return _newGenericData; }
  LoginErrorEvent& ErrorEvent() override { return _errorEvent; }
  Engyn::Event<>& NewLocalUser() { return _newLocalUser; }
  std::function<void(const Attributes::AttrPtr<Attributes::Attr>&)> OnLoadUserData;

  void Login(Base::ErrorDelegate cbk) override;

  bool IsLogged();
  bool FakeEnvironment() const { return !_baseUrl; }
  bool CheckFakeEnvironment(const Base::ErrorDelegate& cbk) const;
  void SetLinkState(int32_t linkChangeCode, bool linkChange);
  // Release rules for the base URL and the launch link; the build's own by default.
  void SetDebugBuild(bool debug) { _debugBuild = debug; }
  void Dispose() override;

  // Reads a login answer body; the error type is set for a failure. Public for the fuzzer.
  std::optional<Base::Error> ReadNewLocalUser(Attributes::IStreamReader& reader, ErrorType& type);

 private:
  std::shared_ptr<Network::HttpRequest> CreateLoginRequest();
  void DoLogin(Base::ErrorDelegate cbk, int32_t lastErrCode);
  void OnLogin(const std::shared_ptr<Network::HttpResponse>& resp, Base::ErrorDelegate cbk);
  void DoLocalLogin(const Base::ErrorDelegate& cbk);
  void OnLoginRetriesError(ErrorType type, Base::Error err, const Base::ErrorDelegate& cbk);
  void OnLoginEnd(const std::optional<Base::Error>& err, const Base::ErrorDelegate& cbk);
  std::optional<Base::Error> HandleResponseErrors(Network::HttpResponse& resp, ErrorType defaultType);
  std::optional<Base::Error> OnNewLocalUser(Network::HttpResponse& resp);
  void TryLoadGenericDataFromResponse(Network::HttpResponse& resp);
  void LoadGenericData(Attributes::IStreamReader& reader);
  void LoadGenericData(const Attributes::AttrPtr<Attributes::Attr>& data);
  GameDataParseResult RaiseGameData(Attributes::IStreamReader& reader);
  void SetAppSource();
  void TrackLogin(Network::HttpResponse& resp);
  void RaiseErrorEvent(ErrorType type, const Base::Error& err,
                       const Attributes::AttrPtr<Attributes::Attr>& data);

  LoginConfig _loginConfig;
  std::optional<std::string> _baseUrl;
  int32_t _availableSecurityTokenErrorRetries = 0;
  int32_t _availableConnectivityErrorRetries = 0;
  bool _linkChange = false;
  int32_t _linkChangeCode = 0;
  bool _debugBuild;
  std::shared_ptr<Network::IHttpConnection> _loginConnection;
  std::shared_ptr<GenericData> _data;
  std::shared_ptr<LoginErrorsManager> _errorsManager;
  LoginErrorEvent::Handler _errorHandler;
  NewGameDataStreamEvent _newGameDataStream;
  Engyn::Event<const Attributes::AttrPtr<Attributes::Attr>&> _newGenericData;
  LoginErrorEvent _errorEvent;
  Engyn::Event<> _newLocalUser;
  Liveness _life;
};

}  // namespace Lanternfold::Login
