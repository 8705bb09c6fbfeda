// The store popup's list, headless: its rows rebuilt from 60 products (a title per section, the
// rows in view bound again; goal 2 ms), and one frame of a scroll through them (goal 0.5 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/installers/GameModelDefaultsInstaller.hpp"
#include "game/installers/GameTypes.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/OfferItemDisplayData.hpp"
#include "game/store/StoreHistory.hpp"
#include "game/store/StoreItemDisplayData.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "game/store/ui/StoreScrollList.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

using Engyn::Ref;

// Lets the world below supply its bindings as a function, without an installer class that knows
// the world's members.
class BenchInstaller : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(BenchInstaller, (Lanternfold::Dependency::Installer))
 public:
  std::function<void(Lanternfold::Dependency::IBindingContainer&)> Bindings;
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& c) override {
    // The game's defaults go in first and the world's own bindings after them. Bindings may be
    // left empty; calling an empty std::function would throw, hence the test.
    c.Install(std::make_shared<GameModelDefaultsInstaller>());
    if (Bindings) Bindings(c);
  }
};

// The stack is given a close-app view, but nothing here should appear when it is shown, so Show
// does nothing.
class NoCloseApp : public Engyn::Object, public Lanternfold::GUIControl::UIStackController::ICloseAppView {
 public:
  void Show() override {}
};

class Products : public Engyn::Object, public IGameProductProvider {
 public:
  const std::vector<::ProductData>& ProductData() const override { return List; }
  std::vector<::ProductData> List;
};

// 60 products in runs of store items, packs and one-time offers, each with a reward of two kinds.
std::shared_ptr<Products> SixtyProducts() {
  auto products = std::make_shared<Products>();
  for (int i = 0; i < 60; ++i) {
    ProductData p;
    const std::string id = "mg.product." + std::to_string(i);
    p.Product =
        Lanternfold::Purchase::Product(id, "Product " + std::to_string(i), 0.99f + static_cast<float>(i),
                                       "USD", "$" + std::to_string(i) + ".99");
    // The kind changes every five products: 0 to 4 are store items, 5 to 14 offers, 15 to 19 store
    // items again. For i = 7, 7 / 5 = 1, so the offer's third argument is true and its second
    // false; for i = 12 it is the other way round. Over 60 products each of the three kinds gets
    // 20.
    if ((i / 5) % 3 == 0) {
      // The two flags vary with i so that the rows aren't all alike: product 0 has both set, 16
      // just the first, and 17 neither.
      auto item = std::make_shared<StoreItemDisplayData>(i % 4 == 0, i % 7 == 0, false, false);
      item->RewardAmount = 100 * (i + 1);
      item->Description = "tid_store_gold_small_desc";
      p.DisplayData = item;
    } else {
      auto offer = std::make_shared<OfferItemDisplayData>("o" + std::to_string(i), (i / 5) % 3 == 2,
                                                          (i / 5) % 3 == 1, 25);
      offer->Title = "tid_store_pack_starter";
      p.DisplayData = offer;
    }
    p.DisplayData->ImageName = "pack_starter";
    // The order follows i, which keeps the runs of five together and gives the list several
    // sections to title.
    p.DisplayOrder = i;
    products->List.push_back(p);
  }
  return products;
}

// Everything the popup needs to open for real: a host, a stack, the bindings and the content on
// disk. Member order matters, because the host is declared first and so destroyed last, after the
// references to the popup and the stack are gone.
struct StoreBenchWorld {
  Engyn::HeadlessHost host;
  std::shared_ptr<Products> products = SixtyProducts();
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<NoCloseApp> closeApp = std::make_shared<NoCloseApp>();
  Ref<Lanternfold::GUIControl::ScreensController> stack;
  Ref<StorePopupController> store;

  StoreBenchWorld() {
    static Engyn::TypeRegistry registry;
    // A static initialiser runs once per process, so the template types are registered by the
    // first world and later worlds reuse them. The benchmark library may call a benchmark function
    // several times, and each call builds a new world.
    static bool done = [] {
      RegisterTemplateTypes(registry);
      return true;
    }();
    (void)done;
    // Must be set before the popup is opened, since its template is loaded from this content
    // folder.
    Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>();
    data.StoreHistory = std::make_shared<StoreHistory>();
    player->Init(std::move(data));
    stack = Engyn::SceneObject::Create("Screens")->AddComponent<Lanternfold::GUIControl::ScreensController>();
    stack->SetCloseAppView(closeApp);
    auto installer = Engyn::ScriptableObject::Create<BenchInstaller>();
    // The lambda captures this, so the installed bindings stay valid only while the world lives;
    // the destructor disposes of them for that reason.
    installer->Bindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(player);
      c.Bind<IGameProductProvider>().ToInstance(std::static_pointer_cast<IGameProductProvider>(products));
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            // Shares ownership with the stack's owner but points at the controller itself, so no
            // second owner is made that would delete it separately.
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
    };
    // Comes before Open, because the popup's parts get the player, the products and the stack from
    // these services.
    Lanternfold::Dependency::Services::Instance()->Install(
        Ref<Lanternfold::Dependency::Installer>(installer));
    host.Step();
    store = StorePopupController::Open(StorePopupController::ShopOpeningSource::TOP_BAR);
    // Gives the popup time to start and fill its list before a benchmark looks at it.
    host.StepFrames(30);
  }
  // The services are a single instance that outlives the world. Disposing of them here, before the
  // members go, drops the bindings that point into this world and leaves the next one free to
  // install its own.
  ~StoreBenchWorld() { Lanternfold::Dependency::Services::Instance()->Dispose(); }
};

void BM_StoreListRebuildSixtyProducts(benchmark::State& state) {
  StoreBenchWorld world;
  // If the popup did not open, an empty Ref stands in for the list, so the single check below
  // covers a missing popup, a missing list and a wrong product count.
  auto list = world.store ? world.store->ScrollList() : Ref<StoreScrollList>();
  if (!list || list->ProductDataList().size() != 60) {
    state.SkipWithError("the store list did not start with 60 products");
    return;
  }
  for (auto _ : state) {
    list->RetrieveDataAndUpdate();
    benchmark::DoNotOptimize(list->ItemsCount());
  }
  // Counts list rows rather than products, so section titles are in it too. It is read after the
  // loop and shows how much work a rebuild stood for.
  state.counters["rows"] = static_cast<double>(list->ItemsCount());
}
BENCHMARK(BM_StoreListRebuildSixtyProducts)->Unit(benchmark::kMicrosecond);

void BM_StoreListScrollFrame(benchmark::State& state) {
  StoreBenchWorld world;
  auto list = world.store ? world.store->ScrollList() : Ref<StoreScrollList>();
  if (!list || list->ItemsCount() == 0) {
    state.SkipWithError("the store list did not start");
    return;
  }
  // Down and up again through every row, one row's height or so a frame.
  const int count = list->ItemsCount();
  int row = 0, step = 1;
  for (auto _ : state) {
    row += step;
    // Turns round at both ends. With 5 rows the targets run 1, 2, 3, 4, then 3, 2, 1, 0, then 1
    // again, so the scroll moves by one row each frame and doesn't jump from the end to the top.
    if (row <= 0 || row >= count - 1) step = -step;
    list->ScrollTo(row);
    world.host.Step();
  }
  // The number of holders made over the whole run. Set against the row count, it shows how far
  // rows in view reuse the holders of those scrolled away.
  state.counters["holders"] = static_cast<double>(list->HoldersCreated());
}
BENCHMARK(BM_StoreListScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
