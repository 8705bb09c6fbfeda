// A frame of the board's flights: 20 letters flying to their tiles and a 10-coin burst, on the
// game's side (under a plain object, so the canvas pass has nothing of theirs to redraw), and a
// whole headless frame of the head-up display scene with them over 60 tiles. Allocations per
// frame are counted after spawning.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/board-screens/ShippedContent.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board-screens/ui/TravelParticleController.hpp"
#include "game/board-screens/ui/TravelingLetterNormal.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/installers/GameTypes.hpp"
#include "game/map/tests/ModeHandlerFakes.hpp"
#include "game/model/LevelModel.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using Engyn::Ref;
using Engyn::SceneObject;

// Tiles in rows of ten under `board`, each showing a letter.
std::vector<Ref<Tile>> MakeTiles(Engyn::Transform& board, int count) {
  std::vector<Ref<Tile>> tiles;
  auto tpl = Engyn::Resources::Load<Tile>("Board/Tile");
  for (int i = 0; i < count; ++i) {
    auto tile = Engyn::Instantiate(tpl, &board);
    tile->GetComponent<Engyn::RectTransform>()->SetAnchoredPosition(
        {60.f + 100.f * static_cast<float>(i % 10), -60.f - 100.f * static_cast<float>(i / 10)});
    tile->Cell()->SetLetter(std::string(1, static_cast<char>('A' + i % 26)));
    tiles.push_back(tile);
  }
  return tiles;
}

// 20 letters to the tiles and a burst of 10 coins, all under `air`; the flights last 30 s so a
// run of frames never sees one end.
struct Flights {
  std::vector<Ref<TravelingLetterNormal>> letters;
  Ref<TravelParticleController> burst;

  void Launch(Engyn::Transform& air, const std::vector<Ref<Tile>>& tiles) {
    auto letterTpl = Engyn::Resources::Load<TravelingLetterNormal>("Board/TravelingLetterNormal");
    for (int i = 0; i < 20; ++i) {
      auto letter = Engyn::Instantiate(letterTpl, &air);
      letter->GetTransform().SetPosition({540.f, 400.f, 0.f});
      letter->Setup(tiles[static_cast<size_t>(i) % tiles.size()]);
      letter->TravelController().SetTravelTime(30.f);
      letter->TravelTo(tiles[static_cast<size_t>(i) % tiles.size()]->Center(), true);
      letters.push_back(letter);
    }
    auto holder = SceneObject::Create("Burst", air);
    holder->AddComponent<Engyn::RectTransform>();
    std::vector<Ref<Engyn::Image>> icons;
    for (int i = 0; i < 10; ++i) {
      auto icon = SceneObject::Create("Icon", holder->GetTransform());
      icon->AddComponent<Engyn::RectTransform>()->SetSizeDelta({64, 64});
      icons.push_back(icon->AddComponent<Engyn::Image>());
    }
    burst = holder->AddComponent<TravelParticleController>();
    auto coinTpl = Engyn::Resources::Load<TravelingElementUIExtension>("Board/TravelingCoin");
    // A slow coin: the burst's rise and fade take 1.25 s, then the ten coins fly.
    coinTpl->TravelController().SetTravelTime(30.f);
    burst->Init(50, nullptr, icons, {}, coinTpl, {}, QPResourcesUtils::ResourceType::GOLD, true, "");
  }
};

void BM_FlightsFrameGameSide(benchmark::State& state) {
  Engyn::HeadlessHost host;
  BenchContent::UseShippedContent();
  auto air = SceneObject::Create("Air");
  air->AddComponent<Engyn::RectTransform>();
  auto board = SceneObject::Create("Board", air->GetTransform());
  board->AddComponent<Engyn::RectTransform>()->SetSizeDelta({1000, 600});
  auto tiles = MakeTiles(board->GetTransform(), 20);
  Flights flights;
  flights.Launch(air->GetTransform(), tiles);
  host.StepFrames(90);  // past the burst's rise: its coins are in the air
  const uint64_t before = Engyn::Testing::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    host.Step();
    ++frames;
  }
  state.counters["allocations/frame"] =
      static_cast<double>(Engyn::Testing::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FlightsFrameGameSide)->Unit(benchmark::kMicrosecond)->Iterations(1200);

