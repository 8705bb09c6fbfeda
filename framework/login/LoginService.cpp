#include "framework/login/LoginService.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <utility>

#include "framework/app-events/AppSource.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/EmptyStreamReader.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/attributes/JsonStreamReader.hpp"
#include "framework/attributes/StreamReaderExtensions.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/hardware/IMemoryInfo.hpp"
#include "framework/hardware/IStorageInfo.hpp"
#include "framework/login/GameDataParseErrors.hpp"
#include "framework/login/LoginResponse.hpp"
#include "framework/network/IBackendEnvironment.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Login {

using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::IStreamReader;
using Attributes::MakeAttr;
using Attributes::StreamReaderExtensions;
using Attributes::StreamToken;
using Base::Error;
using Base::Log;
using Network::HttpRequest;
using Network::HttpResponse;

namespace {

constexpr const char* Tag = "Login";

// A user id or a device id as one path segment.
std::string EscapeSegment(std::string_view text) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(Hex[c >> 4]);
      out.push_back(Hex[c & 15]);
    }
  }
  return out;
}

std::string Shortest(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Scheme and host of an absolute URL, lower-cased scheme; empty parts when they are missing.
std::pair<std::string, std::string> SchemeAndHost(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return {};
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string_view rest = url.substr(colon + 1);
  if (!rest.starts_with("//")) return {scheme, {}};
  rest.remove_prefix(2);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (size_t at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  std::string host;
  if (rest.starts_with("[")) {
    host = std::string(rest.substr(0, rest.find(']') + 1));
  } else {
    host = std::string(rest.substr(0, rest.find(':')));
  }
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return {scheme, host};
}

bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  return host.starts_with("127.") &&
         std::all_of(host.begin(), host.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// "host:port/path" parses as a scheme of its own: only a text with "://" counts as having one.
bool HasScheme(const std::string& url) {
  return HttpRequest::IsAbsoluteUrl(url) && url.find("://") != std::string::npos;
}

// Only the tokens of the value it starts on: a handler cannot read past the value, and what it
// leaves unread is skipped so the answer's next key is read from the right place.
class ValueReader final : public IStreamReader {
 public:
  explicit ValueReader(IStreamReader& inner) : _inner(inner) {
    const StreamToken t = inner.Token();
    _depth = (t == StreamToken::ObjectStart || t == StreamToken::ArrayStart) ? 1 : 0;
  }
  StreamToken Token() const override { return _past ? StreamToken::None : _inner.Token(); }
  bool Read() override {
    if (_past) return false;
    if (_depth == 0 || !_inner.Read()) {
      _past = true;
      return false;
    }
    const StreamToken t = _inner.Token();
    if (t == StreamToken::ObjectStart || t == StreamToken::ArrayStart) ++_depth;
    if (t == StreamToken::ObjectEnd || t == StreamToken::ArrayEnd) --_depth;
    return true;
  }
  const Attributes::AttrObject& Value() const override { return _past ? _none : _inner.Value(); }
  // Reads to the value's last token; true when anything was left.
  bool Finish() {
    bool skipped = false;
    while (_depth > 0 && !_past) {
      skipped = true;
      Read();
    }
    return skipped;
  }

 private:
  IStreamReader& _inner;
  int _depth = 0;
  bool _past = false;
  Attributes::AttrObject _none;
};

}  // namespace

LoginService::LoginService(LoginConfig config)
    : _loginConfig(std::move(config)), _debugBuild(Engyn::Debug::IsDebugBuild()) {
  _availableSecurityTokenErrorRetries = _loginConfig.SecurityTokenErrors;
  _availableConnectivityErrorRetries = _loginConfig.ConnectivityErrors;
  _errorHandler = LoginErrorEvent::Handler::Keyed(
      this, "LoginService.RaiseErrorEvent",
      [this](ErrorType type, const Error& err, const AttrPtr<Attributes::Attr>& data) {
        RaiseErrorEvent(type, err, data);
      });
  SetBaseUrl(_loginConfig.BaseUrl);
}

LoginService::~LoginService() {
  if (_errorsManager) _errorsManager->LoginError() -= _errorHandler;
  if (_loginConnection) _loginConnection->Release();
}

void LoginService::SetErrorsManager(std::shared_ptr<LoginErrorsManager> manager) {
  if (_errorsManager) _errorsManager->LoginError() -= _errorHandler;
  _errorsManager = std::move(manager);
  if (_errorsManager) _errorsManager->LoginError() += _errorHandler;
}

void LoginService::RaiseErrorEvent(ErrorType type, const Error& err, const AttrPtr<Attributes::Attr>& data) {
  _errorEvent.Raise(type, err, data);
}

void LoginService::SetBaseUrl(std::optional<std::string> url) {
  if (!url) {
    _baseUrl.reset();
    return;
  }
  std::string text = std::move(*url);
  if (text.empty() || text.back() != '/') text.push_back('/');
  if (!HasScheme(text)) {
    // A scheme-less address is taken as a secure one.
    text = "https://" + text;
    if (!HasScheme(text)) throw Engyn::InvalidOperationError(InvalidBaseUrlText);
  }
  auto [scheme, host] = SchemeAndHost(text);
  if (scheme == "http" && !IsLoopbackHost(host)) {
    if (!_debugBuild) {
      Log::e(Tag, "a plain-http back end is refused outside this machine; no back end is used");
      _baseUrl.reset();
      return;
    }
    Log::w(Tag, "the back end is reached over plain http");
  }
  _baseUrl = std::move(text);
}

std::optional<std::string> LoginService::GetUrl(const std::string& path) {
  std::string url = _baseUrl && !_baseUrl->empty() ? *_baseUrl : std::string(DefaultBaseUrl);
  url += EscapeSegment(std::to_string(Users ? Users->UserId() : 0));
  url += '/';
  url += DeviceInfo ? EscapeSegment(DeviceInfo->Uid()) : std::string("0");
  url += '/';
  const size_t start = path.find_first_not_of('/');
  if (start != std::string::npos) url += path.substr(start);
  if (!HttpRequest::IsAbsoluteUrl(url)) return std::nullopt;
  return url;
}

void LoginService::SetupHttpRequest(HttpRequest& req, const std::string& uri, bool useSecurityToken) {
  if (req.Timeout() == 0) req.SetTimeout(Timeout);
  if (req.ActivityTimeout() == 0) req.SetActivityTimeout(ActivityTimeout);
  req.SetMethod(HttpRequest::MethodType::POST);
  req.SetUrl(GetUrl(uri).value_or(std::string()));
  if (Users) {
    if (auto session = Users->SessionId(); session && !session->empty())
      req.AddQueryParam(SessionIdParam, *session);
    if (useSecurityToken && !req.HasParam(SecurityTokenParam)) {
      const std::string token = Users->SecurityToken();
      if (!token.empty()) req.AddParam(SecurityTokenParam, token);
    }
  }
}

std::shared_ptr<HttpRequest> LoginService::CreateLoginRequest() {
  auto req = std::make_shared<HttpRequest>();
  req->SetMethod(HttpRequest::MethodType::POST);
  req->SetUrl(GetUrl(LoginUri).value_or(std::string()));
  if (!req->HasHeader(HttpRequest::AcceptHeader))
    req->AddHeader(HttpRequest::AcceptHeader, HttpRequest::ContentTypeJson);
  req->SetAcceptCompressed(true);
  if (req->Timeout() == 0) req->SetTimeout(Timeout);
  if (req->ActivityTimeout() == 0) req->SetActivityTimeout(ActivityTimeout);

  auto add = [&req](std::string_view key, const std::string& value) {
    if (!req->HasParam(key)) req->AddParam(key, value);
  };
  const std::string token = Users ? Users->SecurityToken() : std::string();
  if (!token.empty()) add(SecurityTokenParam, token);
  add("ts", std::to_string(Utils::TimeUtils::GetTimestamp(Utils::DateTime::UtcNow())));
  if (DeviceInfo) {
    auto& d = *DeviceInfo;
    auto app = d.AppInfo();
    auto memory = d.MemoryInfo();
    auto storage = d.StorageInfo();
    add("device_model", d.String());
    add("client_version", app ? app->ShortVersion() : std::string());
    add("platform", d.Platform());
    if (ClientLanguage) {
      if (auto language = ClientLanguage()) add("client_language", *language);
    }
    add("device_language", app ? app->Language() : std::string());
    add("client_build", app ? app->Version() : std::string());
    add("client_appid", app ? app->Id() : std::string());
    add("device_os", d.PlatformVersion());
    add("device_adid", d.AdvertisingId());
    add("device_adid_enabled", d.AdvertisingIdEnabled() ? "1" : "0");
    add("device_rooted", d.Rooted() ? "1" : "0");
    if (Users && Users->PrivilegeToken() && !Users->PrivilegeToken()->empty())
      add("privileged_session_token", *Users->PrivilegeToken());
    add("device_total_memory", std::to_string(memory ? memory->TotalMemory() : 0));
    add("device_used_memory", std::to_string(memory ? memory->UsedMemory() : 0));
    add("device_total_storage", std::to_string(storage ? storage->TotalStorage() : 0));
    add("device_used_storage", std::to_string(storage ? storage->UsedStorage() : 0));
    add("device_max_texture_size", std::to_string(d.MaxTextureSize()));
    const auto size = d.ScreenSize();
    add("device_screen_width", Shortest(size.x));
    add("device_screen_height", Shortest(size.y));
    add("device_screen_dpi", Shortest(d.ScreenDpi()));
    add("device_cpu_cores", std::to_string(d.CpuCores()));
    add("device_cpu_freq", std::to_string(d.CpuFreq()));
    add("device_cpu_model", d.CpuModel());
    add("device_opengl_vendor", d.OpenglVendor());
    add("device_opengl_renderer", d.OpenglRenderer());
    add("device_opengl_shading", std::to_string(d.OpenglShadingVersion()));
    add("device_opengl_version", d.OpenglVersion());
    add("device_opengl_memory", std::to_string(d.OpenglMemorySize()));
  }
  add("link_change", _linkChange ? "1" : "0");
  add("link_change_code", std::to_string(_linkChangeCode));
  return req;
}

void LoginService::Login(Base::ErrorDelegate cbk) {
  if (EventTracker) EventTracker->TrackEvent(EventNameLoading, MakeAttr<AttrDic>(), nullptr);
  if (ErrorPreprocessor) ErrorPreprocessor->Reset();
  DoLogin(std::move(cbk), 0);
}

void LoginService::DoLogin(Base::ErrorDelegate cbk, int32_t lastErrCode) {
  SetAppSource();
  if (_availableSecurityTokenErrorRetries < 0) {
    OnLoginRetriesError(ErrorType::LoginMaxRetries, Error(lastErrCode, MaxRetriesText), cbk);
    return;
  }
  if (_availableConnectivityErrorRetries < 0) {
    OnLoginRetriesError(ErrorType::Connection, Error(lastErrCode, ConnectionText), cbk);
    return;
  }
  if (!_baseUrl || _baseUrl->empty()) {
    DoLocalLogin(cbk);
    return;
  }
  auto req = CreateLoginRequest();
  if (_loginConnection) {
    auto pending = std::move(_loginConnection);
    pending->Release();
    pending->Cancel();
  }
  // The answer may come before Send returns; its connection is then not kept.
  auto answered = std::make_shared<bool>(false);
  LifeGuard alive = _life.Guard();
  auto connection =
      HttpClient->Send(req, [this, alive, answered, cbk](const std::shared_ptr<HttpResponse>& resp) {
        if (!alive.Alive()) return;
        *answered = true;
        OnLogin(resp, cbk);
      });
  if (!*answered) _loginConnection = std::move(connection);
}

void LoginService::OnLogin(const std::shared_ptr<HttpResponse>& answer, Base::ErrorDelegate cbk) {
  _loginConnection.reset();
  auto resp = answer ? answer : std::make_shared<HttpResponse>(0);
  const int32_t status = resp->StatusCode();
  const auto& body = resp->Body();
  if (body && body->size() > MaxAnswerBytes) {
    Log::e(Tag, Utils::Format("login answer of {0} bytes refused", body->size()));
    OnLoginRetriesError(ErrorType::Connection, Error(status, ConnectionText), cbk);
    return;
  }
  if (status == LoginResponse::InvalidSecurityTokenError && !Users->UserHasRegistered()) {
    // Never registered: the id is someone else's; try again as a new player.
    Users->ClearStoredUser();
    --_availableSecurityTokenErrorRetries;
    DoLogin(std::move(cbk), resp->ErrorCode());
    return;
  }
  if (!resp->HasRecoverableError() || status == LoginResponse::MaintenanceMode) {
    _data.reset();
    auto err = HandleResponseErrors(*resp, ErrorType::Login);
    if (Error::IsNullOrEmpty(err)) {
      if (SessionWatcher && SessionWatcher->Session() == Connectivity::SessionMode::Offline) {
        DoLocalLogin(cbk);
        return;
      }
      err = OnNewLocalUser(*resp);
    }
    if (Error::IsNullOrEmpty(err)) TrackLogin(*resp);
    OnLoginEnd(err, cbk);
    return;
  }
  --_availableConnectivityErrorRetries;
  DoLogin(std::move(cbk), resp->ErrorCode());
}

std::optional<Error> LoginService::HandleResponseErrors(HttpResponse& resp, ErrorType defaultType) {
  ErrorType type = defaultType;
  std::optional<Error> err;
  switch (resp.StatusCode()) {
    case LoginResponse::ForceUpgradeError:
      type = ErrorType::Upgrade;
      err = Error("The game needs to be upgraded.");
      TryLoadGenericDataFromResponse(resp);
      break;
    case LoginResponse::RootedDeviceError:
      type = ErrorType::Rooted;
      err = Error("The device has been rooted.");
      TryLoadGenericDataFromResponse(resp);
      break;
    case LoginResponse::InvalidSecurityTokenError:
      type = ErrorType::InvalidSecurityToken;
      err = Error("The user cannot be recovered.");
      break;
    case LoginResponse::InvalidSessionError:
      type = ErrorType::InvalidSession;
      err = Error("Session is invalid.");
      break;
    case LoginResponse::InvalidPrivilegeTokenError:
      type = ErrorType::InvalidPrivilegeToken;
      err = Error("Privilege token is invalid.");
      Users->SetPrivilegeToken(std::nullopt);
      Users->SetImpersonatedUserId(0);
      break;
    case LoginResponse::MaintenanceMode:
      type = ErrorType::MaintenanceMode;
      err = Error("Game is under maintenance.");
      TryLoadGenericDataFromResponse(resp);
      break;
    default:
      if (auto e = LoginResponse::GetResponseError(resp); e.HasError()) err = e;
      break;
  }
  if (ErrorPreprocessor) ErrorPreprocessor->ProcessError(type, err);
  if (!Error::IsNullOrEmpty(err) && _errorsManager) _errorsManager->Notify(type, *err, resp.StatusCode());
  return err;
}

void LoginService::TryLoadGenericDataFromResponse(HttpResponse& resp) {
  AttrPtr<Attributes::Attr> generic;
  try {
    if (const auto& body = resp.Body(); body && !body->empty()) {
      auto parsed = Attributes::JsonAttrParser().Parse(*body);
      if (parsed && parsed->IsDic()) generic = parsed->AsDic()->Get(AttrKeyGenericData);
    }
  } catch (const std::exception&) {
    // A body that is not JSON loads nothing.
  }
  LoadGenericData(generic);
}

std::optional<Error> LoginService::OnNewLocalUser(HttpResponse& resp) {
  ErrorType type = ErrorType::UserParse;
  Users->SetUser(nullptr);
  std::optional<Error> err;
  bool caught = false;
  const auto& body = resp.Body();
  try {
    Attributes::JsonStreamReader reader(body ? *body : std::vector<uint8_t>());
    err = ReadNewLocalUser(reader, type);
  } catch (const std::exception& e) {
    err = Error(e.what());
    caught = true;
  }
  if (Error::IsNullOrEmpty(err)) {
    Users->SetUserHasRegistered(true);
    Log::i(Tag, Utils::Format("logged in as user {0}", Users->UserId()));
    _newLocalUser.Raise();
    return std::nullopt;
  }
  // Nothing of a failed answer stays.
  Users->SetUser(nullptr);
  auto data = MakeAttr<AttrDic>();
  if (caught && type != ErrorType::GameDataParse) {
    AttrPtr<Attributes::Attr> parsed;
    try {
      if (body && !body->empty()) parsed = Attributes::JsonAttrParser().Parse(*body);
    } catch (const std::exception&) {
    }
    data->Set("data", parsed ? parsed : MakeAttr<AttrDic>());
  }
  if (_errorsManager) _errorsManager->Notify(type, *err, data);
  return err;
}

std::optional<Error> LoginService::ReadNewLocalUser(IStreamReader& reader, ErrorType& type) {
  type = ErrorType::UserParse;
  if (!reader.Read() || reader.Token() != StreamToken::ObjectStart) return Error(EmptyResponseText);
  if (!reader.Read()) return std::nullopt;
  std::optional<Error> err;
  uint64_t loadedUserId = 0;
  while (reader.Token() != StreamToken::ObjectEnd && Error::IsNullOrEmpty(err)) {
    if (reader.Token() != StreamToken::PropertyName) err = Error(NoPropertyNameText);
    const std::string key = StreamReaderExtensions::GetStringValue(reader);
    if (!reader.Read()) break;
    if (key == AttrKeyLoginData) {
      auto value = StreamReaderExtensions::ParseElement(reader);
      if (Users->LoadLocalUser(value)) {
        loadedUserId = Users->User()->Id;
        if (OnLoadUserData) OnLoadUserData(value);
      } else {
        err = Error(UserService::CouldNotLoadUserText);
      }
    } else if (key == AttrKeyGameData) {
      if (_newGameDataStream.Empty()) {
        StreamReaderExtensions::SkipElement(reader);
      } else {
        GameDataParseErrors::HandleGameDataParseError(RaiseGameData(reader), type, err);
      }
    } else if (key == AttrKeyGenericData) {
      LoadGenericData(reader);
      if (_data && _data->Upgrade && _data->Upgrade->Type == UpgradeType::Forced) {
        err = Error(_data->Upgrade->Message);
        if (err->Msg.empty()) err->Msg = "The game needs to be upgraded.";
        type = ErrorType::Upgrade;
      }
    } else {
      StreamReaderExtensions::SkipElement(reader);
    }
    if (!reader.Read()) break;
  }
  // The identity is stored only from an answer read whole.
  if (Error::IsNullOrEmpty(err) && loadedUserId != 0) Users->SetUserId(loadedUserId);
  return err;
}

GameDataParseResult LoginService::RaiseGameData(IStreamReader& reader) {
  auto handlers = _newGameDataStream.Snapshot();
  GameDataParseResult result = GameDataParseResult::Success;
  auto run = [&result](const NewGameDataStreamEvent::Handler& handler, IStreamReader& source) {
    ValueReader value(source);
    result = handler(value);
    if (value.Finish()) Log::w(Tag, "a game-data handler left part of its value unread; skipped");
  };
  if (handlers.size() == 1) {
    run(handlers[0], reader);
    return result;
  }
  // A forward-only stream serves one reader: each handler reads its own copy of the value.
  const std::string text =
      Attributes::JsonAttrSerializer().SerializeString(StreamReaderExtensions::ParseElement(reader));
  for (const auto& handler : handlers) {
    Attributes::JsonStreamReader copy(text);
    copy.Read();
    run(handler, copy);
  }
  return result;
}

void LoginService::LoadGenericData(IStreamReader& reader) {
  if (!_newGenericData.Empty()) {
    LoadGenericData(StreamReaderExtensions::ParseElement(reader));
    return;
  }
  if (!_data) _data = std::make_shared<GenericData>();
  _data->Load(reader);
  Utils::TimeUtils::SetOffset(_data->DeltaTime);
}

void LoginService::LoadGenericData(const AttrPtr<Attributes::Attr>& data) {
  if (!_data) _data = std::make_shared<GenericData>();
  const AttrPtr<Attributes::Attr> value = data ? data : AttrPtr<Attributes::Attr>(MakeAttr<AttrDic>());
  _data->Load(value);
  _newGenericData.Raise(value);
  Utils::TimeUtils::SetOffset(_data->DeltaTime);
}

void LoginService::DoLocalLogin(const Base::ErrorDelegate& cbk) {
  ErrorType type = ErrorType::GameDataParse;
  std::optional<Error> err;
  auto handlers = _newGameDataStream.Snapshot();
  if (!handlers.empty()) {
    GameDataParseResult result = GameDataParseResult::Success;
    for (const auto& handler : handlers) {
      Attributes::EmptyStreamReader empty;
      result = handler(empty);
    }
    GameDataParseErrors::HandleGameDataParseError(result, type, err);
  }
  if (!Error::IsNullOrEmpty(err) && _errorsManager) _errorsManager->Notify(type, *err, nullptr);
  OnLoginEnd(err, cbk);
}

void LoginService::OnLoginRetriesError(ErrorType type, Error err, const Base::ErrorDelegate& cbk) {
  std::optional<Error> result = std::move(err);
  if (ErrorPreprocessor) ErrorPreprocessor->ProcessError(type, result);
  if (Error::IsNullOrEmpty(result)) {
    DoLocalLogin(cbk);
    return;
  }
  if (_errorsManager) _errorsManager->Notify(type, *result, nullptr);
  OnLoginEnd(result, cbk);
}

void LoginService::OnLoginEnd(const std::optional<Error>& err, const Base::ErrorDelegate& cbk) {
  _availableSecurityTokenErrorRetries = _loginConfig.SecurityTokenErrors;
  _availableConnectivityErrorRetries = _loginConfig.ConnectivityErrors;
  if (Error::IsNullOrEmpty(err)) {
    _linkChange = false;
    _linkChangeCode = 0;
  }
  if (cbk) cbk(Error::IsNullOrEmpty(err) ? std::nullopt : err);
}

void LoginService::TrackLogin(HttpResponse& resp) {
  if (!EventTracker) return;
  auto login = MakeAttr<AttrDic>();
  login->SetValue("duration", resp.Duration());
  login->SetValue("transfer_duration", resp.TransferDuration());
  login->SetValue("connection_duration", resp.ConnectionDuration());
  login->SetValue("download_size", resp.DownloadSize() / 1024.0);
  login->SetValue("download_speed", resp.DownloadSpeed() / 1024.0);
  auto data = MakeAttr<AttrDic>();
  data->Set("login", login);
  EventTracker->TrackEvent(EventNameLogin, data, nullptr);
}

void LoginService::SetAppSource() {
  if (!AppEvents) return;
  const auto source = AppEvents->Source();
  if (!source || source->Host() != LoadExternalSourceHost) return;
  const auto params = source->Parameters();
  // The link can move the game to another back end and another player: honoured in debug
  // builds only, each use logged without its token.
  if (auto it = params.find(SourceParamEnvironment); it != params.end() && !it->second.empty()) {
    std::string wanted = it->second;
    if (wanted.back() != '/') wanted.push_back('/');
    if (!_baseUrl || wanted != *_baseUrl) {
      bool registered = false;
      if (BackendEnvironment)
        for (const auto& env : BackendEnvironment->Environments())
          registered = registered || env.Url == it->second || env.Url == wanted;
      if (!_debugBuild) {
        Log::w(Tag, "launch link: a back end change is ignored in a release build");
      } else if (!registered) {
        Log::w(Tag, "launch link: the back end is not a registered environment; ignored");
      } else {
        Log::i(Tag, Utils::Format("launch link: back end {0}", it->second));
        SetBaseUrl(it->second);
      }
    }
  }
  if (auto it = params.find(SourceParamPrivilegeToken); it != params.end() && !it->second.empty()) {
    if (!Users->PrivilegeToken() || *Users->PrivilegeToken() != it->second) {
      Log::i(Tag, "launch link: privilege token set");
      Users->SetPrivilegeToken(it->second);
    }
  }
  if (auto it = params.find(SourceParamUserId); it != params.end()) {
    const auto& privilege = Users->PrivilegeToken();
    uint64_t id = 0;
    const auto& text = it->second;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size() || id == 0) return;
    if (!privilege || privilege->empty()) {
      Log::w(Tag, "launch link: a user id without a privilege token is ignored");
      return;
    }
    if (id != Users->UserId()) {
      Log::i(Tag, Utils::Format("launch link: acting as user {0}", id));
      Users->SetImpersonatedUserId(id);
      if (auto queue = CommandQueue.lock()) queue->SetAutoSyncEnabled(false);
    }
  }
}

bool LoginService::IsLogged() {
  auto user = Users ? Users->User() : nullptr;
  return user && user->Id != 0;
}

bool LoginService::CheckFakeEnvironment(const Base::ErrorDelegate& cbk) const {
  if (_baseUrl) return false;
  if (cbk) cbk(Error(NotSupportedText));
  return true;
}

void LoginService::SetLinkState(int32_t linkChangeCode, bool linkChange) {
  _linkChangeCode = linkChangeCode;
  _linkChange = linkChange;
}

void LoginService::Dispose() {
  _newGameDataStream.Clear();
  if (_loginConnection) {
    auto pending = std::move(_loginConnection);
    pending->Release();
  }
}

}  // namespace Lanternfold::Login
