// The player's save: a large save read from and written to JSON text, a typical save written as
// the periodic save does, the offline load of the shipped content, and the headless start to the
// game-was-loaded moment.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/Boot.hpp"
#include "app/TerminalStartup.hpp"
#include "bench/PairedRatios.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/io/PathsManager.hpp"
#include "game/installers/GameModelInstaller.hpp"
#include "game/model/FinishedLevelModel.hpp"
#include "game/model/GameFiles.hpp"
#include "game/model/GameLoader.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerParser.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace Lanternfold::Attributes;
namespace fs = std::filesystem;

// Fixed at compile time by MG_SOURCE_DIR, so the binary needs the source tree to be in that place
// when it runs.
const fs::path kContent = fs::path(MG_SOURCE_DIR) / "content";

// A file that cannot be opened gives an empty string, not an error, so a caller that must tell the
// two apart checks for the file first.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A player with `levels` finished levels (a 2 × 2 reward grid and 2 bonus words each) in every
// language of a table of `languages`.
struct Save {
  // The game and parser members have their initialisers run before this body, so it can use both.
  // It fills the language table and the records under the same ids, l0, l1 and so on, then hands
  // both to the game.
  Save(int languages, int levels) {
    std::string table = "{\"languages\": {\"languages\": [";
    LanguagesProgressionData::Records records;
    for (int l = 0; l < languages; ++l) {
      const std::string id = "l" + std::to_string(l);
      table += (l ? "," : "") + std::string("{\"id\": \"") + id + "\", \"enabled_campaign\": true}";
      auto record = std::make_shared<LanguageStoredData>();
      // The player stands on the level after the last finished one: 1,000 finished levels give
      // 1001.
      record->Level = levels + 1;
      for (int i = 1; i <= levels; ++i) {
        auto finished = std::make_shared<FinishedLevelModel>(2, 2, 0);
        // The two bits of i walk through the four tiles: i = 1, 2, 3, 4 mark {1,0}, {0,1}, {1,1}
        // and {0,0}.
        finished->SetObtainedRewardForTile({i % 2, (i / 2) % 2}, 0, true);
        for (const char* word : {"MOSS", "FERN"}) finished->GetBonusWordsForLevel(0).push_back(word);
        finished->RewardObtained = i % 2 == 0;
        record->FinishedLevelsData[i] = finished;
      }
      records.emplace_back(id, record);
    }
    // Closes the table's list and both objects. The game gets its languages before the player is
    // initialised with a campaign language and records that refer to them.
    game->Parse(JsonAttrParser().ParseString(table + "]}}"));
    PlayerModel::InitData d;
    d.Name = "Moss";
    d.CampaignLanguage = "l0";
    d.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>(std::move(records));
    game->Player()->Init(std::move(d));
    // The text comes from the same serializer the save uses, so the parse benchmark reads what
    // Serialize writes.
    text = JsonAttrSerializer().SerializeString(parser->Serialize(game->Player()));
  }
  // Declared before `parser`, whose initialiser reads it: members are initialised in order of
  // declaration.
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerParser> parser =
      std::make_shared<PlayerParser>(game->Player(), game, game->Config(), nullptr);
  std::string text;
};

// Two languages of 1,000 levels make 2,000 finished levels. Both steps are timed, the JSON text
// into a tree and the tree into a player.
void BM_PlayerParse200KB(benchmark::State& state) {
  Save save(2, 1000);
  JsonAttrParser json;
  for (auto _ : state) {
    auto player = save.parser->Parse(json.ParseString(save.text));
    benchmark::DoNotOptimize(player);
  }
  state.counters["bytes"] = static_cast<double>(save.text.size());
}
BENCHMARK(BM_PlayerParse200KB)->Unit(benchmark::kMillisecond);

