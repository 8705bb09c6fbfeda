/*
 * Gathers performance figures for the whole run and turns them into system events each time the
 * app is about to go to the background. The scheduler calls the forwarder, which feeds frame
 * durations into running sums, while two app-event hooks supply the moment the game is loaded and
 * the moment to report. A report first drains the HTTP counters into one event per URL and status
 * code, then sends one summary built by StatsEvent. HTTP figures therefore cover the time since
 * the last report, but frame figures keep growing over the run. The HTTP client, device info and
 * tracker are all optional, and a missing one only leaves out its part.
 */
#include "framework/server-sync/LanternfoldQualityStats.hpp"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/hardware/IMemoryInfo.hpp"
#include "framework/hardware/INetworkInfo.hpp"
#include "framework/hardware/IStorageInfo.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/server-sync/QualityStatsHttpClient.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Lanternfold::ServerSync {

using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

namespace {

// A cache folder is counted up to this many entries, so a report never walks a huge tree.
constexpr int MaxCacheEntries = 20000;

// A tick is 100 ns, so 25,000,000 ticks give 2.5 seconds. Only differences between two readings
// are used here.
double LocalSeconds() {
  return static_cast<double>(Utils::TimeUtils::Now().ToLocalTime().Ticks()) / 1e7;
}

// Sums the regular files below a folder. A folder that can't be opened gives 0, and an error while
// advancing ends the walk with the sum so far.
int64_t FolderBytes(const std::string& folder) {
  if (folder.empty()) return 0;
  std::error_code ec;
  int64_t bytes = 0;
  int entries = 0;
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    // Directories count as entries too, so the limit bounds the steps of the walk and not only the
    // files added.
    if (++entries > MaxCacheEntries) break;
    if (it->is_regular_file(ec)) {
      const auto size = it->file_size(ec);
      // A file that vanished in between adds nothing. The error doesn't end the walk, because a
      // successful increment clears ec before the loop tests it.
      if (!ec) bytes += static_cast<int64_t>(size);
    }
  }
  return bytes;
}

