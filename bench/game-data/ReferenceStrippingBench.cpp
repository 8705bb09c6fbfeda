// Removing engine references from a configuration's JSON: the linear scanner against the
// repeated regular-expression replacement it stands for, on records of growing size.
#include <benchmark/benchmark.h>

#include <regex>
#include <string>

#include "framework/game-data/SerializedConfig.hpp"

namespace {

// `members` members, every fourth a reference and every ninth an array of two, compact or
// indented as the engine's JSON utility writes them.
std::string Record(int members, bool pretty) {
  const std::string nl = pretty ? "\n    " : "", sep = pretty ? ": " : ":";
  const std::string ref = pretty ? "{\n        \"instanceID\": 1234\n    }" : "{\"instanceID\":1234}";
  std::string out = "{";
  for (int i = 0; i < members; ++i) {
    if (i) out += ',';
    out += nl + "\"_field" + std::to_string(i) + "\"" + sep;
    if (i % 4 == 0)
      out += ref;
    else if (i % 9 == 0)
      out += "[" + ref + "," + ref + "]";
    else
      out += "\"some text value " + std::to_string(i) + "\"";
  }
  out += pretty ? "\n}" : "}";
  return out;
}

std::string RegexStrip(std::string text) {
  static const std::regex member(R"((,?)\n? *"[^"]*": *\{\n? *"instanceID": *-?[0-9]+\n? *\}(,?))");
  static const std::regex array(
      R"((,?)\n? *"[^"]*": *\[(?: *\n? *\{\n? *"instanceID": *-?[0-9]+\n? *\},?)+ *\n? *\](,?))");
  for (const std::regex* pattern : {&member, &array}) {
    std::smatch m;
    while (std::regex_search(text, m, *pattern))
      text = m.prefix().str() + (m[1].length() && m[2].length() ? "," : "") + m.suffix().str();
  }
  return text;
}

void BM_Scanner(benchmark::State& state) {
  const std::string text = Record(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state)
    benchmark::DoNotOptimize(Lanternfold::GameData::SerializedConfig::RemoveEngynReferences(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Scanner)->ArgsProduct({benchmark::CreateRange(64, 16384, 4), {0, 1}})->Complexity();

void BM_RegexBaseline(benchmark::State& state) {
  const std::string text = Record(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(RegexStrip(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RegexBaseline)->ArgsProduct({benchmark::CreateRange(64, 1024, 4), {0, 1}})->Complexity();

}  // namespace
