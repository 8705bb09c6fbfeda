// The edit-profile popup, headless, from its shipped template: its appearance with 100 avatars
// (pushed, filled, laid out and shown; goal 5 ms) and one frame of its grid scrolling (goal 0.5 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "game/progression/tests/AvatarTestSupport.hpp"
#include "game/progression/ui/AvatarGrid.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/controls/ScrollView.hpp"

namespace {

// The avatars' test world, run outside a test: 100 avatars over 20 unlock levels.
struct World : AvatarTest::AvatarWorld {
  World() {
    std::string rows;
    for (int i = 0; i < 100; ++i)
      rows += std::string(i ? ", " : "") + R"({"id": "avatar_)" + std::to_string(i) +
              R"(", "texture": "avatar_owl", "unlock_level": )" + std::to_string(i % 20) + "}";
    game->Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(R"({"avatars_v3": {"avatars": [)" +
                                                                      rows + "]}}"));
    playerModel->Profile.SetAvatarId("avatar_7");
  }
  Engyn::Ref<EditProfilePopupController> Open() {
    auto editor = UIStackControllerExtension::InstantiateAndPushView<EditProfilePopupController>(
        *stack, EditProfilePopupController::LoadPrefab(), [](EditProfilePopupController&) {});
    host.StepFrames(2);
    return editor;
  }
  void CloseAll() {
    while (stack->Top()) stack->PopImmediate();
    host.StepFrames(2);
  }
  void TestBody() override {}
};

void BM_EditProfileAppear(benchmark::State& state) {
  World world;
  size_t cells = 0;
  for (auto _ : state) {
    auto editor = world.Open();
    if (!editor || !editor->Grid()) {
      state.SkipWithError("the popup did not open");
      return;
    }
    cells = editor->Grid()->Cells().size();
    state.PauseTiming();
    world.CloseAll();
    state.ResumeTiming();
  }
  state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_EditProfileAppear)->Unit(benchmark::kMillisecond);

void BM_AvatarGridScrollFrame(benchmark::State& state) {
  World world;
  auto editor = world.Open();
  world.host.StepFrames(30);
  auto scroll = editor && editor->Grid() ? editor->Grid()->GetSceneObject().GetComponent<Engyn::ScrollView>()
                                         : Engyn::Ref<Engyn::ScrollView>();
  if (!scroll) {
    state.SkipWithError("no grid");
    return;
  }
  float position = 1.f;
  for (auto _ : state) {
    // Top to bottom and back, a tenth of the content per frame.
    position -= 0.1f;
    if (position < 0.f) position = 1.f;
    scroll->SetVerticalNormalizedPosition(position);
    world.host.Step();
  }
}
BENCHMARK(BM_AvatarGridScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
