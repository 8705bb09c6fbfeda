// The trivia event's question tab read at each configuration parse: 1,000 question rows, each a
// full crossword level (letters, a 5x5 board, its words scanned), built into the question
// collection with its per-difficulty orders. The second case starts from the JSON text.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/features/TriviaLevelModel.hpp"

using namespace Lanternfold::Attributes;

namespace {

std::string QuestionTab(int rows) {
  // Two crossing five-letter words on a 5x5 board, as the shipped levels are laid out.
  const std::string board =
      R"([["s","t","o","n","e"],["h",0,0,0,0],["a",0,0,0,0],["r",0,0,0,0],["e",0,0,0,0]])";
  std::string tab = "{";
  for (int i = 0; i < rows; ++i) {
    if (i) tab += ", ";
    tab += R"("q)" + std::to_string(i) + R"(": {"level_id": )" + std::to_string(1000 + i) +
           R"(, "trivia_difficulty": )" + std::to_string(1 + i % 4) + R"(, "question": "tid_trivia_q_)" +
           std::to_string(i) +
           R"(", "time": 45, "data": {"letters": ["s","t","o","n","e","h","a","r"], "board": )" + board +
           "}}";
  }
  return tab + "}";
}

void BM_QuestionTabOf1000Rows(benchmark::State& state) {
  const AttrPtr<Attr> tab = JsonAttrParser().ParseString(QuestionTab(1000));
  for (auto _ : state) {
    TriviaLevelModelCollection questions(tab);
    benchmark::DoNotOptimize(questions.Count());
  }
}
BENCHMARK(BM_QuestionTabOf1000Rows)->Unit(benchmark::kMillisecond);

void BM_QuestionTabOf1000RowsFromText(benchmark::State& state) {
  const std::string text = QuestionTab(1000);
  for (auto _ : state) {
    TriviaLevelModelCollection questions(JsonAttrParser().ParseString(text));
    benchmark::DoNotOptimize(questions.Count());
  }
}
BENCHMARK(BM_QuestionTabOf1000RowsFromText)->Unit(benchmark::kMillisecond);

}  // namespace
