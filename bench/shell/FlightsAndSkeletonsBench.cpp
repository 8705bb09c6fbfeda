// Flying elements and run-time skeletons: a headless frame with 20 elements in flight, each
// drawing a 3-point trail (allocations per frame counted once they are all under way), and the
// build of a three-page skeleton whose bundles are on the device.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/shell/ui/SpineLoader.hpp"
#include "game/shell/ui/TravelElementUI.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/UILine.hpp"

namespace {

// Argument 1: with trails; 0: the same flights without (the baseline of the trail's cost).
void BM_TwentyFlightsWithTrailsFrame(benchmark::State& state) {
  const bool trails = state.range(0) == 1;
  Engyn::HeadlessHost host;
  Engyn::Random::InitState(7);
  auto canvas = Engyn::SceneObject::Create("Canvas");
  canvas->AddComponent<Engyn::RectTransform>()->SetSizeDelta({1080, 1920});
  canvas->AddComponent<Engyn::Canvas>();
  std::vector<Engyn::Ref<TravelElementUI>> flying;
  for (int i = 0; i < 20; ++i) {
    auto object = Engyn::SceneObject::Create("Flying", canvas->GetTransform());
    object->AddComponent<Engyn::RectTransform>()->SetSizeDelta({60, 60});
    object->GetTransform().SetPosition({100.f + 40.f * static_cast<float>(i), 200.f, 0.f});
    auto travel = object->AddComponent<TravelElementUI>();
    if (trails) {
      auto trail = Engyn::SceneObject::Create("Trail", object->GetTransform());
      trail->AddComponent<Engyn::RectTransform>();
      travel->SetTrailLine(trail->AddComponent<Engyn::UILine>());
    }
    travel->SetTrail(6.f, 0.f, 3);
    travel->SetAppearTime(0.f);
    travel->SetTravelTime(3600.f);  // in flight for the whole run
    travel->SetPathEasing(Engyn::Ease::InOutQuad);
    travel->SetPathControlPointAndPathType(
        {{0.3f, 0.6f}, {0.1f, 0.3f}, TravelElementUI::PathControlPoint::DisplacementDirection::Random},
        TravelElementUI::TravelPathType::Curve);
    travel->TravelTo({900.f, 1700.f - 30.f * static_cast<float>(i), 0.f});
    flying.push_back(travel);
  }
  host.StepFrames(60);  // every path built, every trail full, every buffer grown
  const uint64_t before = Engyn::Testing::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    host.Step();
    ++frames;
  }
  // The total too: a one-time growth of buffers shows as the same total whatever the run's length.
  const uint64_t allocations = Engyn::Testing::AllocationCount() - before;
  state.counters["allocations/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["allocations"] = static_cast<double>(allocations);
  for (const auto& f : flying)
    if (!f->Travelling() || (trails && f->TrailLine()->Points().size() != 3))
      state.SkipWithError("not in flight");
}
BENCHMARK(BM_TwentyFlightsWithTrailsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(4800);

// The services the loader's downloads resolve: the base (routine runner) and the bundle manager.
class Root : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(Root, (Lanternfold::Dependency::Installer))
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& c) override {
    c.Install(Lanternfold::Dependency::Installer::Share(Engyn::Ref<Lanternfold::Dependency::Installer>(
        Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>())));
    c.Install(Lanternfold::Dependency::Installer::Share(Engyn::Ref<Lanternfold::Dependency::Installer>(
        Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>())));
  }
};

void BM_LoadAssetThreePagesOnTheDevice(benchmark::State& state) {
  Engyn::HeadlessHost host;
  Lanternfold::Dependency::Services::Instance()->Install(
      Engyn::Ref<Lanternfold::Dependency::Installer>(Engyn::ScriptableObject::Create<Root>()));
  host.Step();
  Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
      ->SetBundlesFolder(std::string(MG_SOURCE_DIR) + "/game/shell/tests/data/Bundles");
  const SpineAssetData owl("owl", "owlatlas", {"owlpage1", "owlpage2", "owlpage3"});
  const SpineAssetData hen("hen", "henatlas", {"henpage"});
  auto object = Engyn::SceneObject::Create("Character");
  object->AddComponent<Engyn::RectTransform>();
  auto graphic = object->AddComponent<Engyn::SkeletonGraphic>();
  auto loader = object->AddComponent<SpineLoader>();
  bool built = true;
  for (auto _ : state) {
    // The same data twice is ignored: the hen in between, untimed.
    state.PauseTiming();
    loader->LoadAsset(hen, hen);
    state.ResumeTiming();
    loader->LoadAsset(owl, hen);
    built = built && graphic->IsValid() && loader->Shown() && loader->Shown()->Json == "owl";
    state.PauseTiming();
    // The skeleton objects each build leaves would pile up otherwise.
    for (int i = object->GetTransform().ChildCount() - 1; i >= 0; --i)
      Engyn::DestroyImmediate(&object->GetTransform().GetChild(i).GetSceneObject());
    state.ResumeTiming();
  }
  if (!built) state.SkipWithError("the owl was not built");
}
BENCHMARK(BM_LoadAssetThreePagesOnTheDevice)->Unit(benchmark::kMicrosecond);

}  // namespace