void BM_HudSceneFrameWithFlights(benchmark::State& state) {
  Engyn::HeadlessHost host;
  BenchContent::UseShippedContent();
  const std::string file = std::string(MG_TEST_DATA_DIR) + "/HudScene.tpl.json";
  auto scene = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(Engyn::detail::ReadWholeFile(file), file));
  host.Step();
  auto& boardArea = *scene->GetTransform().Find("Canvas/Board");
  auto tiles = MakeTiles(boardArea, 60);
  Flights flights;
  flights.Launch(*scene->GetTransform().Find("Canvas/Flights"), tiles);
  host.StepFrames(90);
  for (auto _ : state) host.Step();
}
BENCHMARK(BM_HudSceneFrameWithFlights)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The level-complete popup: its template instantiated, Init over a bundle of fakes (a chapter of
// five levels with its bar, separators and icons) and its first frame; a later frame of its
// sequence (the appear tweens, the count, the bar) alone; and a frame of the head-up display
// scene with the popup over it. Headless, without a services root (every service the popup
// resolves is absent, so the wallet steps do nothing and only the views run).
std::shared_ptr<LevelModel> Level() {
  auto data = Lanternfold::Attributes::JsonAttrParser()
                  .ParseString(R"({"data":{"letters":["A","R","T"],"board":[["R","A","T"]]}})")
                  ->AsDic();
  return std::make_shared<LevelModel>(*data, 0, 3, nullptr, std::nullopt);
}

struct Popup {
  std::shared_ptr<GameModeScreen> bundle = ModeFakes::MakeFakeBundle(false);
  std::shared_ptr<LevelModel> level = Level();
  Ref<EndLevelPopupController> popup;

  void Open(Engyn::Transform* parent = nullptr) {
    auto copy = Engyn::Instantiate(Engyn::Resources::Load<SceneObject>("EndLevelPopup"), parent);
    popup = copy->GetComponent<EndLevelPopupController>();
    popup->Init(level, {}, nullptr, bundle.get());
  }
  void Close() { Engyn::Destroy(&popup->GetSceneObject()); }
};

void BM_EndLevelPopupInitAndFirstFrame(benchmark::State& state) {
  Engyn::HeadlessHost host;
  BenchContent::UseShippedContent();
  Popup warm;
  warm.Open();
  host.Step();
  warm.Close();
  host.Step();
  for (auto _ : state) {
    Popup p;
    p.Open();
    host.Step();
    state.PauseTiming();
    p.Close();
    host.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EndLevelPopupInitAndFirstFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Frames 0.4 s to 1.4 s after the opening: the appear tweens, the hold and the bar.
void BM_EndLevelPopupSequenceFrame(benchmark::State& state) {
  Engyn::HeadlessHost host;
  BenchContent::UseShippedContent();
  Popup p;
  p.Open();
  host.StepFrames(24);
  int frames = 0;
  for (auto _ : state) {
    host.Step();
    if (++frames == 60) {
      state.PauseTiming();
      p.Close();
      host.Step();
      p = Popup();
      p.Open();
      host.StepFrames(24);
      frames = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_EndLevelPopupSequenceFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_HudSceneFrameWithThePopupOver(benchmark::State& state) {
  Engyn::HeadlessHost host;
  BenchContent::UseShippedContent();
  const std::string file = std::string(MG_TEST_DATA_DIR) + "/HudScene.tpl.json";
  auto scene = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(Engyn::detail::ReadWholeFile(file), file));
  host.Step();
  Popup p;
  p.Open();
  host.StepFrames(24);
  for (auto _ : state) host.Step();
}
BENCHMARK(BM_HudSceneFrameWithThePopupOver)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
