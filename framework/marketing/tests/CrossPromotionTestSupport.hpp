/*
 * Builds the world the cross promotion tests run in: a manager resolved from a real container over
 * fake services, plus makers of campaign JSON and PNG bytes. A test fills the fakes, hands a
 * campaign to the manager through Receive, and moves time with Advance and work with Frames; these
 * two are separate, so a test decides what is due before anything runs. Afterwards it reads the
 * outcome from the recorders. The clock offset and the web transport are process-wide, so fixtures
 * are meant to be driven one at a time.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/hardware/FakeNativeUtils.hpp"
#include "framework/login/EmptyLoginService.hpp"
#include "framework/marketing/CrossPromotionManager.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/PngCodec.hpp"
#include "platform/engyn/net/FakeWebTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"

namespace CrossPromoTest {

using namespace Lanternfold;

// Records what a promoted game's buttons ask of the system.
class RecordingNativeUtils : public Hardware::FakeNativeUtils {
 public:
  // Filled by the test; the manager only asks about it through IsInstalled. The other two lists
  // grow with every call, so a repeated opening shows up as a second entry.
  std::vector<std::string> Installed;
  std::vector<std::string> OpenedApps;
  std::vector<std::string> OpenedStores;
  bool IsInstalled(const std::string& appId) override {
    return std::find(Installed.begin(), Installed.end(), appId) != Installed.end();
  }
  void OpenApp(const std::string& appId) override { OpenedApps.push_back(appId); }
  void OpenStore(const std::string& appId) override { OpenedStores.push_back(appId); }
};

// Keeps the callbacks of urgent events, so a test answers them when it wants.
class RecordingTracker : public ServerSync::FakeEventTracker {
 public:
  std::vector<Base::ErrorDelegate> UrgentAnswers;
  // One flag for each tracked call, in order, true for the urgent ones.
  std::vector<bool> Urgent;
  void TrackSystemEvent(std::string_view name, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                        Base::ErrorDelegate del) override {
    FakeEventTracker::TrackSystemEvent(name, data, del);
    Urgent.push_back(false);
  }
  void TrackUrgentSystemEvent(std::string_view name, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                              Base::ErrorDelegate del) override {
    // Goes to the base's plain method on purpose of the qualified name: the event joins the same
    // SystemEvents list, so Count and Last see both kinds, and the override above is not entered,
    // which would add a second flag. The callback is moved only after the base has had it.
    FakeEventTracker::TrackSystemEvent(name, data, del);
    Urgent.push_back(true);
    UrgentAnswers.push_back(std::move(del));
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : SystemEvents) names.push_back(e.Name);
    return names;
  }
  int Count(const std::string& name) const {
    int n = 0;
    // The comparison gives a bool, which adds 1 for a match and 0 otherwise.
    for (const auto& e : SystemEvents) n += e.Name == name;
    return n;
  }
  // Searches from the newest event back and gives null when none has the name. The pointer leads
  // into SystemEvents, so take it after the last event of interest has been tracked.
  const TrackedEvent* Last(const std::string& name) const {
    for (auto it = SystemEvents.rbegin(); it != SystemEvents.rend(); ++it)
      if (it->Name == name) return &*it;
    return nullptr;
  }
};

// A real, decodable picture of one colour with side * side pixels, 4 by default. It is returned as
// a string because the fake's bodies are strings; the range constructor keeps zero bytes.
inline std::string Png(int side = 2) {
  std::vector<Engyn::Color32> pixels(static_cast<size_t>(side * side), Engyn::Color32(200, 40, 40, 255));
  std::vector<uint8_t> out;
  std::string error;
  Engyn::PngCodec::Encode(side, side, pixels, out, error);
  return std::string(out.begin(), out.end());
}

inline Attributes::AttrPtr<Attributes::Attr> Json(const std::string& text) {
  return Attributes::JsonAttrParser().ParseString(text);
}

// A campaign of `banners` banners whose pictures are all under http://cdn/.
inline std::string Campaign(int banners, const std::string& more = "",
                            const std::string& prefix = "http://cdn/") {
  // Banner 1 gets id 1, store.1, app.1, game1, bg1.png and icon1.png, while button.png is the same
  // for all. With at least one banner the campaign names 3 + 2 * banners pictures: 5, 7 and 9 for
  // one, two and three.
  std::string list;
  for (int i = 0; i < banners; ++i) {
    // JSON allows no comma before the first item or after the last.
    if (i) list += ",";
    const std::string n = std::to_string(i);
    list += R"({"id": )" + n + R"(, "store_id": "store.)" + n + R"(", "app_id": "app.)" + n +
            R"(", "button": ")" + prefix + R"(button.png", "background": ")" + prefix + "bg" + n +
            R"(.png", "icon": ")" + prefix + "icon" + n + R"(.png", "game": "game)" + n + R"("})";
  }
  // The text in more goes inside the xpromo object after the banners, so it must begin with a
  // comma. The frequency of 100, the popup timeout of 30 and the tracking timeout of 5 are what
  // the tests' seconds are chosen around; change them together.
  return R"({"xpromo": {"id": "camp", "icon_src": ")" + prefix + R"(icon.png", "popup_title": ")" + prefix +
         R"(title.png", "aspect_ratio": 2.0, "popup_height_factor": 2.5, "popup_freq": 100, "popup_timeout": 30,
         "track_timeout": 5, "show_popup": true, "show_icon": true, "banners": [)" +
         list + "]" + more + "}}";
}

// A manager over fakes, as the container makes it, with its cache in a folder of its own.
struct ManagerFixture {
  // Members are built in this order and destroyed in reverse. The scoped transport therefore finds
  // web ready, and the manager and the container go before the transport and the preferences they
  // work with.
  Engyn::Testing::ScopedPrefs prefs{std::make_shared<Engyn::Prefs>()};
  std::shared_ptr<Engyn::FakeWebTransport> web = std::make_shared<Engyn::FakeWebTransport>();
  Engyn::ScopedWebTransport scopedWeb{web};
  std::shared_ptr<Utils::FrameCoroutineRunner> runner = std::make_shared<Utils::FrameCoroutineRunner>();
  std::shared_ptr<AppEvents::FakeAppEvents> appEvents = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
  std::shared_ptr<RecordingNativeUtils> native = std::make_shared<RecordingNativeUtils>();
  std::shared_ptr<Connectivity::FakeSessionWatcher> session =
      std::make_shared<Connectivity::FakeSessionWatcher>();
  std::filesystem::path folder;
  Dependency::DependencyContainer container;
  std::shared_ptr<CrossPromotion::CrossPromotionManager> manager;
  // Seconds added so far by Advance.
  int64_t clock = 0;

  explicit ManagerFixture(const std::string& name) {
    // The process id keeps test programs running side by side out of each other's folders. Within
    // one process the name alone tells folders apart, so two living fixtures need different names.
    folder =
        std::filesystem::temp_directory_path() / ("xpromo-tests-" + name + "-" + std::to_string(::getpid()));
    // A crashed run may have left files here, and cached pictures would change the number of
    // downloads.
    std::filesystem::remove_all(folder);
    // Everything the manager asks for has to be bound before Resolve below.
    container.Bind<Login::ILoginService>().ToInstance(std::make_shared<Login::EmptyLoginService>());
    container.Bind<Hardware::INativeUtils>().ToInstance(native);
    container.Bind<Utils::ICoroutineRunner>().ToInstance(runner);
    container.Bind<ServerSync::IEventTracker>().ToInstance(tracker);
    container.Bind<Connectivity::ISessionWatcher>().ToInstance(session);
    container.Bind<AppEvents::IAppEvents>().ToInstance(appEvents);
    container.Bind<CrossPromotion::CrossPromotionManager>().ToSingle<CrossPromotion::CrossPromotionManager>();
    // The test is the composition root: the manager comes as the game's container makes it.
    manager = container.Resolve<CrossPromotion::CrossPromotionManager>();
    manager->SetAssetsPath(folder.string());
  }
  ~ManagerFixture() {
    // The manager is disposed first, while its fakes still live. The offset is then cleared
    // because it is global and would shift the next test's time.
    manager->Dispose();
    Utils::TimeUtils::SetOffset({});
    std::error_code ec;
    // With the error code a failed removal is ignored; an exception leaving a destructor would end
    // the program.
    std::filesystem::remove_all(folder, ec);
  }
  // A copy would dispose the same manager and delete the same folder twice.
  ManagerFixture(const ManagerFixture&) = delete;
  ManagerFixture& operator=(const ManagerFixture&) = delete;

  // Adds to what went before: 100 and then 30 gives an offset of 130. Only time moves; whatever
  // was waiting for it goes on with the next Frames.
  void Advance(int seconds) {
    clock += seconds;
    Utils::TimeUtils::SetOffset(Utils::TimeSpan::FromSeconds(static_cast<double>(clock)));
  }
  void Frames(int n = 10) {
    for (int i = 0; i < n; ++i) {
      // Polling comes first, so an answer that arrives is seen by the coroutines in the same
      // frame.
      Engyn::WebRequests::Poll();
      runner->Frame();
    }
  }
  // Every picture of `prefix` answered with a small PNG.
  void ServePictures(const std::string& prefix = "http://cdn/") { web->On(prefix, {200, {}, Png()}); }
  void Receive(const std::string& json) { manager->OnNewGenericData(Json(json)); }
  int Fetches(const std::string& url) const {
    int n = 0;
    for (const auto& r : web->Requests()) n += r.url == url;
    return n;
  }
};

}  // namespace CrossPromoTest