// Truncated toward zero, within the 32-bit range (NaN gives 0).
int32_t Truncated(double v) {
  // NaN is the one value that differs from itself.
  if (!(v == v)) return 0;
  // The limits are tested before the cast because converting an out-of-range double to an integer
  // is undefined behaviour.
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// The returned texts are the values sent as "connectivity", so changing one changes the event
// data.
const char* NetworkName(Hardware::INetworkInfoStatus s) {
  switch (s) {
    case Hardware::INetworkInfoStatus::NotReachable:
      return "NotReachable";
    case Hardware::INetworkInfoStatus::ReachableViaWiFi:
      return "ReachableViaWiFi";
    case Hardware::INetworkInfoStatus::ReachableViaWWAN:
      return "ReachableViaWWAN";
    default:
      return "Unknown";
  }
}

// The host and port of a proxy URL; the scheme's default port when none is written, else -1.
void ProxyParts(const std::string& url, std::string& host, int32_t& port) {
  host.clear();
  port = -1;
  std::string_view rest(url);
  std::string_view scheme;
  if (auto p = rest.find("://"); p != std::string_view::npos) {
    scheme = rest.substr(0, p);
    rest = rest.substr(p + 3);
  }
  // Cuts path, query and fragment before looking for '@' and ':', which may also occur there. With
  // no such character, find_first_of gives npos and substr keeps the whole text.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  // Drops the user name and password in front of the host, so that they don't end up in
  // "proxy_host".
  if (auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  std::string_view hostPart = rest;
  // A colon with a ']' after it belongs to a bracketed IPv6 host: "[::1]" has no port, while
  // "[::1]:3128" splits into "[::1]" and 3128.
  if (auto colon = rest.rfind(':');
      colon != std::string_view::npos && rest.find(']', colon) == std::string_view::npos) {
    hostPart = rest.substr(0, colon);
    int32_t value = -1;
    auto digits = rest.substr(colon + 1);
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The digits must fill the whole rest and fit a port. "80a" or "70000" leaves -1, and the
    // scheme then decides below.
    if (r.ec == std::errc() && r.ptr == digits.data() + digits.size() && value >= 0 && value <= 65535)
      port = value;
  }
  host = std::string(hostPart);
  // A URL without a scheme counts as http. Any scheme other than http and https keeps -1.
  if (port < 0 && !host.empty()) {
    if (scheme == "http" || scheme.empty()) port = 80;
    if (scheme == "https") port = 443;
  }
}

}  // namespace

// The default suppliers read the engine and app when called, not here, and a frame without an
// engine counts as 0 seconds. The start time is taken in the body through _clock, so a replaced
// clock serves both ends of the time to map.
LanternfoldQualityStats::LanternfoldQualityStats(std::function<double()> clock)
    : FrameTime([] { return Engyn::Engine::CurrentOrNull() ? Engyn::Time::unscaledDeltaTime() : 0.0f; }),
      CacheSize([] { return FolderBytes(Engyn::App::Current().Paths().temporaryCachePath); }),
      TargetFrameRate([] { return Engyn::App::Current().TargetFrameRate(); }),
      _clock(clock ? std::move(clock) : std::function<double()>(LocalSeconds)),
      _forwarder(std::make_shared<Utils::UpdateableForwarder>(this)) {
  _loadingStarted = _clock();
}

// The forwarder is detached first because it holds a plain pointer to this object and the
// scheduler may keep it alive longer.
LanternfoldQualityStats::~LanternfoldQualityStats() {
  _forwarder->Detach();
  Dispose();
}

// The null check comes before Unhook, so a refused call leaves the present hooks in place.
void LanternfoldQualityStats::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents) {
  if (!appEvents) throw Engyn::ArgumentNullError("_appEvents cannot be null or empty!");
  Unhook();
  _appEvents = std::move(appEvents);
  Hook();
}

void LanternfoldQualityStats::Hook() {
  using AppEvents::IAppEvents;
  _backgroundHook = AppEvents::AppEventsHook(_appEvents, &IAppEvents::WillGoBackground, BackgroundPriority,
                                             _life.Guard(), [this] { OnAppWillGoBackground(); });
  // Once the time to map is known, new app events get only the background hook, so a later load
  // can't overwrite the measurement.
  if (_timeToMap > 0) return;
  _loadedHook = AppEvents::AppEventsHook(_appEvents, &IAppEvents::GameWasLoaded, 0, _life.Guard(),
                                         [this] { OnGameLoaded(); });
}

void LanternfoldQualityStats::Unhook() {
  _backgroundHook.Reset();
  _loadedHook.Reset();
}

// Null only takes the update off the old scheduler.
void LanternfoldQualityStats::SetScheduler(std::shared_ptr<Utils::IUpdateScheduler> scheduler) {
  if (_scheduler) _scheduler->Remove(_forwarder.get());
  _scheduler = std::move(scheduler);
  if (!_scheduler) return;
  _scheduler->Add(_forwarder, Utils::UpdateableTimeMode::GameTimeUnscaled, 0);
}

void LanternfoldQualityStats::Update() {
  AddFrameTime(FrameTime ? FrameTime() : 0.0f);
}

// The counter starts at 1, so its value before the increment is the number of frames including
// this one. Each frame is compared with the mean so far: after 0.02 and 0.04 the mean is 0.03, the
// second deviation is 0.01, and 0.0001 is added to the sum.
void LanternfoldQualityStats::AddFrameTime(float dt) {
  const auto n = static_cast<float>(_numSessionSamples);
  ++_numSessionSamples;
  _frameTimeSum += dt;
  const float deviation = dt - _frameTimeSum / n;
  _frameTimeVarianceSum += deviation * deviation;
}

