#include "framework/server-sync/LanternfoldEventTracker.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "framework/app-events/AppSource.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrUtils.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/IHttpConnection.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/server-sync/EventCommand.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/StringUtils.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "framework/utils/UpdateableForwarder.hpp"

namespace Lanternfold::ServerSync {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using Attributes::MakeAttr;
using Base::Error;
using Base::Log;
using Network::HttpRequest;
using Network::HttpResponse;
using Utils::TimeUtils;

namespace {
constexpr const char* LogTag = "EventTracker";
constexpr const char* OpenedKey = "EventTracker.Opened";
constexpr const char* BackgroundKey = "EventTracker.Background";
constexpr const char* BackgroundSendKey = "EventTracker.BackgroundSend";
constexpr const char* LoadedKey = "EventTracker.Loaded";
constexpr const char* RestartKey = "EventTracker.Restart";
constexpr const char* RestartSendKey = "EventTracker.RestartSend";

// The dictionary under `key`, made (replacing anything else there) when missing.
AttrPtr<AttrDic> ChildDic(const AttrPtr<AttrDic>& parent, std::string_view key) {
  AttrPtr<Attr> node;
  if (parent->TryGet(key, node) && node && node->IsDic()) return node->AsDic();
  auto dic = MakeAttr<AttrDic>();
  parent->Set(key, dic);
  return dic;
}

AttrPtr<AttrDic> OrNew(const AttrPtr<AttrDic>& data) {
  return data ? data : MakeAttr<AttrDic>();
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}
}  // namespace

// A request in flight: an answer to a released flight is ignored.
struct LanternfoldEventTracker::Flight {
  std::shared_ptr<Network::IHttpConnection> Connection;
  bool Released = false;
};

LanternfoldEventTracker::LanternfoldEventTracker(std::shared_ptr<Utils::IUpdateScheduler> scheduler,
                                                 std::shared_ptr<Network::IHttpClient> httpClient,
                                                 std::shared_ptr<Hardware::IDeviceInfo> deviceInfo,
                                                 std::shared_ptr<Login::ILoginEndpoint> loginEndpoint,
                                                 std::shared_ptr<Login::IUserService> userService)
    : _scheduler(std::move(scheduler)),
      _httpClient(std::move(httpClient)),
      _deviceInfo(std::move(deviceInfo)),
      _loginEndpoint(std::move(loginEndpoint)),
      _userService(std::move(userService)),
      _forwarder(std::make_shared<Utils::UpdateableForwarder>(this)) {
  Reset();
}

LanternfoldEventTracker::~LanternfoldEventTracker() {
  _forwarder->Detach();
  if (_running && _scheduler) _scheduler->Remove(_forwarder.get());
  if (_authFlight) {
    _authFlight->Released = true;
    if (_authFlight->Connection) _authFlight->Connection->Release();
  }
  Unhook();
}

double LanternfoldEventTracker::Now() {
  return TimeUtils::TimestampDouble();
}

void LanternfoldEventTracker::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents) {
  Unhook();
  _appEvents = std::move(appEvents);
  Hook();
}

void LanternfoldEventTracker::Hook() {
  if (!_appEvents) return;
  LifeGuard alive = _life.Guard();
  auto guard = [alive](auto fn) {
    return [alive, fn] {
      if (alive.Alive()) fn();
    };
  };
  _appEvents->AddOpenedFromSource(Engyn::Action<const AppEvents::AppSource&>::Keyed(
      this, OpenedKey, [this, alive](const AppEvents::AppSource& source) {
        if (alive.Alive()) OnOpenedFromSource(source);
      }));
  _appEvents->WillGoBackground().Add(0, Engyn::Action<>::Keyed(this, BackgroundKey, guard([this] {
                                                                 TrackSystemEvent(EventNameGameBackground,
                                                                                  nullptr, nullptr);
                                                               })));
  _appEvents->WillGoBackground().Add(
      -100, Engyn::Action<>::Keyed(this, BackgroundSendKey, guard([this] { Send(); })));
  _appEvents->GameWasLoaded().Add(
      0, Engyn::Action<>::Keyed(this, LoadedKey, guard([this] { OnGameWasLoaded(); })));
  _appEvents->GameWillRestart().Add(
      0, Engyn::Action<>::Keyed(this, RestartKey,
                                guard([this] { TrackSystemEvent(EventNameGameRestart, nullptr, nullptr); })));
  _appEvents->GameWillRestart().Add(
      -100, Engyn::Action<>::Keyed(this, RestartSendKey, guard([this] { OnGameWillRestartSend(); })));
}

