// The word definitions and the bonus-words popup: a query of 20 words all in the cache; opening
// the popup's template with 200 words in its grid, to its first frame; and the frames of a
// 30-coin claim flying into the top bar's counter (headless, the popup's own canvas included).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/board-screens/ShippedContent.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/gui/UIViewControllerFactory.hpp"
#include "game/board-screens/DictionaryQueryManager.hpp"
#include "game/board-screens/IGameDictionary.hpp"
#include "game/board-screens/ui/BonusWordsPopupController.hpp"
#include "game/installers/GameModelDefaultsInstaller.hpp"
#include "game/installers/GameTypes.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

using Engyn::Ref;

// Answers nothing: every word of the benchmark is cached.
class SilentDictionary : public Engyn::Object, public IGameDictionary {
 public:
  Engyn::Event<const DictionaryWordData&>& OnWordLoadSuccess() override { return _success; }
  Engyn::Event<const std::string&>& OnWordLoadFailure() override { return _failure; }
  // Nothing requested here is ever answered, so a query can only end through words already cached.
  void LoadDefinition(const std::vector<std::string>&) override {}

 private:
  Engyn::Event<const DictionaryWordData&> _success;
  Engyn::Event<const std::string&> _failure;
};

// The names differ by their number, so no two words share a cache entry: Words(3) gives WORD0,
// WORD1 and WORD2.
std::vector<std::string> Words(int count) {
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i) words.push_back("WORD" + std::to_string(i));
  return words;
}

void BM_StartQueryOf20CachedWords(benchmark::State& state) {
  auto dictionary = std::make_shared<SilentDictionary>();
  DictionaryQueryManager manager(dictionary);
  const auto words = Words(20);
  // The manager has to exist before this loop, since an event reaches only those listening when it
  // is raised. Afterwards each of the 20 words has been answered once, so the timed part asks for
  // nothing new.
  for (const auto& w : words)
    dictionary->OnWordLoadSuccess().Raise(DictionaryWordData(w, "a definition of " + w));
  int finished = 0;
  for (auto _ : state) {
    // The callback has to run inside StartQuery: the query is disposed on the next line and no
    // later answer would come. The disposal is part of the measured time.
    auto query = manager.StartQuery(words, [&] { ++finished; });
    query->Dispose();
  }
  // One finish is due per iteration, so 1000 iterations with 999 finishes report an error instead
  // of a time that covers unfinished queries.
  if (finished != static_cast<int>(state.iterations())) state.SkipWithError("a query did not finish at once");
}
BENCHMARK(BM_StartQueryOf20CachedWords)->Unit(benchmark::kMicrosecond);

void BM_OpenBonusWordsPopupWith200Words(benchmark::State& state) {
  Engyn::HeadlessHost host;
  BenchContent::UseShippedContent();
  auto tpl = BonusWordsPopupController::LoadTemplate();
  const auto words = Words(200);
  host.Step();
  for (auto _ : state) {
    auto popup = Engyn::Instantiate(tpl);
    popup->Scroll()->WordList = words;
    host.Step();  // the grid starts and binds the cells in view
    // Teardown is left out of the time. The step after it lets the frame work that follows the
    // destruction end here, so that each iteration starts from a host without an older popup.
    state.PauseTiming();
    Engyn::DestroyImmediate(Ref<Engyn::SceneObject>(&popup->GetSceneObject()));
    host.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenBonusWordsPopupWith200Words)->Unit(benchmark::kMicrosecond)->Iterations(200);

class BenchInstaller : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(BenchInstaller, (Lanternfold::Dependency::Installer))
 public:
  // Has to be filled before the installer goes to Services; left empty, only the defaults are
  // bound.
  std::function<void(Lanternfold::Dependency::IBindingContainer&)> Bindings;
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& c) override {
    c.Install(std::make_shared<GameModelDefaultsInstaller>());
    if (Bindings) Bindings(c);
  }
};