// Gives 0 before the first frame, since the counter starts at 1 and is never a zero divisor.
float LanternfoldQualityStats::GetAverageFrameTime() const {
  return _frameTimeSum / static_cast<float>(_numSessionSamples);
}

float LanternfoldQualityStats::GetVarianceFrameTime() const {
  return _frameTimeVarianceSum / static_cast<float>(_numSessionSamples);
}

// Zero or less counts as not measured, both in Hook and in the report.
void LanternfoldQualityStats::OnGameLoaded() {
  _timeToMap = _clock() - _loadingStarted;
  _loadedHook.Reset();
}

void LanternfoldQualityStats::OnAppWillGoBackground() {
  QualityStatsHttpClient::MStats snapshot;
  if (_httpClient) {
    snapshot = _httpClient->getStats();
    // Cleared right after the copy, so that the next report doesn't count the same requests again.
    _httpClient->Reset();
  }
  // Must be totalled before StatsEvent runs, which sends it as "total_data_downloaded".
  _totalDataDownloaded = 0;
  std::vector<AttrPtr<AttrDic>> requests;
  for (const auto& [url, stats] : snapshot) {
    _totalDataDownloaded += static_cast<float>(stats.DataDownloaded);
    for (const auto& [code, data] : stats.Requests) {
      // The divisor is at least 1. Four calls with SumTimes 2.0 give an "avg_time" of 0.5, and an
      // Amount of 0 yields the plain sums instead of a division by zero.
      const double amount = data.Amount > 0 ? data.Amount : 1;
      auto perf = MakeAttr<AttrDic>();
      perf->SetValue("url", url);
      perf->SetValue("code", std::to_string(code));
      perf->SetValue("number_calls", data.Amount);
      perf->SetValue("avg_size", data.SumSize / amount);
      perf->SetValue("avg_download_speed", data.SumSpeed / amount);
      perf->SetValue("avg_time", data.SumTimes / amount);
      perf->SetValue("avg_wait_time", data.SumWaitTimes / amount);
      perf->SetValue("avg_conn_time", data.SumConnectionTimes / amount);
      perf->SetValue("avg_trans_time", data.SumTransferTimes / amount);
      auto client = MakeAttr<AttrDic>();
      client->Set("performance", perf);
      auto event = MakeAttr<AttrDic>();
      event->Set("client", client);
      requests.push_back(event);
    }
  }
  if (!_tracker) return;
  for (const auto& event : requests)
    _tracker->TrackSystemEvent(kClientPerformanceHttpRequest, event, nullptr);
  // Goes out with the first summary after loading. The flag is set only when a tracker is present,
  // so a report without one doesn't use it up.
  const bool withTimeToMap = !_timeToMapSent && _timeToMap > 0;
  if (withTimeToMap) _timeToMapSent = true;
  _tracker->TrackSystemEvent(kClientPerformanceStats, StatsEvent(withTimeToMap), nullptr);
}

