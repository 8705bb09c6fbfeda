// Localisation: reading a 5,000-entry file, key lookups, and a key with two parameters.
// Baseline for the file: the same bytes parsed by nlohmann::json into a map.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/io/FileUtils.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizationFileReader.hpp"
#include "framework/locale/LocalizeTextKey.hpp"

namespace {

using namespace Lanternfold::Locale;
namespace fs = std::filesystem;

constexpr int kEntries = 5000;

// The trailing index keeps every key unique while fifty entries share a screen: 123 gives
// "tid_screen_2_label_123", and 49 and 50 fall in screens 0 and 1.
std::string Key(int i) {
  return "tid_screen_" + std::to_string(i / 50) + "_label_" + std::to_string(i);
}

// A file as the translation server writes them: texts of a few words, some with line breaks.
const std::string& FilePath() {
  // A function-local static: the first call writes the file, and later calls return the same path.
  static const std::string path = [] {
    // mkdtemp overwrites the X characters in place, so the template must be a writable array, not
    // a pointer to a literal.
    char tmpl[] = "/tmp/bench_locale_XXXXXX";
    std::string dir = ::mkdtemp(tmpl);
    std::string file = dir + "/en.json";
    std::ofstream out(file);
    out << "[\n";
    for (int i = 0; i < kEntries; ++i) {
      out << "  {\"" << Key(i) << "\": \"Collect " << i << " coins to unlock the next chapter";
      // Four backslashes here put two in the file, which JSON decodes to one: the text holds a
      // backslash and the letter n, not a newline character. Entries 0, 7, 14 and so on get it,
      // 715 of the 5,000.
      if (i % 7 == 0) out << "\\\\nand earn a bonus";
      out << "\"}" << (i + 1 < kEntries ? ",\n" : "\n");
    }
    out << "]\n";
    // The stream closes as the lambda returns, so the whole text is flushed before a caller can
    // open the path.
    return file;
  }();
  return path;
}

void BM_LoadFile5000(benchmark::State& state) {
  Localization table;
  for (auto _ : state) {
    table.Clear();
    LocalizationFileReader::ReadFile(FilePath(), table);
    benchmark::DoNotOptimize(table.Strings().size());
  }
  state.counters["entries"] = static_cast<double>(table.Strings().size());
}
BENCHMARK(BM_LoadFile5000)->Unit(benchmark::kMillisecond);

void BM_LoadFile5000_NlohmannBaseline(benchmark::State& state) {
  std::unordered_map<std::string, std::string> table;
  for (auto _ : state) {
    table.clear();
    auto bytes = Lanternfold::IO::FileUtils::ReadAllBytes(FilePath());
    auto doc = nlohmann::json::parse(bytes.begin(), bytes.end());
    // Each array element is an object with a single member, so the inner loop runs once per entry;
    // a repeated key would keep its last value.
    for (const auto& element : doc)
      for (const auto& [key, value] : element.items()) table.insert_or_assign(key, value.get<std::string>());
    benchmark::DoNotOptimize(table.size());
  }
}
BENCHMARK(BM_LoadFile5000_NlohmannBaseline)->Unit(benchmark::kMillisecond);

const Localization& LoadedTable() {
  static const Localization table = [] {
    Localization t;
    t.SetLanguage("en");
    LocalizationFileReader::ReadFile(FilePath(), t);
    // Added to the file's entries for BM_KeyWithTwoParameters: a text with two placeholders, and a
    // second key whose own text can fill one of them.
    t.Set("pair", "{0} x{1}");
    t.Set("a", "Alpha");
    return t;
  }();
  return table;
}

void BM_Get(benchmark::State& state) {
  const Localization& table = LoadedTable();
  std::vector<std::string> keys;
  // Indices 0 to 4992 in steps of 13 give 385 keys spread over the whole file, built before the
  // loop so that making the strings is not timed.
  for (int i = 0; i < kEntries; i += 13) keys.push_back(Key(i));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(table.Get(keys[i]));
    if (++i == keys.size()) i = 0;
  }
}
BENCHMARK(BM_Get);

void BM_GetMissingKey(benchmark::State& state) {
  const Localization& table = LoadedTable();
  // The generated keys start with "tid_screen_" and the two added ones are "pair" and "a", so this
  // lookup must miss.
  const std::string key = "tid_not_in_the_table";
  for (auto _ : state) benchmark::DoNotOptimize(table.Get(key, "Default text"));
}
BENCHMARK(BM_GetMissingKey);

// The manager as a text key sees it: the table and the culture.
class TableManager final : public ILocalizationManager {
 public:
  explicit TableManager(std::shared_ptr<Localization> table) : _table(std::move(table)) {}
  bool UseAlwaysDeviceLanguage() const override { return true; }
  const std::unordered_map<std::string, std::string>& ConfiguredFallbackLanguages() const override {
    return _map;
  }
  const std::vector<std::string>& SupportedLanguages() const override { return _langs; }
  const std::string& CurrentLanguage() const override { return _lang; }
  void SetCurrentLanguage(std::string_view) override {}
  const std::string& SelectedLanguage() const override { return _lang; }
  const CultureInfo& CurrentCultureInfo() const override { return _culture; }
  const CultureInfo& SelectedCultureInfo() const override { return _culture; }
  const std::shared_ptr<Localization>& GetLocalization() const override { return _table; }
  const LocaleMap& Locales() const override { return _locales; }
  // Both events are the same object, and nothing in this class raises it.
  Engyn::Event<>& Loaded() override { return _event; }
  Engyn::Event<>& LoadFailed() override { return _event; }
  const LanguageFlags& LanguagesInBundle() override { return _flags; }
  const LanguageFlags& LanguagesInCache() override { return _flags; }
  const std::string& GetFallback(std::string_view) const override { return _lang; }
  void DownloadSupportedLanguages(std::function<void()> finish) override {
    // Reports completion at once, on the caller's stack; the test is needed because calling an
    // empty std::function throws.
    if (finish) finish();
  }
  void Dispose() override {}

 private:
  std::shared_ptr<Localization> _table;
  std::unordered_map<std::string, std::string> _map;
  std::vector<std::string> _langs{"en"};
  std::string _lang = "en";
  CultureInfo _culture{"en-US"};
  LocaleMap _locales;
  Engyn::Event<> _event;
  LanguageFlags _flags;
};

void BM_KeyWithTwoParameters(benchmark::State& state) {
  auto manager = std::make_shared<TableManager>(std::make_shared<Localization>(LoadedTable()));
  // Converted once here: passing the derived pointer to Localize would build a temporary
  // shared_ptr in every timed call.
  std::shared_ptr<ILocalizationManager> asInterface = manager;
  LocalizeTextKey key("pair");
  key.AddParamKey("a").AddParamValue(5);
  for (auto _ : state) benchmark::DoNotOptimize(key.Localize(asInterface));
  state.SetLabel(key.Localize(asInterface));
}
BENCHMARK(BM_KeyWithTwoParameters);

}  // namespace