void LanternfoldEventTracker::Unhook() {
  if (!_appEvents) return;
  _appEvents->RemoveOpenedFromSource(
      Engyn::Action<const AppEvents::AppSource&>::Keyed(this, OpenedKey, [](const AppEvents::AppSource&) {}));
  _appEvents->WillGoBackground().Remove(Engyn::Action<>::Keyed(this, BackgroundKey, [] {}));
  _appEvents->WillGoBackground().Remove(Engyn::Action<>::Keyed(this, BackgroundSendKey, [] {}));
  _appEvents->GameWasLoaded().Remove(Engyn::Action<>::Keyed(this, LoadedKey, [] {}));
  _appEvents->GameWillRestart().Remove(Engyn::Action<>::Keyed(this, RestartKey, [] {}));
  _appEvents->GameWillRestart().Remove(Engyn::Action<>::Keyed(this, RestartSendKey, [] {}));
}

void LanternfoldEventTracker::OnOpenedFromSource(const AppEvents::AppSource& source) {
  auto data = MakeAttr<AttrDic>();
  data->Set("origin", OriginOf(source));
  TrackSystemEvent(EventNameGameOpen, data, nullptr);
}

void LanternfoldEventTracker::OnGameWasLoaded() {
  if (!_running) Start();
  if (_gameLoadedTracked) return;
  _gameLoadedTracked = true;
  TrackSystemEvent(EventNameGameLoaded, nullptr, nullptr);
}

void LanternfoldEventTracker::OnGameWillRestartSend() {
  if (!_running) return;
  Send();
  Stop();
  Reset();
}

void LanternfoldEventTracker::Start() {
  if (_running) return;
  _syncTime = Now();
  _synced = true;
  if (_scheduler)
    _scheduler->Add(std::static_pointer_cast<Utils::IUpdateable>(_forwarder),
                    Utils::UpdateableTimeMode::GameTimeUnscaled, SendInterval);
  _running = true;
  if (_gameStartTracked) return;
  _gameStartTracked = true;
  TrackSystemEvent(EventNameGameStart, nullptr, nullptr);
}

void LanternfoldEventTracker::Stop() {
  if (_scheduler) _scheduler->Remove(_forwarder.get());
  _running = false;
}

void LanternfoldEventTracker::Reset() {
  _lastEventNum = StartEventNum;
  for (const auto& event : _pending) event->Num = Event::NoNum;
  if (_authFlight) {
    // Its answer is ignored, so the send it belonged to ends here.
    _authFlight->Released = true;
    if (_authFlight->Connection) _authFlight->Connection->Release();
    _authFlight->Connection.reset();
    _authFlight.reset();
    _sending = false;
    _sendPending = false;
  }
}

void LanternfoldEventTracker::Dispose() {
  Stop();
  Reset();
  Unhook();
  _appEvents.reset();
  // A connection keeps the callback that keeps its flight: a batch never answered must not hold both.
  if (_unauthFlight) {
    _unauthFlight->Released = true;
    if (_unauthFlight->Connection) _unauthFlight->Connection->Release();
    _unauthFlight->Connection.reset();
    _unauthFlight.reset();
  }
}

void LanternfoldEventTracker::Update() {
  Send();
}

bool LanternfoldEventTracker::IsUnauthorized(std::string_view name) const {
  return std::any_of(
      UnauthorizedEvents.begin(), UnauthorizedEvents.end(),
      [name](const std::string& pattern) { return Utils::StringUtils::GlobMatch(pattern, name); });
}

std::optional<std::string> LanternfoldEventTracker::CurrentSessionId() const {
  return _userService ? _userService->SessionId() : std::nullopt;
}

// ---- tracking ----

void LanternfoldEventTracker::TrackSystemEvent(std::string_view eventName, const AttrPtr<AttrDic>& data,
                                               Base::ErrorDelegate del) {
  Queue(eventName, data, std::move(del), -1);
}

void LanternfoldEventTracker::TrackUrgentSystemEvent(std::string_view eventName, const AttrPtr<AttrDic>& data,
                                                     Base::ErrorDelegate del) {
  Queue(eventName, data, std::move(del), 0);
  Send();
}