// Every section is set even when its source is missing, so the event keeps its shape with empty
// sections or neutral values.
AttrPtr<AttrDic> LanternfoldQualityStats::StatsEvent(bool withTimeToMap) {
  auto client = MakeAttr<AttrDic>();
  auto& device = _deviceInfo;
  auto memory = MakeAttr<AttrDic>();
  if (auto info = device ? device->MemoryInfo() : nullptr) {
    // The factor is 1/1024, so 2048 is sent as 2.
    memory->SetValue("active_memory", static_cast<double>(info->ActiveMemory()) * kByteConverter);
    memory->SetValue("free_memory", static_cast<double>(info->FreeMemory()) * kByteConverter);
    memory->SetValue("total_memory", static_cast<double>(info->TotalMemory()) * kByteConverter);
    memory->SetValue("user_memory", static_cast<double>(info->UsedMemory()) * kByteConverter);
  }
  client->Set("memory_stats", memory);
  auto storage = MakeAttr<AttrDic>();
  if (auto info = device ? device->StorageInfo() : nullptr) {
    storage->SetValue("free_storage", static_cast<double>(info->FreeStorage()) * kByteConverter);
    storage->SetValue("total_storage", static_cast<double>(info->TotalStorage()) * kByteConverter);
    storage->SetValue("used_storage", static_cast<double>(info->UsedStorage()) * kByteConverter);
  }
  client->Set("storage_stats", storage);
  auto app = MakeAttr<AttrDic>();
  if (auto info = device ? device->AppInfo() : nullptr) {
    app->SetValue("seed_id", info->SeedId());
    app->SetValue("id", info->Id());
    app->SetValue("version", info->Version());
    app->SetValue("short_version", info->ShortVersion());
    app->SetValue("language", info->Language());
    app->SetValue("country", info->Country());
    app->SetValue("stored_id", info->StoreId());
  }
  client->Set("app_info", app);
  auto mobile = MakeAttr<AttrDic>();
  mobile->SetValue("arch_info", device ? device->Architecture() : std::string());
  client->Set("mobile", mobile);
  auto network = MakeAttr<AttrDic>();
  auto net = device ? device->NetworkInfo() : nullptr;
  network->SetValue("connectivity",
                    NetworkName(net ? net->Connectivity() : Hardware::INetworkInfoStatus::Unknown));
  // With no proxy the event carries an empty host and port -1.
  std::string proxyHost;
  int32_t proxyPort = -1;
  if (net)
    if (auto proxy = net->Proxy(); proxy && !proxy->empty()) ProxyParts(*proxy, proxyHost, proxyPort);
  network->SetValue("proxy_host", proxyHost);
  network->SetValue("port_proxy", proxyPort);
  client->Set("network_stats", network);
  auto perf = MakeAttr<AttrDic>();
  // The default supplier walks the cache folder on disk during this call, while the app is leaving
  // the foreground.
  perf->SetValue("size_cache_dir", CacheSize ? CacheSize() : int64_t{0});
  if (withTimeToMap) perf->SetValue("time_to_map", _timeToMap);
  perf->SetValue("total_data_downloaded", _totalDataDownloaded);
  perf->SetValue("avg_frame", GetAverageFrameTime());
  perf->SetValue("variance_frame", GetVarianceFrameTime());
  perf->SetValue("target_frame_rate", TargetFrameRate ? TargetFrameRate() : int32_t{-1});
  client->Set("performance", perf);
  auto hardware = MakeAttr<AttrDic>();
  if (device) {
    hardware->SetValue("max_texture_size", device->MaxTextureSize());
    hardware->SetValue("cpu_cores", device->CpuCores());
    hardware->SetValue("cpu_freq", device->CpuFreq());
    hardware->SetValue("opengl_shading", device->OpenglShadingVersion());
    hardware->SetValue("opengl_memory", device->OpenglMemorySize());
    const auto size = device->ScreenSize();
    hardware->SetValue("screen_width", Truncated(size.x));
    hardware->SetValue("screen_height", Truncated(size.y));
    hardware->SetValue("screen_dpi", Truncated(device->ScreenDpi()));
    hardware->SetValue("cpu_model", device->CpuModel());
    hardware->SetValue("cpu_arch", device->CpuArchitecture());
    hardware->SetValue("opengl_vendor", device->OpenglVendor());
    hardware->SetValue("opengl_renderer", device->OpenglRenderer());
    hardware->SetValue("opengl_version", device->OpenglVersion());
  }
  client->Set("device_stats", hardware);
  auto event = MakeAttr<AttrDic>();
  event->Set("client", client);
  return event;
}

// Can run twice, as the destructor calls it again: the pointers are empty by then and the hooks
// are already reset.
void LanternfoldQualityStats::Dispose() {
  Unhook();
  _appEvents.reset();
  if (_scheduler) _scheduler->Remove(_forwarder.get());
  _scheduler.reset();
}

}  // namespace Lanternfold::ServerSync
