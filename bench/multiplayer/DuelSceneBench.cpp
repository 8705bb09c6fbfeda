// The duel's board screen in the booted game, headless: one frame mid-duel against the bot on the
// shipped level with the most words, the bot's first word painted in its colour, both panels up
// and the bot's clock running. A fixed count of frames, so the bot's accelerations never bring
// its next word within the measured time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/Boot.hpp"
#include "app/TerminalStartup.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/io/PathsManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/modes/duel/ui/MultiplayerModeHandlers.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/MultiplayerBotController.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/multiplayer/MultiplayerOfflineController.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/multiplayer/ui/FriendlyMatchPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerBoardController.hpp"
#include "game/multiplayer/ui/MultiplayerLobbyController.hpp"
#include "game/multiplayer/ui/MultiplayerTutorialPopupController.hpp"
#include "game/multiplayer/ui/RouletteController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;

// The game booted headless to its title, handed to `body` with the services the benchmarks
// drive. A benchmark is no object the container makes: they are looked up here, once.
struct Booted {
  Engyn::HeadlessHost& host;
  std::shared_ptr<PlayerModel> player;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> stack;
};

void BootToTitle(const char* folder, const std::function<void(Booted&)>& body) {
  Engyn::Testing::TempFolder data{folder};
  auto app = Engyn::App::Headless(data.Path(), std::filesystem::path(MG_SOURCE_DIR) / "content");
  Engyn::Testing::ScopedApp scopedApp{app};
  Engyn::Testing::ScopedPrefs scopedPrefs{Engyn::Prefs::Open(data.Path())};
  Lanternfold::IO::PathsManager::ResetForTests();
  {
    auto game = Mossglyphs::Boot({app, {true, std::nullopt, false}, Engyn::HeadlessOptions{}, {}});
    Engyn::HeadlessHost& host = game->Host();
    host.StepUntil(
        [] {
          Mossglyphs::Terminal::AfterFrame();
          return Mossglyphs::Terminal::Result().loaded;
        },
        600);
    Mossglyphs::Terminal::Finish();
    FirstLevelDriver(host).WaitForTitle();
    // Looked up: a benchmark is no object the container makes.
    Booted booted{host, Services::Resolve<PlayerModel>(),
                  Services::Resolve<Lanternfold::GUIControl::UIStackController>()};
    body(booted);
  }
  Lanternfold::IO::PathsManager::ResetForTests();
}

void BM_DuelSceneFrameMidDuel(benchmark::State& state) {
  BootToTitle("mg_bench_duel", [&state](Booted& booted) {
    Engyn::HeadlessHost& host = booted.host;
    FirstLevelDriver driver(host);
    // Looked up as the boot's: see BootToTitle.
    auto duels = Services::Resolve<PlayerMultiplayerModel>();
    // The bot never plays on its own here: its clock runs, the frames stay alike.
    duels->CurrentGame.MinTimer = 1e9f;
    duels->CurrentGame.MaxTimer = 1e9f;
    duels->CurrentGame.AllowTimeBoost = false;
    auto match = std::make_shared<MatchInfo>(booted.player);
    match->PlayWithBot(false);
    // Looked up as the boot's: see BootToTitle.
    auto levels = Services::Resolve<LevelManager>();
    // The campaign level with the most words stands in for the largest duel board.
    std::shared_ptr<LevelModel> level;
    for (int32_t n = 1; n <= levels->Levels()->GetNumOfLevels(); ++n) {
      auto candidate = levels->Levels()->GetLevel(n, 0);
      if (candidate && (!level || candidate->Words().size() > level->Words().size())) level = candidate;
    }
    match->SetLevelModel(level);
    auto bundle = std::make_shared<MultiplayerModeHandlers>(match);
    auto screen = UIStackControllerExtension::InstantiateAndPushView<BoardSceneController>(
        *booted.stack, Engyn::Resources::Load<BoardSceneController>("GUI_BoardScene"),
        [&](BoardSceneController& s) { s.Init(match->LevelModel()->Level(), {}, bundle, false); });
    driver.WaitForWheel(*screen);
    auto board = std::dynamic_pointer_cast<MultiplayerBoardController>(screen->BaseBoardController());
    auto manager =
        board ? std::dynamic_pointer_cast<MultiplayerOfflineController>(board->Model().GameModeManager())
              : nullptr;
    if (!manager) {
      state.SkipWithError("no bot duel on the board");
      return;
    }
    // The bot's word painted, its letters landed on its panel (a word of the player's would make
    // the bot mirror the player's pace and play on).
    manager->Bot().PlayWord();
    host.StepFrames(120);
    state.counters["tile_views"] =
        static_cast<double>(screen->GetSceneObject().GetComponentsInChildren<Tile>().size());
    state.counters["found"] = static_cast<double>(board->Model().WordsFound().size());
    state.counters["words"] = static_cast<double>(board->Model().Level()->Words().size());
    for (auto _ : state) host.Step();
    state.counters["running_after"] = match->Result == BoardResult::None ? 1 : 0;
  });
}
BENCHMARK(BM_DuelSceneFrameMidDuel)->Unit(benchmark::kMillisecond)->Iterations(3000);

// The lobby's appearance in the booted game, headless: the shipped template made, pushed and
// shown over the title (its labels, milestone bar, chest and buttons set up in the frame it
// appears), then taken off again outside the measured time. And one frame of the search popup
// with its portrait strip spinning.
void BootForLobby(const std::function<void(Booted&)>& body) {
  BootToTitle("mg_bench_lobby", [&body](Booted& booted) {
    // Seen once: the lobby's tutorial would come on top of it.
    if (booted.player)
      booted.player->TutorialPopupsHistory()->VisitPopup(MultiplayerTutorialPopupController::HistoryId);
    body(booted);
  });
}

void BM_DuelLobbyAppears(benchmark::State& state) {
  BootForLobby([&state](Booted& booted) {
    Engyn::HeadlessHost& host = booted.host;
    auto prefab = MultiplayerLobbyController::LoadPrefab();
    if (!booted.stack || !prefab) return state.SkipWithError("no lobby template");
    for (auto _ : state) {
      auto lobby = UIStackControllerExtension::InstantiateAndPushView(*booted.stack, prefab);
      host.Step();
      state.PauseTiming();
      host.StepFrames(30);
      lobby->DestroyOnHide = true;
      lobby->HideImmediate(true);
      host.StepFrames(2);
      state.ResumeTiming();
    }
  });
}
BENCHMARK(BM_DuelLobbyAppears)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_DuelSearchPopupFrame(benchmark::State& state) {
  BootForLobby([&state](Booted& booted) {
    Engyn::HeadlessHost& host = booted.host;
    auto popup = FriendlyMatchPopupController::SpawnPopup();
    if (!popup) return state.SkipWithError("no search popup");
    popup->Init(std::make_shared<MatchInfo>(booted.player),
                FriendlyMatchPopupController::PopupState::MATCHMAKING, "bench");
    host.StepFrames(60);
    for (auto _ : state) host.Step();
    state.counters["spinning"] = popup->Roulette() && popup->Roulette()->Moving() ? 1 : 0;
  });
}
BENCHMARK(BM_DuelSearchPopupFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
