// Building a level tab, word values, and decoding a word-value asset.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/model/AlphabetConstraints.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/WordValuesAsset.hpp"

namespace {

using namespace Lanternfold::Attributes;

// 2,000 variants (1,000 numbers × 2) of 7 × 7 boards with 7 words and one item each.
const std::string& Tab() {
  // The text is built on the first call and kept for the life of the process, so later calls only
  // hand out the same reference.
  static const std::string text = [] {
    const char* letters = "abcdefghijklmnopqrstuvwxyz";
    std::string s = "{";
    for (int i = 0; i < 2000; ++i) {
      std::vector<std::string> rows(7, std::string(7, ' '));
      // Four across on even rows, three down on even columns, crossing on shared letters.
      for (int r = 0; r < 7; r += 2)
        for (int c = 0; c < 7; ++c) rows[r][c] = letters[(i + r * 3 + c) % 26];
      // Columns 0, 3 and 6 get letters on the odd rows alone; the even rows already hold the
      // across letters, which serve as the crossings.
      for (int c = 0; c < 7; c += 3)
        for (int r = 1; r < 7; r += 2) rows[r][c] = letters[(i + r + c * 5) % 26];
      // Two neighbouring keys share a number: i = 0 and 1 give level_id 1, i = 1998 and 1999 give
      // 1000.
      s += "\"" + std::to_string(i) + "\":{\"level_id\":" + std::to_string(i / 2 + 1) +
           ",\"data\":{\"letters\":[";
      for (int k = 0; k < 7; ++k) s += std::string("\"") + letters[(i + k) % 26] + "\",";
      // Lists are written with a trailing comma that the closing bracket then overwrites, which
      // works because no list here is empty.
      s.back() = ']';
      s += ",\"board\":[";
      for (const auto& row : rows) {
        s += "[";
        for (char ch : row) s += ch == ' ' ? std::string("\"\",") : std::string("\"") + ch + "\",";
        s.back() = ']';
        s += ",";
      }
      s.back() = ']';
      // Row 0 and column 0 are both full of letters, so the item lands on a letter whichever index
      // comes first.
      s += "},\"collectibles\":[{\"bomb\":{\"pos\":[0," + std::to_string(i % 7) + "],\"tries\":5}}]";
      if (i % 10 == 0) s += ",\"reward\":{\"gold\":25}";
      s += "},";
    }
    s.back() = '}';
    return s;
  }();
  return text;
}

void BM_LevelCollectionFromParsedTab(benchmark::State& state) {
  // Parsed once outside the loop, so the figure is the building of the collection without the JSON
  // text.
  AttrPtr<AttrDic> tab = JsonAttrParser().ParseString(Tab())->AsDic();
  for (auto _ : state) {
    LevelModelCollection levels(*tab);
    benchmark::DoNotOptimize(levels.GetNumOfLevels());
  }
  LevelModelCollection levels(*tab);
  state.counters["words_per_variant"] = static_cast<double>(levels.GetLevel(1, 0)->Words().size());
}
BENCHMARK(BM_LevelCollectionFromParsedTab)->Unit(benchmark::kMillisecond);

void BM_ComputeLongValueEightLetters(benchmark::State& state) {
  const AlphabetConstraints& en = AlphabetConstraints::Lang().at("en");
  std::string word = "Crossing";
  for (auto _ : state) {
    benchmark::DoNotOptimize(word);
    benchmark::DoNotOptimize(WordFreqExtensions::ComputeLongValue(word, en));
  }
}
BENCHMARK(BM_ComputeLongValueEightLetters);

void BM_WordValuesAssetToSet(benchmark::State& state) {
  std::vector<int64_t> values;
  // The largest product, 99,999 × 2,654,435,761, is about 2.7e14 and fits in 64 bits, so the
  // values are distinct and ascending.
  for (int64_t i = 0; i < 100000; ++i) values.push_back(i * 2654435761LL);
  std::vector<uint8_t> bytes = WordValuesAsset::Write(values);
  for (auto _ : state) {
    auto set = WordValuesAsset::ReadSet(bytes);
    benchmark::DoNotOptimize(set.size());
  }
}
BENCHMARK(BM_WordValuesAssetToSet)->Unit(benchmark::kMillisecond);

}  // namespace