void LanternfoldEventTracker::TrackEvent(std::string_view eventName, const AttrPtr<AttrDic>& data,
                                         Base::ErrorDelegate del) {
  // Names come from scripts too: never used as a format.
  Log::b(eventName);
  auto queue = _commandQueue.lock();
  if (queue && !IsUnauthorized(eventName))
    SendAsCommand(eventName, data, std::move(del));
  else
    Queue(eventName, data, std::move(del), -1);
}

void LanternfoldEventTracker::TrackLevelUp(int32_t lvl, const AttrPtr<AttrDic>& data) {
  auto d = OrNew(data);
  ChildDic(ChildDic(d, "game"), "basic")->SetValue("level", lvl);
  TrackEvent(EventNameLevel, d, nullptr);
}

void LanternfoldEventTracker::TrackFunnel(const FunnelOperation& op) {
  auto data = OrNew(op.AdditionalData);
  auto funnel = MakeAttr<AttrDic>();
  funnel->SetValue("step", op.Step);
  funnel->SetValue("type", op.Type);
  funnel->SetValue("auto_completed", op.AutoCompleted);
  data->Set("funnel", funnel);
  if (op.System)
    TrackSystemEvent(EventNameFunnel, data, nullptr);
  else
    TrackEvent(EventNameFunnel, data, nullptr);
}

void LanternfoldEventTracker::TrackResource(const ResourceOperation& op) {
  // The resource name is an argument, not a format.
  const std::string name =
      Utils::Format(op.Amount < 0 ? EventNameResourceSpending : EventNameResourceEarning, op.ResourceName);
  auto data = OrNew(op.AdditionalData);
  auto operation = ChildDic(data, "operation");
  operation->SetValue("category", op.Category);
  operation->SetValue("subcategory", op.Subcategory);
  operation->SetValue("amount", op.Amount);
  operation->SetValue("potential_amount", op.PotentialAmount());
  operation->SetValue("lost_amount", op.LostAmount());
  operation->SetValue("type", op.ResourceName);
  auto item = ChildDic(data, "item");
  item->SetValue("reference", op.ItemId);
  item->SetValue("reference2", op.ItemId2);
  TrackEvent(name, data, nullptr);
}

void LanternfoldEventTracker::Queue(std::string_view name, const AttrPtr<AttrDic>& data,
                                    Base::ErrorDelegate del, int32_t retries) {
  auto d = OrNew(data);
  _dataSetup.Raise(d);
  auto event = std::make_shared<Event>();
  event->Name = std::string(name);
  event->Timestamp = TimeUtils::Timestamp();
  event->Data = d;
  event->Retries = retries;
  event->ResponseDelegate = std::move(del);
  _pending.push_back(std::move(event));
  Trim();
}

void LanternfoldEventTracker::Trim() {
  while (_pending.size() > MaxPendingEvents) {
    auto oldest = std::find_if(_pending.begin(), _pending.end(),
                               [](const std::shared_ptr<Event>& e) { return e->Retries != 0; });
    if (oldest == _pending.end()) return;
    auto event = *oldest;
    _pending.erase(oldest);
    ++_dropped;
    if (event->ResponseDelegate) {
      try {
        event->ResponseDelegate(Error(DroppedText));
      } catch (const std::exception& e) {
        Log::x(e);
      }
    }
  }
}

void LanternfoldEventTracker::SendAsCommand(std::string_view name, const AttrPtr<AttrDic>& data,
                                            Base::ErrorDelegate del) {
  auto queue = _commandQueue.lock();
  auto d = OrNew(data);
  _dataSetup.Raise(d);
  AddDeviceData(d);
  CommandResponseDelegate callback;
  if (del)
    callback = [del = std::move(del)](const AttrPtr<Attr>&, const std::optional<Error>& err) { del(err); };
  queue->Add(std::make_shared<EventCommand>(std::string(name), d), std::move(callback));
}

void LanternfoldEventTracker::AddDeviceData(const AttrPtr<AttrDic>& data) const {
  auto client = ChildDic(data, "client");
  auto mobile = MakeAttr<AttrDic>();
  client->Set("mobile", mobile);
  if (!_deviceInfo) return;
  auto app = _deviceInfo->AppInfo();
  const bool adidEnabled = _deviceInfo->AdvertisingIdEnabled();
  mobile->SetValue("uid", _deviceInfo->Uid());
  mobile->SetValue("device", _deviceInfo->String());
  mobile->SetValue("language", app ? app->Language() : std::string());
  mobile->SetValue("country", app ? app->Country() : std::string());
  // A player who turned the advertising id off is not sent it.
  mobile->SetValue("adid", adidEnabled ? _deviceInfo->AdvertisingId() : std::string());
  mobile->SetValue("adid_enabled", adidEnabled);
  mobile->SetValue("rooted", _deviceInfo->Rooted());
  mobile->SetValue("os", _deviceInfo->PlatformVersion());
}