// The paths in _resourceContainers start at the root's child and must match the object names
// below: TopBar/Gold/Icon is Icon inside Gold inside TopBar. A renamed object would leave the
// claim without its GOLD counter, which the benchmark reports as an error.
constexpr const char* kScreen = R"({"root": {"name": "Screen", "components": [{"$type": "RectTransform"},
    {"$type": "Canvas"}, {"$type": "Lanternfold.GUIControl.UIViewController"}],
  "children": [{"name": "TopBar", "components": [{"$type": "RectTransform", "sizeDelta": [1080, 140]},
      {"$type": "TopBarView", "_resourceContainers": [{"Type": "GOLD", "Icon": "TopBar/Gold/Icon",
       "Container": "TopBar/Gold", "Amount": "TopBar/Gold/Amount"}]},
      {"$type": "TopBarController", "_topBarView": "TopBar"}],
    "children": [{"name": "Gold", "components": [{"$type": "RectTransform", "sizeDelta": [260, 100]}],
      "children": [{"name": "Icon", "components": [{"$type": "RectTransform", "sizeDelta": [72, 72]}, {"$type": "Image"}]},
                   {"name": "Amount", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"}]}]}]}]}})";

void BM_FrameOf30CoinClaim(benchmark::State& state) {
  Engyn::HeadlessHost host;
  BenchContent::UseShippedContent();
  auto player = std::make_shared<PlayerModel>();
  auto game = std::make_shared<GameModel>();
  auto stack =
      Engyn::SceneObject::Create("Screens")->AddComponent<Lanternfold::GUIControl::ScreensController>();
  auto installer = Engyn::ScriptableObject::Create<BenchInstaller>();
  // Captures the locals by reference, so they have to outlive the container's use of them;
  // Services is disposed at the end of the function, before they go out of scope.
  installer->Bindings = [&](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<PlayerModel>().ToInstance(player);
    c.Bind<GameModel>().ToInstance(game);
    c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
        [&](Lanternfold::Dependency::IResolutionContainer&) {
          // Shares ownership with the scene's reference while pointing at the controller, so no
          // second owner is created that would delete it.
          return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
        });
  };
  Lanternfold::Dependency::Services::Instance()->Install(Ref<Lanternfold::Dependency::Installer>(installer));
  host.Step();
  using namespace Lanternfold::Attributes;
  auto json = [](const char* t) { return JsonAttrParser().ParseString(t)->AsDic(); };
  // One bonus word reaches the first step, and the reward at the same index is 30 gold: the 30
  // coins of each claim.
  game->Config()->Init(json(R"({"bonus_words_progression": [1], "bonus_words_gold_rewards": [30]})"),
                       MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                       MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
  PlayerModel::InitData d;
  d.CampaignLanguage = "en";
  d.Resources = std::make_shared<ResourcePool>();
  d.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>(
      LanguagesProgressionData::Records{{"en", std::make_shared<LanguageStoredData>()}});
  player->Init(std::move(d));
  player->InitServiceDependencies();
  auto screenTpl = Engyn::DataFiles::ReadTemplate(kScreen, "Screen.tpl.json");
  auto screen = Engyn::Instantiate(screenTpl)->GetComponent<Lanternfold::GUIControl::UIViewController>();
  // The screen stays at the bottom of the stack for the whole run, so a count of 1 means that no
  // popup is open.
  stack->PushImmediate(screen);
  auto tpl = BonusWordsPopupController::LoadTemplate();
  Ref<BonusWordsPopupController> popup;
  int64_t frames = 0;
  int64_t claims = 0;
  for (auto _ : state) {
    // One claim spans many iterations, each a single frame. A new popup is set up, untimed, on the
    // first pass and whenever the previous claim has ended.
    if (!popup || popup->FinishRan()) {
      state.PauseTiming();
      // The finished popup off the stack, the screen on top again.
      if (popup) {
        if (stack->Count() > 1) stack->PopImmediate();
        // Tested again because the pop may already have destroyed the popup, which empties the
        // reference.
        if (popup) Engyn::DestroyImmediate(Ref<Engyn::SceneObject>(&popup->GetSceneObject()));
        host.Step();
      }
      if (stack->Count() != 1) {
        state.SkipWithError("the claimed popup stayed on the stack");
        break;
      }
      QPResourcesUtils::ModifyResource(*player, QPResourcesUtils::ResourceType::BONUS_WORD, 1, false);
      popup = Engyn::Instantiate(tpl);
      stack->PushImmediate(Ref<Lanternfold::GUIControl::UIViewController>(popup));
      popup->Init(1, 0, nullptr);
      host.Step();
      popup->OnClaim();
      // A flight takes frames, so a claim that has finished at once had nowhere to fly, and timing
      // its frames would measure an idle screen.
      if (popup->FinishRan()) {
        state.SkipWithError("the claim found no gold counter");
        break;
      }
      ++claims;
      state.ResumeTiming();
    }
    host.Step();
    ++frames;
  }
  // Tells how many flights the frames cover: 1200 iterations with 10 claims would mean about 120
  // frames each.
  state.counters["claims"] = static_cast<double>(claims);
  (void)frames;
  Lanternfold::Dependency::Services::Instance()->Dispose();
}
BENCHMARK(BM_FrameOf30CoinClaim)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
