// The game's tracking costs: one level-end event built by the tracking manager with its level
// data, word counts and common fields (goal 50 µs), and what the quality statistics' decorator
// adds to each request (goal 2 µs), against the bare client in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/server-sync/EmptyEventTracker.hpp"
#include "framework/server-sync/QualityStatsHttpClient.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/WordValidatorTracker.hpp"
#include "game/model/PlayerModel.hpp"
#include "platform/engyn/core/Object.hpp"

using namespace Lanternfold;

namespace {

// Runs the data setup on each event, as the tracker does, and drops it.
class DroppingTracker : public ServerSync::EmptyEventTracker {
 public:
  // The name and the error delegate are ignored, so the cost measured is that of building the
  // data.
  void TrackEvent(std::string_view, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                  Base::ErrorDelegate) override {
    // Events sent without data skip the setup, so no handler is called with a null dictionary from
    // here.
    if (data) DataSetup().Raise(data);
    // Marks the dictionary as used, so the compiler cannot drop the work that filled it.
    benchmark::DoNotOptimize(data.get());
  }
  void TrackSystemEvent(std::string_view name, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                        Base::ErrorDelegate del) override {
    // System events take the same path, so they pay for the data setup too.
    TrackEvent(name, data, std::move(del));
  }
};

// Holds the event that the words tracker listens to, with no board behind it: results are raised
// by hand on the public field.
class Validator : public IWordValidator {
 public:
  Validated& OnWordValidated() override { return validated; }
  const Liveness& Life() const override { return life; }
  Validated validated;
  Liveness life;
};

void BM_LevelEndEvent(benchmark::State& state) {
  auto player = std::make_shared<PlayerModel>();
  player->SetCampaignLanguage("en");
  player->SetHighestLevelNotCompleted(40);
  player->Resources().Set("travel_points", 1200);
  auto manager = std::make_shared<TrackingManager>(player, std::make_shared<DroppingTracker>());
  manager->Init();
  // Declared before the tracker that takes it by reference, so it is destroyed after that tracker.
  Validator validator;
  WordValidatorTracker words(validator);
  // Multiples of three (0, 3, 6, 9) are raised as Invalid and the rest as InBoard, which gives 4
  // wrong and 8 right words before the timing starts.
  for (int i = 0; i < 12; ++i)
    validator.validated.Raise(
        i % 3 ? WordValidatorTracker::Result::InBoard : WordValidatorTracker::Result::Invalid, true, "WORD");
  // The figures agree with the player set up above: level 39 is the one just below the highest not
  // completed, 40, and the 1320 total is the 1200 travel points plus the 120 of this level. The
  // struct keeps only a pointer to the words tracker, which must stay alive through the loop.
  const LevelTrackData level{.LevelType = "campaign",
                             .City = "city",
                             .Level = 39,
                             .LevelModelIndex = 38,
                             .WordValidatorTracker = &words,
                             .LevelPoints = 120,
                             .TotalPoints = 1320,
                             .Result = BoardResult::Success,
                             .TimePlayed = 95};
  for (auto _ : state) manager->Levels.LevelEnd(level);
}
BENCHMARK(BM_LevelEndEvent);

// Answers every request at once with the same response.
class AnsweringClient : public Engyn::Object, public Network::IHttpClient {
 public:
  // The response is filled once here, so no request pays for building it.
  AnsweringClient() {
    _response->SetDownloadSize(2048);
    _response->SetDownloadSpeed(4096);
    _response->SetConnectionDuration(0.02);
    _response->SetTransferDuration(0.05);
  }
  std::shared_ptr<Network::IHttpConnection> Send(std::shared_ptr<Network::HttpRequest>,
                                                 Network::HttpResponseDelegate del) override {
    // The delegate runs before Send returns, so the whole round trip falls inside the timed pass.
    // There is no connection to hand out, and callers must accept the null result.
    del(_response);
    return nullptr;
  }
  void Dispose() override {}

 private:
  std::shared_ptr<Network::HttpResponse> _response = std::make_shared<Network::HttpResponse>(200);
};

// Both request benchmarks run this same loop with the same request object, so the difference
// between their times is what the decorator adds.
void SendLoop(benchmark::State& state, Network::IHttpClient& client) {
  auto request = std::make_shared<Network::HttpRequest>();
  request->SetUrl("https://api.bench.test/api/v3/1234/dev/packet?session_id=abcdef");
  int answers = 0;
  // The lambda holds a reference to a local, so it must not be called after this function returns.
  // That holds with a client that answers within Send.
  Network::HttpResponseDelegate del([&answers](const std::shared_ptr<Network::HttpResponse>&) { ++answers; });
  for (auto _ : state) client.Send(request, del);
  benchmark::DoNotOptimize(answers);
}

void BM_RequestBareClient(benchmark::State& state) {
  AnsweringClient client;
  SendLoop(state, client);
}
BENCHMARK(BM_RequestBareClient);

void BM_RequestThroughQualityStats(benchmark::State& state) {
  auto client = std::make_shared<ServerSync::QualityStatsHttpClient>(std::make_shared<AnsweringClient>());
  SendLoop(state, *client);
}
BENCHMARK(BM_RequestThroughQualityStats);

}  // namespace
