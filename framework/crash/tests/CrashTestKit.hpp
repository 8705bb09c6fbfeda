/*
 * Supplies the in-memory services and the two-level set-up that crash tests build on. RunFolder
 * holds what survives a restart (folder, preferences, plug-ins) and must be made first; AppRun
 * then wires a reporter to fresh fakes and disposes it at the end. Making several AppRuns one
 * after another on one RunFolder plays out restarts. Data flows from the reporter into the fakes,
 * whose public fields a test scripts beforehand and inspects afterwards.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/crash/BaseCrashReporter.hpp"
#include "framework/crash/IBreadcrumbManager.hpp"
#include "framework/hardware/EngynAppInfo.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/server-sync/EmptyEventTracker.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"
#include "platform/engyn/testing/TempFolder.hpp"
#include "platform/plugins/FakeNativePlugins.hpp"

// Fakes and a fixture shared by the crash tests: one "run" of the app is a reporter made on a
// persistent folder and preferences that outlive the runs.
namespace CrashTestKit {

using namespace Lanternfold;

// A missing file reads as an empty string, so a test that cares about the difference has to check
// for existence.
inline std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
// Creates the parent folders, so a test can place files before a reporter has made its own folder.
inline void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Keeps the console quiet: the tests log errors on purpose.
class QuietSink : public Engyn::ILogSink {
 public:
  void Write(const Engyn::LogEntry&) override {}
};

// Prepares requests as the login does, with a session id to be kept out of the stored logs.
class FakeEndpoint : public Engyn::Object, public Login::ILoginEndpoint {
 public:
  static constexpr const char* Base = "https://backend.test/api/v3/7/dev/";
  // Public so that a test can change or clear it. SetupHttpRequest dereferences it and so needs it
  // set.
  std::optional<std::string> Url = std::string(Base);
  bool Throws = false;
  const std::optional<std::string>& BaseUrl() const override { return Url; }
  void SetBaseUrl(std::optional<std::string> url) override { Url = std::move(url); }
  void SetupHttpRequest(Network::HttpRequest& req, const std::string& uri) override {
    req.SetMethod(Network::HttpRequest::MethodType::POST);
    req.SetUrl(*Url + uri);
    req.AddQueryParam("session_id", "s3ss10n");
    // Thrown last, so the request already carries its method, address and session id when the
    // caller catches this.
    if (Throws) throw std::runtime_error("no user yet");
  }
};

// Tracks and answers each event with the next scripted result (success when none is scripted),
// or holds the answers until Answer() when Hold is set.
class ScriptedTracker : public ServerSync::EmptyEventTracker {
 public:
  struct Tracked {
    std::string Name;
    Attributes::AttrPtr<Attributes::AttrDic> Data;
  };
  std::vector<Tracked> Events;
  // Used up from the front, one for each event that is answered at once; an entry without a value
  // is a scripted success.
  std::vector<std::optional<Base::Error>> Results;
  bool Hold = false;

  ServerSync::EventTrackerErrorEvent& GeneralError() override { return _error; }
  void Stop() override {}
  void Dispose() override {}
  ServerSync::EventDataSetupEvent& DataSetup() override { return _dataSetup; }
  void TrackSystemEvent(std::string_view, const Attributes::AttrPtr<Attributes::AttrDic>&,
                        Base::ErrorDelegate) override {}
  void TrackFunnel(const ServerSync::FunnelOperation&) override {}
  void TrackResource(const ServerSync::ResourceOperation&) override {}
  void TrackEvent(std::string_view name, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                  Base::ErrorDelegate del) override {
    // Recorded before anything is answered, so Count includes events that fail, are held or have
    // no delegate.
    Events.push_back({std::string(name), data});
    // An event without a delegate uses up no scripted result, and neither does a held one. With
    // one error scripted, an event without a delegate followed by one with a delegate gives the
    // error to the second.
    if (!del) return;
    if (Hold) {
      _held.push_back(std::move(del));
      return;
    }
    std::optional<Base::Error> result;
    if (!Results.empty()) {
      result = Results.front();
      Results.erase(Results.begin());
    }
    del(result);
  }
  // Gives one result to all the held delegates in the order they were tracked; the scripted
  // Results play no part.
  void Answer(std::optional<Base::Error> result = std::nullopt) {
    // Taken into a local first, because a delegate may track again while Hold is set. That adds to
    // _held, which must not be the vector being walked; the new delegate waits for the next
    // Answer.
    auto held = std::move(_held);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _held.clear();
    for (auto& d : held) d(result);
  }
  size_t Count(std::string_view name) const {
    size_t n = 0;
    // The comparison adds 1 or 0.
    for (const auto& e : Events) n += e.Name == name;
    return n;
  }

 private:
  ServerSync::EventDataSetupEvent _dataSetup;
  ServerSync::EventTrackerErrorEvent _error;
  std::vector<Base::ErrorDelegate> _held;
};

// Breadcrumbs in memory, with the previous run's copy as set.
class FakeBreadcrumbs : public Engyn::Object, public Crash::IBreadcrumbManager {
 public:
  std::vector<std::string> Lines;
  // Set by the test to play a previous run that left a dump; without a value there was none.
  // DumpToFile and RemoveData only count and do not change it.
  std::optional<std::string> Old;
  int Dumps = 0;
  int Removals = 0;
  void Log(std::string_view info) override { Lines.emplace_back(info); }
  void DumpToFile() override { ++Dumps; }
  void RemoveData() override { ++Removals; }
  std::optional<std::string> OldBreadcrumb() override { return Old; }
  bool HasOldBreadcrumb() override { return Old.has_value(); }
  std::exception_ptr LogException() override { return _waiting; }
  void SetLogException(std::exception_ptr e) override { _waiting = std::move(e); }

 private:
  std::exception_ptr _waiting;
};

// Keeps the registrations; a test ticks the reporter itself.
class RecordingScheduler : public Engyn::Object, public Utils::IUpdateScheduler {
 public:
  std::vector<float> Intervals;
  // Compared by address and not owning; null when nothing is registered. Just the latest element
  // is remembered, while Intervals keeps the interval of every such Add.
  const Utils::IUpdateable* Registered = nullptr;
  void Add(std::shared_ptr<Utils::IUpdateable> elm, Utils::UpdateableTimeMode, float interval) override {
    Intervals.push_back(interval);
    // Moved before the address is taken, so the pointer must be read from _held, as elm is empty
    // by then.
    _held = std::move(elm);
    Registered = _held.get();
  }
  void Remove(const Utils::IUpdateable* elm) override {
    // Ignores an element other than the registered one. It clears the mark but not _held, so the
    // element is not released in the middle of its own removal.
    if (elm == Registered) Registered = nullptr;
  }
  // The null test matters: with nothing registered, a null argument would otherwise count as
  // contained.
  bool Contains(const Utils::IUpdateable* elm) const override { return elm && elm == Registered; }
  // The delta-time registrations are accepted and dropped; they never show in Intervals or
  // Registered.
  void Add(std::shared_ptr<Utils::IDeltaUpdateable<float>>, Utils::UpdateableTimeMode, float) override {}
  void Remove(const Utils::IDeltaUpdateable<float>*) override {}
  bool Contains(const Utils::IDeltaUpdateable<float>*) const override { return false; }
  void Add(std::shared_ptr<Utils::IDeltaUpdateable<int>>, Utils::UpdateableTimeIntMode, int) override {}
  void Remove(const Utils::IDeltaUpdateable<int>*) override {}
  bool Contains(const Utils::IDeltaUpdateable<int>*) const override { return false; }

 private:
  std::shared_ptr<Utils::IUpdateable> _held;
};

// The app's folders and preferences, which outlive the runs made in them.
struct RunFolder {
  // The order of these members matters: the app takes the folder's path, and the plug-ins must
  // exist before they are installed below.
  Engyn::Testing::TempFolder folder{"crash"};
  Engyn::Testing::ScopedApp app{Engyn::App::Headless(folder.Path())};
  Engyn::Testing::ScopedPrefs prefs{std::make_shared<Engyn::Prefs>()};
  std::shared_ptr<Engyn::Plugins::FakeNativePlugins> plugins =
      std::make_shared<Engyn::Plugins::FakeNativePlugins>();
  // The initialiser does the installing: Set puts the fake in place and returns the library used
  // until then, which the destructor restores.
  std::shared_ptr<Engyn::Plugins::NativePlugins> previousPlugins =
      Engyn::Plugins::NativePlugins::Set(plugins);

  RunFolder() {
    // Init comes after a reset so that the paths are worked out for this app's folder and not kept
    // from an earlier test.
    IO::PathsManager::ResetForTests();
    IO::PathsManager::Init();
  }
  ~RunFolder() {
    IO::PathsManager::ResetForTests();
    Engyn::Plugins::NativePlugins::Set(previousPlugins);
  }
  std::filesystem::path ExceptionsDir() const { return folder / "logs/exceptions"; }
  std::filesystem::path CrashLogsDir() const { return folder / "logs/crashes"; }
  std::filesystem::path CrashFilesDir() const { return folder / "crashes"; }
  // Counts the direct entries, subfolders included. The error_code forms do not throw, so a
  // missing folder gives 0.
  size_t Files(const std::filesystem::path& dir) const {
    std::error_code ec;
    size_t n = 0;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) ++n;
    return n;
  }
};

// One run's services around a reporter.
template <class TReporter = Crash::BaseCrashReporter>
struct AppRun {
  std::shared_ptr<Hardware::FakeDeviceInfo> device = std::make_shared<Hardware::FakeDeviceInfo>();
  std::shared_ptr<Hardware::EngynAppInfo> appInfo = std::make_shared<Hardware::EngynAppInfo>();
  std::shared_ptr<Network::FakeHttpClient> http = std::make_shared<Network::FakeHttpClient>();
  std::shared_ptr<FakeEndpoint> endpoint = std::make_shared<FakeEndpoint>();
  std::shared_ptr<Login::FakeUserService> users = std::make_shared<Login::FakeUserService>(42);
  std::shared_ptr<RecordingScheduler> scheduler = std::make_shared<RecordingScheduler>();
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<ScriptedTracker> tracker = std::make_shared<ScriptedTracker>();
  std::shared_ptr<FakeBreadcrumbs> breadcrumbs = std::make_shared<FakeBreadcrumbs>();
  std::shared_ptr<TReporter> reporter;

  // Sets up the services before the reporter is made, then fills in its dependencies by hand. The
  // reporter is not enabled here, so a test can still change settings or place files.
  explicit AppRun(std::string version = "310") {
    appInfo->SetVersion(std::move(version));
    appInfo->SetShortVersion("1.4.2");
    device->App = appInfo;
    device->PlatformName = "android";
    http->On(FakeEndpoint::Base, 200, "{}");
    // Comes after the app info is complete; the fields below must be set before Enable.
    reporter = std::make_shared<TReporter>();
    reporter->BreadcrumbManager = breadcrumbs;
    reporter->DeviceInfo = device;
    reporter->HttpClient = http;
    reporter->LoginEndpoint = endpoint;
    reporter->UserService = users;
    reporter->UpdateScheduler = scheduler;
    reporter->EventTracker = tracker;
    reporter->SetAppEvents(events);
  }
  ~AppRun() {
    // Disposed while its services are still alive, since members go only after this body. The
    // check allows for a test that has dropped the reporter itself.
    if (reporter) reporter->Dispose();
  }
  // Requests sent to `path` under the back end.
  std::vector<std::shared_ptr<Network::HttpRequest>> Sent(const std::string& path) const {
    // Keeps the order in which the requests were made.
    std::vector<std::shared_ptr<Network::HttpRequest>> out;
    const std::string url = std::string(FakeEndpoint::Base) + path;
    for (const auto& r : http->Requests()) {
      const std::string& sent = r->Url();
      // The path must end where the address does or be followed by a query. For "crash",
      // "crash?session_id=..." matches and "crashes" does not. The character is read only when the
      // address is longer than the prefix.
      if (sent.starts_with(url) && (sent.size() == url.size() || sent[url.size()] == '?')) out.push_back(r);
    }
    return out;
  }
};

// The request must have a body, as it is dereferenced unchecked.
inline Attributes::AttrPtr<Attributes::Attr> ParseBody(const Network::HttpRequest& request) {
  Attributes::JsonAttrParser parser;
  return parser.Parse(*request.Body());
}

}  // namespace CrashTestKit
