// The banner's decision at a change of the screen stack, which runs at every push and pop: the
// top full-screen view, the player's level and ad protection, the board's game type found by
// walking the stack, the top entry. Two stacks of eight views: the region list over the title over
// six plain screens (the banner wanted), and a plain popup over it (not wanted). The goal: at most
// 10 µs and no allocation.
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "game/ads-notifications/IGameVideoAdsManager.hpp"
#include "game/ads-notifications/ui/BannerAdsManager.hpp"
#include "game/collection/ui/RegionListPopupController.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using Lanternfold::GUIControl::UIViewController;

// Adds nothing to UIViewController, so it can be a screen or a popup whose type carries no banner
// rule of its own.
class Plain : public UIViewController {
  ENGYN_TYPE(Plain, (UIViewController))
};

// The fixture comes from the tests and leaves TestBody pure virtual. The empty override makes the
// type concrete, so a benchmark can hold one as a local with no test runner.
struct Screens : ScreenTest::ScreenFixture {
  void TestBody() override {}
};

// Builds a view of type T on a scene object of its own. IsFullScreen is set before the view is
// returned, so the stack sees its final value at the push.
template <class T>
Engyn::Ref<UIViewController> View(const char* name, bool fullScreen) {
  auto object = Engyn::SceneObject::Create(name);
  object->AddComponent<Engyn::RectTransform>();
  Engyn::Ref<T> view = object->AddComponent<T>();
  view->IsFullScreen = fullScreen;
  return Engyn::Ref<UIViewController>(view);
}

// Shared body of both cases. The flag adds the popup and also fixes the expected answer: wanted
// without it, not wanted with it. All the setup stays outside the timed loop.
void Decide(benchmark::State& state, bool plainPopupOnTop) {
  using namespace Lanternfold::Attributes;
  Screens screens;
  auto game = std::make_shared<GameModel>();
  game->Config()->Init(MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                       JsonAttrParser()
                           .ParseString(R"({"banner_enabled": true, "banner_min_level": 20,
                               "banner_enabled_saga_map": true})")
                           ->AsDic(),
                       MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr,
                       nullptr);
  auto player = std::make_shared<PlayerModel>();
  LanguagesProgressionData::Records records;
  auto record = std::make_shared<LanguageStoredData>();
  // Above the banner_min_level of 20 in the config, so the level does not rule the banner out and
  // the popup is the one difference between the cases.
  record->Level = 25;
  // Filed under the same "en" that CampaignLanguage names below.
  records.emplace_back("en", record);
  PlayerModel::InitData data;
  data.CampaignLanguage = "en";
  data.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>(std::move(records));
  data.Resources = std::make_shared<ResourcePool>(ResourcePool{{"gold", 100}});
  player->Init(std::move(data));
  // Assigned before StartRoot. The lambda holds the locals by reference, and they live until this
  // function returns.
  screens.extraBindings = [&](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<IGameVideoAdsManager>().ToSingle<EmptyGameVideoAdsManager>();
    c.Bind<PlayerModel>().ToInstance(player);
    c.Bind<GameModel>().ToInstance(game);
    c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
        [&screens](Lanternfold::Dependency::IResolutionContainer&) {
          // The aliasing constructor shares ownership with the stack's owner but points at the
          // controller, so the manager reads the very stack the views are pushed on.
          return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(screens.stack.Owner(),
                                                                             screens.stack.Get());
        });
    c.Bind<BannerAdsManager>().ToSingle<BannerAdsManager>();
  };
  screens.StartRoot();
  auto banners = Lanternfold::Dependency::Services::Resolve<BannerAdsManager>();
  for (int i = 0; i < 6; ++i) screens.stack->PushImmediate(View<Plain>("Screen", true), true);
  screens.stack->PushImmediate(View<MainMenuController>("Title", true), true);
  // Not full screen, so the title beneath it remains the top full-screen view.
  screens.stack->PushImmediate(View<RegionListPopupController>("RegionList", false), true);
  if (plainPopupOnTop) screens.stack->PushImmediate(View<Plain>("Popup", false), true);
  screens.Settle();
  // Equal values mean a wrong answer: with the popup on top, true must not come back. This call
  // also runs the decision once before allocations are counted.
  if (banners->WantedOnStack() == plainPopupOnTop)
    state.SkipWithError("the stack's answer is not the one set up");

  const uint64_t before = Engyn::Testing::AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(banners->WantedOnStack());
  // The mean per decision: 3,000 allocations over 1,000 iterations would show as 3, and the goal
  // is 0.
  state.counters["allocations"] = static_cast<double>(Engyn::Testing::AllocationCount() - before) /
                                  static_cast<double>(state.iterations());
  state.counters["views"] = static_cast<double>(screens.stack->Count());
}

void BM_BannerWanted(benchmark::State& state) {
  Decide(state, false);
}
void BM_BannerHiddenByAPopup(benchmark::State& state) {
  Decide(state, true);
}

}  // namespace

BENCHMARK(BM_BannerWanted);
BENCHMARK(BM_BannerHiddenByAPopup);