void BM_PlayerSerialize200KB(benchmark::State& state) {
  Save save(2, 1000);
  JsonAttrSerializer json;
  for (auto _ : state) {
    std::string text = json.SerializeString(save.parser->Serialize(save.game->Player()));
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(save.text.size());
}
BENCHMARK(BM_PlayerSerialize200KB)->Unit(benchmark::kMillisecond);

// The periodic save of the main thread: serialised and written atomically.
void BM_PlayerSaveTypical30KB(benchmark::State& state) {
  Save save(1, 240);
  char pattern[] = "/tmp/mg_bench_save_XXXXXX";
  // mkdtemp writes the chosen name over the X characters, so `pattern` has to be a writable array
  // and holds the real folder afterwards.
  if (!::mkdtemp(pattern)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(pattern) + "/local_user.json";
  GameFiles files;
  JsonAttrSerializer json;
  // The same path is written each time, so from the second iteration on the write replaces an
  // existing file. Serialising the player is part of the figure.
  for (auto _ : state)
    files.WriteText(path, json.SerializeString(save.parser->Serialize(save.game->Player())));
  state.counters["bytes"] = static_cast<double>(save.text.size());
  fs::remove_all(pattern);
}
BENCHMARK(BM_PlayerSaveTypical30KB)->Unit(benchmark::kMillisecond);

// An offline first start: the shipped configuration and player, no local files.
void BM_LoadShippedContent(benchmark::State& state) {
  // The bindings must be installed before the Resolve calls below, which take the parsers, the
  // serializer and the model from this container.
  Lanternfold::Dependency::DependencyContainer container;
  GameModelInstaller().InstallBindings(container);
  char pattern[] = "/tmp/mg_bench_load_XXXXXX";
  if (!::mkdtemp(pattern)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  auto loader = std::make_shared<GameLoader>(
      "game", "config_version", container.Resolve<GameLoader::GameParser>(),
      container.Resolve<GameLoader::PlayerParser>(), container.Resolve<GameLoader::PlayerSerializer>(),
      container.Resolve<GameModel>(), nullptr, nullptr, nullptr);
  loader->SetPersistentDataPath(pattern);
  // An absent resource is reported as nullopt, which ReadText alone could not do. Nothing is
  // cached here, so a resource is read from disk whenever the loader asks for it.
  loader->SetResourceReader([](const std::string& name) -> std::optional<std::string> {
    const fs::path path = kContent / "Resources" / (name + ".json");
    if (!fs::exists(path)) return std::nullopt;
    return ReadText(path);
  });
  for (auto _ : state) {
    auto model = loader->Load(nullptr);
    if (!model) state.SkipWithError("the shipped content did not load");
    benchmark::DoNotOptimize(model);
  }
  fs::remove_all(pattern);
}
BENCHMARK(BM_LoadShippedContent)->Unit(benchmark::kMillisecond);

// Scene 0 of the shipped content booted headless through the game's own boot, frames of 1/60 s
// back to back, until the game was loaded.
void BM_HeadlessStartToGameWasLoaded(benchmark::State& state) {
  using namespace Engyn;
  // Lives outside the loop so the counter can report it; each pass starts it again at 0, so the
  // counter shows the last pass.
  int frames = 0;
  for (auto _ : state) {
    // Folder, app and preferences are set up with the clock stopped. Each pass gets a new folder,
    // so no boot finds files of the one before.
    state.PauseTiming();
    char pattern[] = "/tmp/mg_bench_start_XXXXXX";
    if (!::mkdtemp(pattern)) {
      state.SkipWithError("no temporary folder");
      return;
    }
    const fs::path data = pattern;
    {
      // The boot makes its app and preferences current; the earlier ones come back afterwards.
      auto app = App::Headless(data, kContent);
      auto previousApp = App::SetCurrent(app);
      auto previousPrefs = Prefs::SetCurrent(Prefs::Open(data));
      Lanternfold::IO::PathsManager::ResetForTests();
      // The terminal's lines are not part of the figure.
      std::fflush(stdout);
      // Keeps a second descriptor on the real output, since the freopen below points stdout at
      // /dev/null; dup2 later puts it back on descriptor 1. The flush before it sends lines
      // already buffered to the real output.
      const int saved = ::dup(1);
      std::FILE* devnull = std::freopen("/dev/null", "w", stdout);
      (void)devnull;
      state.ResumeTiming();
      {
        auto game =
            Mossglyphs::Boot({app, {true, std::nullopt, false}, HeadlessOptions{1.0 / 60.0, 1, true}, {}});
        HeadlessHost& host = game->Host();
        // Stops at the loaded moment or after 600 frames, ten seconds of game time at 1/60 s, so a
        // boot that never loads still ends and is reported below.
        for (frames = 0; frames < 600 && !Mossglyphs::Terminal::Result().loaded; ++frames) {
          host.Step();
          Mossglyphs::Terminal::AfterFrame();
        }
        // Stopped while `game` is still alive, so its destruction at the closing brace is not
        // timed.
        state.PauseTiming();
      }
      // Flushed while stdout still leads to /dev/null; otherwise the boot's buffered lines would
      // appear once the real output is back.
      std::fflush(stdout);
      ::dup2(saved, 1);
      ::close(saved);
      if (!Mossglyphs::Terminal::Result().loaded) state.SkipWithError("the game was not loaded");
      Prefs::SetCurrent(previousPrefs);
      App::SetCurrent(previousApp);
      Lanternfold::IO::PathsManager::ResetForTests();
    }
    // Removed only after the inner block has ended and let go of its app and game.
    fs::remove_all(data);
    // The clock has to be running again when a pass ends, because the next one begins by pausing
    // it.
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_HeadlessStartToGameWasLoaded)->Unit(benchmark::kMillisecond)->Iterations(5);

void PrintTargets() {
  auto ms = [](const char* run) { return Bench::Median(run) * 1e3; };
  Bench::PrintTarget("GameParser.Parse, 304 KB (CPU)", ms("BM_GameParserParseShippedSize"), "ms", true, 10);
  Bench::PrintTarget("offline LoadLanguage (CPU)", ms("BM_OfflineLoadLanguage"), "ms", true, 60);
  Bench::PrintTarget("PlayerParser.Parse, 234 KB (CPU)", ms("BM_PlayerParse200KB"), "ms", true, 5);
  Bench::PrintTarget("PlayerParser.Serialize, 234 KB (CPU)", ms("BM_PlayerSerialize200KB"), "ms", true, 4);
  Bench::PrintTarget("29 KB save written (CPU)", ms("BM_PlayerSaveTypical30KB"), "ms", true, 2);
  Bench::PrintTarget("Load(null), shipped content (CPU)", ms("BM_LoadShippedContent"), "ms", true, 30);
  Bench::PrintTarget("headless start to the game loaded (CPU)", ms("BM_HeadlessStartToGameWasLoaded"), "ms",
                     true, 50);
}

}  // namespace

int main(int argc, char** argv) {
  return Bench::RunPaired(argc, argv, PrintTargets);
}
