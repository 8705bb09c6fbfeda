// The tracker's answer reader over any bytes, for a batch of three events (one urgent). The first
// byte picks the answer's status and whether the session changed meanwhile; the rest is the body.
// Whatever comes, no event is settled twice, the list never grows, and the next send still leaves.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/server-sync/LanternfoldEventTracker.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace {

using namespace Lanternfold;

// Sets up a tracker on fake network, user and device services, queues three events and hands it
// one made-up answer. Each event's callback counts how often it was settled, and these counts
// together with PendingCount account for all three. Endpoint supplies the address by putting its
// base before the request path, so a base must be set. A last Send shows whether the tracker can
// still make a request.
class Endpoint : public Login::ILoginEndpoint {
 public:
  const std::optional<std::string>& BaseUrl() const override { return _base; }
  void SetBaseUrl(std::optional<std::string> url) override { _base = std::move(url); }
  void SetupHttpRequest(Network::HttpRequest& req, const std::string& uri) override {
    req.SetUrl(*_base + uri);
  }

 private:
  std::optional<std::string> _base = std::string("https://fuzz.test/");
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const int32_t statuses[] = {200, 200, 201, 503, 482, 400, 404, 475};
  // The low three bits pick the status and the top bit the session change: 0x83 gives 503 with a
  // changed session.
  const int32_t status = statuses[data[0] % 8];
  const bool sessionChanged = (data[0] & 0x80) != 0;

  auto http = std::make_shared<Network::FakeHttpClient>();
  http->On("https://fuzz.test/", 200, "{}");
  auto users = std::make_shared<Login::FakeUserService>(1);
  users->Session = "s1";
  auto endpoint = std::make_shared<Endpoint>();  // held weakly by the tracker
  auto tracker = std::make_shared<ServerSync::LanternfoldEventTracker>(
      nullptr, http, std::make_shared<Hardware::FakeDeviceInfo>(), endpoint, users);
  std::vector<int> settled(3, 0);
  for (int i = 0; i < 3; ++i)
    tracker->TrackSystemEvent("fuzz.e" + std::to_string(i), nullptr,
                              [&settled, i](const std::optional<Base::Error>&) { ++settled[i]; });
  tracker->Pending()[1]->Retries = 0;
  // A copy, so the batch keeps its events and order while the tracker's own list changes.
  const std::vector<std::shared_ptr<ServerSync::Event>> batch(tracker->Pending().begin(),
                                                              tracker->Pending().end());
  // The answer is still processed as one for "s1", so this makes it arrive for a session that is
  // no longer current.
  if (sessionChanged) users->Session = "s2";

  Network::HttpResponse response(status);
  if (status >= 400) response.SetError(Base::Error(status, "HTTP error"));
  // An input of one byte gives an empty body.
  response.SetOriginalBody(std::vector<uint8_t>(data + 1, data + size));
  tracker->ProcessAnswer(batch, response, "s1");
  for (int n : settled) FuzzCheck(n <= 1, "an event was settled twice");
  FuzzCheck(tracker->PendingCount() <= 3, "an answer added events");
  // With one event settled, two must still be pending. An event that was settled but also left in
  // the list would make the sum 4.
  FuzzCheck(tracker->PendingCount() + static_cast<size_t>(settled[0] + settled[1] + settled[2]) == 3,
            "an event was lost without being settled");

  const size_t before = http->Requests().size();
  tracker->Send();
  FuzzCheck(tracker->PendingCount() == 0 || http->Requests().size() == before + 1,
            "the tracker stalled after an answer");
  // Disposed while the counters still exist: locals are destroyed in reverse order, so they go
  // before the tracker whose callbacks refer to them.
  tracker->Dispose();
  return 0;
}
