// The board's word path: the checker chain on a word that is not on the board, against bonus and
// offensive sets of 200,000 values each, and the reveal of one found word with the checks of the
// words crossing it, run to its end by hand (its waits skipped, the tweens it starts not played).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "framework/utils/ImmediateCoroutineRunner.hpp"
#include "game/board/tests/TemplateFixtures.hpp"
#include "game/board/ui/NormalBoardController.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/model/WordData.hpp"
#include "platform/engyn/anim/Tween.hpp"

namespace {

using namespace BoardFixtures;

constexpr size_t kSetSize = 200000;

std::shared_ptr<WordInSetChecker::WordSet> RandomWords(uint32_t seed, const AlphabetConstraints& latin) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> length(3, 9);
  std::uniform_int_distribution<int> letter('a', 'z');
  auto set = std::make_shared<WordInSetChecker::WordSet>();
  while (set->size() < kSetSize) {
    std::string word(static_cast<size_t>(length(random)), 'a');
    for (char& c : word) c = static_cast<char>(letter(random));
    set->insert(WordFreqExtensions::ComputeLongValue(word, latin));
  }
  return set;
}

void BM_ValidateWordNotOnTheBoard(benchmark::State& state) {
  Engyn::HeadlessHost host;
  TestBoardOf<NormalBoardController> board;
  board.Model().SetLevel(LevelFromBoard(R"([["c","a","t"],["a","",""],["r","u","g"]])"));
  board.Model().SetGameModeManager(std::make_shared<ClassicGameModeManager>(board.Model()));
  auto& manager = *board.Reveal.WordValidationManager();
  manager.OnInitialized();
  const AlphabetConstraints latin = AlphabetConstraints::Lang().at("en");
  manager.RegisterWordChecker(
      std::make_shared<BonusWordChecker>(board.Model(), true, RandomWords(1, latin), latin));
  manager.RegisterWordChecker(std::make_shared<OffensiveWordChecker>(RandomWords(2, latin), latin));
  const std::string word = "qzxwv";  // five letters out of both sets
  for (auto _ : state) manager.Validate(word, true);
  state.counters["checkers"] = static_cast<double>(manager.WordCheckers().size());
}
BENCHMARK(BM_ValidateWordNotOnTheBoard);

void BM_RevealOneWordWithItsCrossings(benchmark::State& state) {
  ShippedBoard f(1000.f, 1100.f);
  // "planet" along row 0, crossed by four words not complete yet.
  f.Generate(
      LevelFromBoard(R"([["p","l","a","n","e","t"],["o","","r","","g","o"],["d","","t","","g","e"]])"));
  f.board->SetCoroutineRunner(std::make_shared<Lanternfold::Utils::ImmediateCoroutineRunner>());
  const WordData* planet = f.board->Model().Level()->GetWord("planet");
  const SavedLevelModel::SavedTileInfo hidden{true, false, 0, -1};
  for (auto _ : state) {
    Engyn::Routine reveal = f.board->Reveal.OnWordFound(*planet, false, false);
    while (reveal.MoveNext()) {
    }
    state.PauseTiming();
    f.board->Model().ClearWordsFound();
    for (const auto& tile : f.board->Model().TileList()) {
      tile->LoadTileState(&hidden);
      tile->SetMarkedForReveal(false);
    }
    // The reveal's tweens are not part of it.
    Engyn::tween::KillAll();
    f.host.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RevealOneWordWithItsCrossings)->Unit(benchmark::kMicrosecond);

}  // namespace
