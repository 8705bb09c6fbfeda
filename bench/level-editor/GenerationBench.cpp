// One level made by the generation pass with the fast stop rules on the shipped English lists,
// following a mid-campaign reference board of the shipped levels: seeded, the table reset each run.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "game/level-editor/ConfigManagerWriter.hpp"
#include "game/level-editor/DifficultyHelper.hpp"
#include "game/level-editor/LevelEditorBoard.hpp"
#include "game/level-editor/LevelGenerationPasses.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "platform/engyn/core/Random.hpp"

namespace {

// The shipped English levels ({"1": record, ...}) in level order.
LevelEditor::SectionData ShippedLevels() {
  std::ifstream file(std::string(MG_SOURCE_DIR) + "/content/Resources/en_levels_bundle_data.json");
  std::stringstream text;
  text << file.rdbuf();
  const auto root = Lanternfold::Attributes::JsonAttrParser().ParseString(text.str());
  LevelEditor::SectionData table;
  const auto levels = root->AsDic();
  // Stops at the first missing number: with keys 1, 2 and 4 the table gets two levels.
  for (int32_t id = 1; levels->ContainsKey(std::to_string(id)); ++id) {
    const auto node = levels->Get(std::to_string(id));
    std::string why;
    // A record that cannot be read is left out, so position id - 1 holds level id only while all
    // the earlier records were read.
    if (auto record = LevelEditor::ReadLevelRecord(node, why)) table.data.push_back(std::move(*record));
  }
  return table;
}

void BM_GenerateOneLevelFast(benchmark::State& state) {
  const int32_t level = int32_t(state.range(0));
  WordFreqDictionary dictionary;
  dictionary.SetWorkingDirectory(std::string(MG_SOURCE_DIR) + "/content-src");
  dictionary.OnLanguageChanged(0);
  // This setting is static and outlasts the benchmark, hence the reset at the end.
  DifficultyHelper::SetWorkingDirectory(std::string(MG_SOURCE_DIR) + "/content-src");
  const LevelEditor::SectionData shipped = ShippedLevels();
  LevelEditorBoard board(dictionary, 10, 11);
  // Runs the work it is handed on the spot, so nothing is left pending when a call returns.
  ConfigManagerWriter writer({}, nullptr, [](std::function<void()> f) { f(); });
  // Built on the board, dictionary and writer, so it is declared after them and destroyed before
  // them.
  LevelGenerationPasses passes(board, dictionary, writer, {});
  passes.Rules = LevelGenerationPasses::kUpdateLanguageFast;
  passes.ReferenceSectionData = shipped;
  int32_t made = 0, runs = 0;
  for (auto _ : state) {
    // Copying the whole table and preparing the pass are kept out of the time.
    state.PauseTiming();
    // Puts back the shipped table, so a run never starts from the level the previous one made.
    writer.SectionData = shipped;
    passes.BeginGeneration(level, level + 1);
    // runs starts at 0 on each call, so with 10 iterations every repetition goes through the same
    // seeds, 31 to 40, and results stay comparable.
    Engyn::Random::InitState(31 + runs++);
    state.ResumeTiming();
    const BestGeneratedGrid grid = passes.GenerateLevel(level, nullptr);
    // A BoardValue still at the float maximum counts as no level made.
    made += grid.BoardValue < std::numeric_limits<float>::max();
    benchmark::DoNotOptimize(grid);
  }
  // The share of runs that made a level: 7 out of 10 gives 0.7. A fast time means little if this
  // is low.
  state.counters["levels_made"] = benchmark::Counter(double(made), benchmark::Counter::kAvgIterations);
  DifficultyHelper::SetWorkingDirectory("");
}
BENCHMARK(BM_GenerateOneLevelFast)
    ->Arg(150)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3);

}  // namespace
