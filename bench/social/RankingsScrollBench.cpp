// The rankings popup's list scrolled through 100 rows, one a frame, on the shipped templates: after
// one warm-up pass no row is made any more, the leaving rows are rebound to the entering ones.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/social/tests/SocialScreensSupport.hpp"
#include "game/social/ui/RankingListController.hpp"
#include "game/social/ui/RankingsPopupController.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace {

// The screens fixture outside a test run: the benchmark drives it.
struct RankingsScroll : SocialScreenTest::SocialScreens {
  void TestBody() override {}
};

constexpr int kFriends = 300;
constexpr int kRowsPerPass = 100;

void BM_RankingsScroll100Rows(benchmark::State& state) {
  RankingsScroll screens;
  const Engyn::Ref<Engyn::Texture2D> picture = Engyn::Texture2D::Create(8, 8, "friend");
  for (int i = 0; i < kFriends; ++i) {
    screens.AddFriend("Friend " + std::to_string(i), 100000 - 7 * i, 1 + i % 90);
    screens.friendsSocial->Friends.back().SocialData()->PortraitTexture = picture;
  }
  screens.Start();
  auto popup = UIStackControllerExtension::InstantiateAndPushView(
      *screens.stack, RankingsPopupController::LoadPrefab(), {}, true);
  screens.Settle();
  screens.host.StepFrames(3);
  const Engyn::Ref<RankingListController> list = popup ? popup->List() : Engyn::Ref<RankingListController>();
  if (!list || list->ItemsCount() < kRowsPerPass + 1) {
    state.SkipWithError("the rankings popup did not show the friends");
    return;
  }
  const Engyn::Ref<Engyn::ScrollView> scroll = list->GetSceneObject().GetComponent<Engyn::ScrollView>();
  const Engyn::RectTransform& content = *scroll->Content();
  // Warm-up: one pass down and back, so every holder the viewport needs exists.
  int row = 0, step = 1;
  auto scrollOneRow = [&] {
    if (row + step < 0 || row + step > kRowsPerPass) step = -step;
    row += step;
    list->ScrollTo(row, 0.f, 0.f);
    screens.host.Step();
  };
  for (int i = 0; i < kRowsPerPass; ++i) scrollOneRow();
  if (!list->HolderOfItem(kRowsPerPass) || list->HolderOfItem(0)) {
    state.SkipWithError("the list did not follow the scroll");
    return;
  }
  for (int i = 0; i < kRowsPerPass; ++i) scrollOneRow();
  const int warmHolders = list->HoldersCreated();
  const int warmObjects = content.ChildCount();
  for (auto _ : state)
    for (int i = 0; i < kRowsPerPass; ++i) scrollOneRow();
  const int made = list->HoldersCreated() - warmHolders;
  state.counters["holders"] = warmHolders;
  state.counters["made_after_warmup"] = made;
  state.counters["objects_added"] = static_cast<double>(content.ChildCount() - warmObjects);
  if (made != 0 || content.ChildCount() != warmObjects)
    state.SkipWithError("rows were instantiated after the warm-up");
}
BENCHMARK(BM_RankingsScroll100Rows)->Unit(benchmark::kMillisecond);

}  // namespace