AttrPtr<AttrDic> LanternfoldEventTracker::BatchBody(const std::vector<std::shared_ptr<Event>>& events) const {
  auto common = MakeAttr<AttrDic>();
  auto app = _deviceInfo ? _deviceInfo->AppInfo() : nullptr;
  common->SetValue("plat", _deviceInfo ? _deviceInfo->Platform() : std::string());
  common->SetValue("ver", app ? app->ShortVersion() + "-" + app->Version() : std::string("-"));
  common->SetValue("ts", TimeUtils::Timestamp());
  common->SetValue("dts", TimeUtils::SecondsOffset());
  AddDeviceData(common);
  auto list = MakeAttr<AttrList>();
  for (const auto& event : events) list->Add(event->ToAttr());
  auto body = MakeAttr<AttrDic>();
  body->Set("common", common);
  body->Set("events", list);
  return body;
}

// ---- sending ----

bool LanternfoldEventTracker::Send() {
  if (_sending) {
    _sendPending = true;
    return false;
  }
  _sending = true;
  if (_dropped > 0) {
    Log::w(LogTag, Utils::Format("{0} events dropped: more than {1} were waiting to be sent.", _dropped,
                                 MaxPendingEvents));
    _dropped = 0;
  }
  LifeGuard alive = _life.Guard();
  SendBatch(false, [this, alive] {
    if (!alive.Alive()) return;
    SendBatch(true, [this, alive] {
      if (alive.Alive()) EndSend();
    });
  });
  return true;
}

void LanternfoldEventTracker::EndSend() {
  _sending = false;
  if (!_sendPending) return;
  _sendPending = false;
  Send();
}

void LanternfoldEventTracker::SendBatch(bool auth, std::function<void()> finished) {
  std::vector<std::shared_ptr<Event>> batch;
  for (const auto& event : _pending) {
    if (IsUnauthorized(event->Name) == auth) continue;
    batch.push_back(event);
    if (batch.size() >= MaxBatchEvents) break;
  }
  if (batch.empty()) {
    finished();
    return;
  }
  std::string sessionId = CurrentSessionId().value_or(std::string());
  if (auth) {
    // Authorised events wait for a session.
    if (sessionId.empty()) {
      finished();
      return;
    }
    for (const auto& event : batch)
      if (event->Num == Event::NoNum) event->Num = _lastEventNum++;
  }
  auto request = std::make_shared<HttpRequest>();
  const std::string text = Attributes::JsonAttrSerializer().SerializeString(BatchBody(batch));
  request->SetBody(std::vector<uint8_t>(text.begin(), text.end()));
  request->AddHeader(HttpRequest::ContentTypeHeader, HttpRequest::ContentTypeJson);
  request->SetCompressBody(true);
  auto endpoint = _loginEndpoint.lock();
  auto client = auth || !_unsafeHttpClient ? _httpClient : _unsafeHttpClient;
  if (!endpoint || !client) {
    finished();
    return;
  }
  try {
    endpoint->SetupHttpRequest(*request, auth ? TrackingAuthorizedUri : TrackingUnautorizedUri);
  } catch (const std::exception& e) {
    Report(EventTrackerErrorType::Exception, Error(e.what()));
    finished();
    return;
  }
  if (request->Timeout() <= 0) request->SetTimeout(Timeout);
  auto flight = std::make_shared<Flight>();
  (auth ? _authFlight : _unauthFlight) = flight;
  LifeGuard alive = _life.Guard();
  auto connection =
      client->Send(request, [this, alive, flight, batch = std::move(batch), sessionId,
                             finished = std::move(finished)](const std::shared_ptr<HttpResponse>& response) {
        if (!alive.Alive() || flight->Released) return;
        flight->Released = true;
        if (_authFlight == flight) _authFlight.reset();
        if (_unauthFlight == flight) _unauthFlight.reset();
        if (response) {
          try {
            ProcessAnswer(batch, *response, sessionId);
          } catch (const std::exception& e) {
            Report(EventTrackerErrorType::Exception, Error(e.what()));
          }
        }
        finished();
      });
  if (!flight->Released) flight->Connection = std::move(connection);
}

