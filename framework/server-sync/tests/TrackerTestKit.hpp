/*
 * Builds an event tracker over fakes and reads back what it posted. A world swaps in a fixed
 * clock, wires the tracker to two separate HTTP clients and records its errors and warnings; its
 * destructor disposes the tracker and restores the former clock. After a send, a test passes a
 * client to Paths or one of its requests to EventsOf, and compares short strings instead of whole
 * bodies.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/server-sync/LanternfoldEventTracker.hpp"
#include "framework/server-sync/tests/QueueTestKit.hpp"
#include "platform/engyn/core/Clock.hpp"

namespace TrackerTestKit {

using namespace Lanternfold;
using namespace QueueTestKit;

// Fixed answers, so that values taken from the app info are the same in each run.
class TestAppInfo : public Engyn::Object, public Hardware::IAppInfo {
 public:
  std::string SeedId() override { return ""; }
  std::string Id() override { return "moss"; }
  std::string StoreId() override { return ""; }
  std::string Version() override { return "345"; }
  std::string ShortVersion() override { return "1.2"; }
  std::string Language() override { return "en"; }
  std::string Country() override { return "ES"; }
};

struct TrackerError {
  ServerSync::EventTrackerErrorType Type;
  Base::Error Err;
};

// One tracker with its fakes on a fixed clock (1767225600 s); the back end answers nothing until
// a test scripts it (a request with no script fails as 475).
struct TrackerWorld {
  // Must equal the default base of TestEndpoint: answers are scripted under it, and Paths cuts off
  // its length.
  static constexpr const char* Base = "https://moss.test/";
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  // Set returns the clock it replaces, kept here for the destructor. Members are initialised in
  // order, so the fakes and the tracker below are made with the fake clock already in place.
  std::shared_ptr<Engyn::IClock> previous = Engyn::Clock::Set(clock);
  std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
  std::shared_ptr<Network::FakeHttpClient> http = std::make_shared<Network::FakeHttpClient>();
  std::shared_ptr<Network::FakeHttpClient> unsafe = std::make_shared<Network::FakeHttpClient>();
  std::shared_ptr<Hardware::FakeDeviceInfo> device = std::make_shared<Hardware::FakeDeviceInfo>();
  std::shared_ptr<TestEndpoint> endpoint = std::make_shared<TestEndpoint>();
  std::shared_ptr<Login::FakeUserService> users = std::make_shared<Login::FakeUserService>(42);
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<ServerSync::FakeCommandQueue> queue = std::make_shared<ServerSync::FakeCommandQueue>();
  std::shared_ptr<ServerSync::LanternfoldEventTracker> tracker;
  std::vector<TrackerError> errors;
  std::vector<std::pair<ServerSync::EventTrackerWarningType, std::string>> warnings;

  explicit TrackerWorld(bool withSession = true) {
    device->App = std::make_shared<TestAppInfo>();
    if (withSession) users->Session = "s1";
    // The endpoint starts with "s1" by default, so a world without a session has to clear it; the
    // user service is then simply left unset.
    endpoint->SessionId = withSession ? "s1" : "";
    tracker = std::make_shared<ServerSync::LanternfoldEventTracker>(scheduler, http, device, endpoint, users);
    // A client of its own for unauthorised batches, so a test can tell them from the others by
    // where they arrive.
    tracker->SetUnsafeHttpClient(unsafe);
    // The handlers capture this, so a world must stay where it was built and not be copied or
    // moved.
    tracker->GeneralError().Add([this](ServerSync::EventTrackerErrorType t, const Base::Error& e) {
      errors.push_back({t, e});
    });
    tracker->GeneralWarning().Add(
        [this](ServerSync::EventTrackerWarningType t, const std::string& m) { warnings.emplace_back(t, m); });
    // From the start both clients have a 200 with an empty dictionary scripted.
    Answer(*http, 200, "{}");
    Answer(*unsafe, 200, "{}");
  }
  ~TrackerWorld() {
    // Disposed before the clock is restored, so whatever the tracker does while closing still sees
    // the fixed time.
    tracker->Dispose();
    Engyn::Clock::Set(previous);
  }
  static void Answer(Network::FakeHttpClient& client, int status, std::string body = {},
                     Network::FakeHttpClient::Timing timing = Network::FakeHttpClient::Timing::AtOnce) {
    client.On(Base, status, std::move(body), {}, timing);
  }
};

// The body of a request, parsed.
inline Attributes::AttrPtr<Attributes::AttrDic> BodyOf(const Network::HttpRequest& request) {
  return Parse(BodyText(request))->AsDic();
}

// The "type" (and "#num" when numbered) of every event of a posted batch.
inline std::vector<std::string> EventsOf(const Network::HttpRequest& request) {
  std::vector<std::string> out;
  const auto events = BodyOf(request)->Get("events")->AsList();  // held: the loop outlives temporaries
  for (const auto& e : *events) {
    auto event = e->AsDic();
    std::string text = event->GetValue("type")->ToString();
    // An event of type "a" with number 3 reads "a#3"; one without a number reads just "a".
    if (event->ContainsKey("num")) text += "#" + event->GetValue("num")->ToString();
    out.push_back(text);
  }
  return out;
}

inline std::vector<std::string> Paths(const Network::FakeHttpClient& client) {
  std::vector<std::string> out;
  for (const auto& r : client.Requests()) {
    // Cuts the base and "u1/d1/", then drops the query: an address ending in
    // "u1/d1/track?session_id=s1" gives "track". Without a "?" the whole rest is kept. Addresses
    // must have the endpoint's default form, because substr throws if one is shorter than the
    // prefix.
    std::string url = r->Url().substr(std::string(TrackerWorld::Base).size() + std::string("u1/d1/").size());
    out.push_back(url.substr(0, url.find('?')));
  }
  return out;
}

}  // namespace TrackerTestKit
