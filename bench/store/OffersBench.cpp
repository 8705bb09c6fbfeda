// The offer manager over 200 configured offers (goal 100 µs each): a trigger that scans them all
// and starts none (every one gated above the player's level), a trigger that draws one and starts
// it, and the once-a-second tick with all 200 running (scheduled, so the limits let them in).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/purchase/testing/FakePurchaseService.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/OfferManager.hpp"
#include "game/store/StoreHistory.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/StoreParser.hpp"
#include "game/store/TimedOfferItemDisplayData.hpp"

namespace {

using namespace Lanternfold;
// The id loop in World and the check in the tick bench both take their count from here, so the two
// can't drift apart.
constexpr int kOffers = 200;

// Hands the manager a plain list that World fills directly, in place of a real catalogue. The
// manager gets a reference to List, so entries have to be in it before ProductsUpdated is raised.
class Products : public Engyn::Object, public IGameProductProvider {
 public:
  const std::vector<::ProductData>& ProductData() const override { return List; }
  std::vector<::ProductData> List;
};

// A manager wired to fakes, with every offer sharing one rules text. The benchmarks differ in that
// text: it decides whether an offer may start, while ids, groups, durations and limits stay the
// same.
struct World {
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<StoreModel> store = std::make_shared<StoreModel>();
  std::shared_ptr<Products> products = std::make_shared<Products>();
  std::shared_ptr<Purchase::Testing::FakePurchaseService> service =
      std::make_shared<Purchase::Testing::FakePurchaseService>();
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<Connectivity::FakeSessionWatcher> session =
      std::make_shared<Connectivity::FakeSessionWatcher>();
  std::shared_ptr<OfferManager> manager = std::make_shared<OfferManager>();

  // rules: the "rules" of every offer.
  explicit World(const std::string& rules) {
    // The player starts with an empty pool and an empty purchase history, so no offer has been
    // bought before against its purchase_limit of 3.
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>();
    data.StoreHistory = std::make_shared<StoreHistory>();
    player->Init(std::move(data));
    std::string items, timed, offers;
    for (int i = 0; i < kOffers; ++i) {
      const std::string id = "o" + std::to_string(i);
      const std::string sep = i ? "," : "";
      items += sep + R"({"store_id":")" + id + R"(","enabled":true,"rewards":{"gold":1}})";
      timed += sep + R"({"store_id":")" + id + R"("})";
      // Groups go round by i % 4: o0, o4 and o8 fall in group 0, o3 and o7 in group 3, giving 50
      // offers to each. All four numbers are listed in enabled_groups below, so no offer drops out
      // because of its group.
      offers += sep + R"({"store_id":")" + id + R"(","group":)" + std::to_string(i % 4) +
                R"(,"duration":100000,"purchase_limit":3,"rules":)" + rules + "}";
    }
    // Parsing has to come before the loop below, which reads the display data it stores. An id
    // must appear in all three arrays: as an item with its reward, as display data, and as a
    // configured offer with its rules.
    StoreParser(store, player)
        .Parse(Attributes::JsonAttrParser().ParseString(
            R"({"items":[)" + items + R"(],"timed_offers_display_data":[)" + timed +
            R"(],"offers_globals":[{"key":"max_offers","value":1},{"key":"enabled_groups","value":[0,1,2,3]}],)"
            R"("offers_config":[)" +
            offers + "]}"));
    for (const auto& [id, item] : store->TimedOfferItemsDisplayData) products->List.push_back({id, item, 0});
    manager->SetServices(player, store, session, nullptr);
    manager->SetAppEvents(events);
    manager->SetPurchaseService(service);
    manager->SetProductDataProvider(products);
    // From here the start of a game is played through by hand: game loaded, store loaded, products
    // known. Loaded is set before the event is raised, so a listener that looks at the flag while
    // handling it finds it true.
    events->GameWasLoaded().Run();
    service->Loaded = true;
    service->ProductsUpdated().Raise(Purchase::LoadProductsState::Success, std::nullopt);
    products->ProductsUpdated().Raise();
  }
  // Takes the app events away from the manager while both still exist. The members are destroyed
  // after this body has run, in reverse order, so the manager goes before the services it was
  // given.
  ~World() { manager->SetAppEvents(nullptr); }
};

void BM_TryTriggerOfferNoneValid(benchmark::State& state) {
  // The fresh player is far below level 1000, so every offer fails its rule and each call has to
  // go through the whole list without starting anything. The world's state is thus the same on
  // each pass.
  World world(R"([{"level":{"relation":">=","value":1000}}])");
  for (auto _ : state) benchmark::DoNotOptimize(world.manager->TryTriggerOffer());
}
BENCHMARK(BM_TryTriggerOfferNoneValid)->Unit(benchmark::kMicrosecond);

void BM_TryTriggerOfferStartsOne(benchmark::State& state) {
  // Both conditions have a lower bound of 0, so a new player passes them and the draw has the full
  // set of offers to choose from.
  World world(R"([{"level":{"relation":">=","value":0}},{"max_display":{"relation":">=","value":0}}])");
  for (auto _ : state) {
    // Ends what the previous pass started, because max_offers is 1 and an offer still running
    // would hold the only place. The loop walks a vector of its own, so removing an offer can't
    // disturb the iteration. On the first pass there is nothing to remove.
    for (const auto& [id, running] : std::vector(world.manager->GetRunningOffersEnumerator()))
      world.manager->RemoveRunningOffer(id);
    benchmark::DoNotOptimize(world.manager->TryTriggerOffer());
  }
}
BENCHMARK(BM_TryTriggerOfferStartsOne)->Unit(benchmark::kMicrosecond);

void BM_TickWith200Running(benchmark::State& state) {
  // The start lies ten before the present timestamp: at 5000 it would be 4990. It has therefore
  // passed already, and with a duration of 100000 the end stays far off while the benchmark runs.
  const std::string start = std::to_string(Utils::TimeUtils::Timestamp() - 10);
  World world(R"([{"start_time":{"timestamp":)" + start + "}}]");
  // Each successful call starts an offer, so the loop ends when none is left to start.
  while (world.manager->TryTriggerOffer()) {
  }
  // With fewer offers running the tick would look cheaper than it is. No return is needed, since a
  // state marked as skipped makes the timed loop below run zero passes.
  if (world.manager->GetRunningOffersEnumerator().size() != kOffers)
    state.SkipWithError("not all offers run");
  for (auto _ : state) world.manager->Update();
}
BENCHMARK(BM_TickWith200Running)->Unit(benchmark::kMicrosecond);

}  // namespace
