// The configuration model from a document of the shipped size, and the pool operations the
// board and the HUD run most.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/script-events/ScriptModelParser.hpp"
#include "game/ads-notifications/NotificationConfigParser.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/progression/GoalsTypeModelParser.hpp"
#include "game/store/StoreParser.hpp"

namespace {

using namespace Lanternfold::Attributes;

// `value` goes in as raw JSON, so a caller that wants a string must bring its own quotes. The row
// ends in a comma, which CloseList takes off after the last one.
void Row(std::string& out, const std::string& key, const std::string& value) {
  out += "{\"key\":\"" + key + "\",\"value\":" + value + "},";
}

// Drops the comma left by the last entry before closing. With no entries the last character is the
// opening bracket, which stays, so an empty list still comes out well formed. `out` must not be
// empty.
void CloseList(std::string& out, char close) {
  if (out.back() == ',') out.pop_back();
  out += close;
}

// About 2 MB: 150 globals as rows, the other key–value tabs as rows or objects, resources, scripts,
// reward stacks, and large store and goals tables that the configuration keeps as they are.
const std::string& Document() {
  static const std::string text = [] {
    std::string s = "{\"globals\":{\"globals\":[";
    for (int i = 0; i < 150; ++i) {
      // The remainder picks the kind of value, so the 150 rows hold 30 each of booleans, numbers,
      // large numbers, strings and objects.
      switch (i % 5) {
        case 0:
          // This case sees multiples of 5, which alternate between even and odd: flag_0 is false,
          // flag_5 is true, flag_10 is false.
          Row(s, "flag_" + std::to_string(i), i % 2 ? "true" : "false");
          break;
        case 1:
          Row(s, "level_" + std::to_string(i), std::to_string(i * 7));
          break;
        case 2:
          Row(s, "seconds_" + std::to_string(i), std::to_string(86400LL * i));
          break;
        case 3:
          Row(s, "link_" + std::to_string(i),
              "\"https://mossglyphs.example/share/" + std::to_string(i) + "\"");
          break;
        default:
          // The value is an object inside the row: i = 4 gives cost_4 with 40 gold and 1 star.
          Row(s, "cost_" + std::to_string(i), "{\"gold\":" + std::to_string(i * 10) + ",\"star\":1}");
          break;
      }
    }
    CloseList(s, ']');
    s += ",\"economy\":{\"facebook_connect_reward\":{\"gold\":200},\"invite_friend_reward\":{\"gold\":50},"
         "\"videoads_pull_reward\":{\"select_power_up\":1}}";
    s += ",\"tutorials\":[";
    for (int i = 0; i < 40; ++i) Row(s, "min_level_for_tutorial_" + std::to_string(i), std::to_string(i + 2));
    CloseList(s, ']');
    // An object keyed by name instead of a list of rows, hence the closing brace passed to
    // CloseList.
    s += ",\"ads\":{";
    for (int i = 0; i < 20; ++i)
      s += "\"rewarded_source_" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    CloseList(s, '}');
    s += ",\"banners\":[";
    Row(s, "banner_min_level", "15");
    CloseList(s, ']');
    s +=
        ",\"game_type_reminder\":{\"game_type_reminder_enabled\":true,\"game_type_reminder_cooldown\":86400}";
    // The last brace closes the outer \"globals\" object, opened at the very start; economy,
    // tutorials, ads and the other tabs above are its members, while resources and what follows
    // are its siblings.
    s += ",\"notifications\":[{\"key\":\"daily\",\"value\":{\"hour\":19}}]}";
    s += ",\"resources\":[";
    for (const char* id :
         {"gold", "star", "hint_power_up", "select_power_up", "super_hint_power_up", "lives"})
      s += std::string("{\"id\":\"") + id + "\",\"name\":\"" + id + "\",\"store_id\":\"mg." + id + "\"},";
    CloseList(s, ']');
    s += ",\"scripts\":[";
    // Each script is a list of its own, holding a single event.
    for (int i = 0; i < 20; ++i)
      s += "[{\"name\":\"event.step_" + std::to_string(i) + "\",\"args\":{\"n\":1}}],";
    CloseList(s, ']');
    s += ",\"daily_puzzles_v2\":{\"rewards\":[{\"id\":1,\"rewards\":{\"gold\":25}},{\"id\":2,\"rewards\":{"
         "\"star\":1}}]}";
    s += ",\"store_v312\":{\"items\":[";
    // The amounts vary with i: pack.8 costs $8.99 and gives 80 gold and 1 hint_power_up. When i is
    // a multiple of 7 the hint_power_up amount is written as 0, not left out.
    for (int i = 0; i < 8600; ++i)
      s += "{\"id\":\"pack." + std::to_string(i) + "\",\"price\":\"$" + std::to_string(i % 100) +
           ".99\",\"rewards\":{\"gold\":" + std::to_string(i * 10) +
           ",\"hint_power_up\":" + std::to_string(i % 7) + "},\"enabled\":true,\"tag\":\"best_value\"},";
    CloseList(s, ']');
    s += "},\"goals\":{\"goals\":[";
    for (int i = 0; i < 9000; ++i)
      s += "{\"id\":\"goal_" + std::to_string(i) +
           "\",\"condition\":{\"type\":\"complete_level\",\"value\":" + std::to_string(i) +
           "},\"reward\":{\"enabled\":true,\"rewards\":{\"gold\":5}}},";
    CloseList(s, ']');
    // The first brace closes goals; the two at the end close achievements and the whole document.
    s += "},\"achievements\":{\"achievements\":[{\"id\":\"a1\"}]}}";
    return s;
  }();
  return text;
}

// The store parser is given the store of the same `config` that the ConfigParser receives, so both
// work on one model. A parser must therefore not be paired with another ConfigModel's store.
ConfigParser MakeParser(const std::shared_ptr<ConfigModel>& config) {
  return ConfigParser(config, std::make_shared<StoreParser>(config->Store()),
                      std::make_shared<GoalsTypeModelParser>(),
                      std::make_shared<Lanternfold::ScriptEvents::ScriptModelParser>(),
                      std::make_shared<NotificationConfigParser>());
}

// Times the whole way from text to model: reading the JSON and then parsing the tree. The text is
// built before the loop, and one model and one parser serve all the iterations, so passes after
// the first meet a model that has already been through a parse.
void BM_ConfigModelFromJsonText(benchmark::State& state) {
  const std::string& text = Document();
  auto config = std::make_shared<ConfigModel>();
  ConfigParser parser = MakeParser(config);
  JsonAttrParser json;
  for (auto _ : state) {
    AttrPtr<Attr> tree = json.ParseString(text);
    benchmark::DoNotOptimize(parser.Parse(tree));
  }
  // Bytes over all iterations, from which the library derives a throughput; the casts keep the
  // product in signed 64-bit arithmetic.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.counters["doc_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ConfigModelFromJsonText)->Unit(benchmark::kMillisecond);

// The second half of BM_ConfigModelFromJsonText alone: the tree is read once and parsed again in
// each iteration, so the gap between the two figures is roughly the cost of the JSON text.
void BM_ConfigParserParse(benchmark::State& state) {
  AttrPtr<Attr> tree = JsonAttrParser().ParseString(Document());
  auto config = std::make_shared<ConfigModel>();
  ConfigParser parser = MakeParser(config);
  for (auto _ : state) benchmark::DoNotOptimize(parser.Parse(tree));
}
BENCHMARK(BM_ConfigParserParse)->Unit(benchmark::kMicrosecond);

// Holds \"travel_points\" from the start, which the add benchmark needs so that it changes an
// entry and does not create one.
ResourcePool TenEntries() {
  return ResourcePool{{"gold", 500},
                      {"select_power_up", 3},
                      {"hint_power_up", 2},
                      {"super_hint_power_up", 1},
                      {"star", 40},
                      {"bonus_words", 12},
                      {"travel_points", 900},
                      {"current_level_travel_points", 30},
                      {"butterfly_points", 0},
                      {"no_ads", 0}};
}

void BM_PoolAddToExistingEntry(benchmark::State& state) {
  ResourcePool pool = TenEntries();
  int64_t heard = 0;
  // One listener is attached, so what the pool spends on telling it counts in the figure. `heard`
  // is captured by reference and declared earlier, so it outlives the subscription.
  auto subscription = pool.Modified().Subscribe([&heard] { ++heard; });
  for (auto _ : state) pool.Add("travel_points", 1);
  benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_PoolAddToExistingEntry);

void BM_PoolClone(benchmark::State& state) {
  ResourcePool pool = TenEntries();
  // The clone dies at the end of each pass, so its destruction is timed along with the copy.
  for (auto _ : state) {
    ResourcePool clone = pool.Clone();
    benchmark::DoNotOptimize(clone);
  }
}
BENCHMARK(BM_PoolClone);

}  // namespace