void LanternfoldEventTracker::ProcessAnswer(const std::vector<std::shared_ptr<Event>>& events,
                                            HttpResponse& response, const std::string& sessionId) {
  std::optional<Error> err;
  if (response.HasError())
    err = response.GetError().HasError() ? response.GetError() : Error(response.StatusCode(), "HTTP error");
  bool readable = true;
  AttrPtr<Attr> answer;
  try {
    const auto& body = response.Body();
    if (body && !body->empty()) answer = Attributes::JsonAttrParser().Parse(*body);
  } catch (const std::exception&) {
    readable = false;
  }
  if (!response.HasError() && !readable) {
    // An answer that does not read settles nothing: the batch goes again.
    UpdateSync(false);
    return;
  }
  if (response.HasError() && answer)
    if (auto serverError = Attributes::AttrUtils::GetError(answer)) err = *serverError;
  UpdateSync(!response.HasRecoverableError());
  for (const auto& event : events)
    if (_synced || event->Retries == 0) Settle(event, err);
  if (!err || !err->HasError() || !_synced) return;
  if (err->Code != SessionLostErrorStatusCode) {
    Report(EventTrackerErrorType::HttpResponse, *err);
    return;
  }
  if (sessionId == CurrentSessionId().value_or(std::string())) {
    Report(EventTrackerErrorType::SessionLost, *err);
    return;
  }
  std::string message = OldSessionStartText;
  for (size_t i = 0; i < events.size(); ++i) {
    if (i > 0) message += ", ";
    message += "'" + events[i]->Name + "'";
  }
  message += OldSessionEndText;
  _generalWarning.Raise(EventTrackerWarningType::OldSession, message);
}

void LanternfoldEventTracker::Settle(const std::shared_ptr<Event>& event, const std::optional<Error>& err) {
  auto it = std::find(_pending.begin(), _pending.end(), event);
  if (it == _pending.end()) return;  // dropped meanwhile
  _pending.erase(it);
  if (!event->ResponseDelegate) return;
  try {
    event->ResponseDelegate(err);
  } catch (const std::exception& e) {
    Log::x(e);
  }
}

void LanternfoldEventTracker::UpdateSync(bool synced) {
  if (synced != _synced) {
    _synced = synced;
    _syncTime = Now();
  }
  if (!_synced && MaxOutOfSyncInterval > 0 && _syncTime + MaxOutOfSyncInterval < Now())
    Report(EventTrackerErrorType::OutOfSync, Error(OutOfSyncText));
}

void LanternfoldEventTracker::Report(EventTrackerErrorType type, const Error& err) {
  _generalError.Raise(type, err);
}

// ---- the launch origin ----

std::string LanternfoldEventTracker::MaskTokens(std::string_view query) {
  std::string out;
  size_t start = 0;
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    const std::string_view part = query.substr(start, end - start);
    const size_t assign = part.find('=');
    const std::string_view name = part.substr(0, assign);
    if (start > 0) out += '&';
    if (Lower(Utils::StringUtils::UnescapeDataString(name)).find("token") != std::string::npos) {
      out += name;
      out += '=';
      out += MaskedValue;
    } else {
      out += part;
    }
    start = end + 1;
  }
  return out;
}

AttrPtr<AttrDic> LanternfoldEventTracker::OriginOf(const AppEvents::AppSource& source) {
  auto origin = MakeAttr<AttrDic>();
  if (source.Empty()) {
    origin->SetValue("source", "app");
    origin->SetValue("detail", "");
  } else if (source.IsCustomScheme() && !source.IsOpenFromIcon()) {
    origin->SetValue("source", source.Scheme());
    origin->SetValue("detail", MaskTokens(source.Query()));
  } else {
    std::string text = source.ToString();
    const size_t query = text.find('?');
    if (query != std::string::npos) {
      const size_t fragment = text.find('#', query);
      const size_t end = fragment == std::string::npos ? text.size() : fragment;
      text = text.substr(0, query + 1) +
             MaskTokens(std::string_view(text).substr(query + 1, end - query - 1)) + text.substr(end);
    }
    origin->SetValue("source", "url");
    origin->SetValue("detail", text);
  }
  return origin;
}

}  // namespace Lanternfold::ServerSync
